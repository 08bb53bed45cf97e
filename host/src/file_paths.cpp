/*
 * Keeps file path objects as strings in a handle table, each recorded in the application's ledger
 * under its handle label from create until destroy. setText updates the stored text and the
 * ledger's quoted detail and clears the name-only mark, which setNameOnly sets again.
 */
#include <aihost/file_paths.h>

#include <aihost/utf.h>

namespace aihost {

AIFilePathRef FilePaths::create() {
    AIFilePathRef path = table_.add<AIFilePathRef>(std::string());
    app_.ledger().add(ledger_kind::kFilePath, handles::label(path), "");
    return path;
}

bool FilePaths::setText(AIFilePathRef path, std::string text) {
    std::string* held = table_.find(path);
    if (!held) return false;
    app_.ledger().setDetail(ledger_kind::kFilePath, handles::label(path), utf::quote(text));
    *held = std::move(text);
    nameOnly_.erase(path);
    return true;
}

bool FilePaths::setNameOnly(AIFilePathRef path, std::string name) {
    // An unknown handle fails before the mark is set.
    if (!setText(path, std::move(name))) return false;
    nameOnly_.insert(path);
    return true;
}

bool FilePaths::destroy(AIFilePathRef path) {
    if (!table_.remove(path)) return false;
    nameOnly_.erase(path);
    app_.ledger().remove(ledger_kind::kFilePath, handles::label(path));
    return true;
}

}  // namespace aihost
