// The host's file paths ("AI File Path Suite"): path texts under opaque AIFilePathRef
// handles. Every path is counted in the ledger (kind "file path", key path#<id>) from its
// creation to its deletion. Other suites that hand paths out fill them here.
#pragma once
#include <set>
#include <string>

#include <sdk/ai_file_path.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

class FilePaths : public Application::Component {
public:
    explicit FilePaths(Application& app) : app_(app) {}
    static FilePaths& of(Application& app) { return app.component<FilePaths>(); }

    // A new, empty, counted path.
    AIFilePathRef create();
    // The text of a live path (UTF-8, a POSIX path), or null.
    const std::string* find(AIFilePathRef path) const { return table_.find(path); }
    // Replaces the text of a live path; false for a dead or unknown handle.
    bool setText(AIFilePathRef path, std::string text);
    // Makes a live path a bare file name, as an unsaved document's file is: it has a file
    // name but no full path.
    bool setNameOnly(AIFilePathRef path, std::string name);
    bool isNameOnly(AIFilePathRef path) const { return nameOnly_.count(path) != 0; }
    // Ends a live path and takes it off the ledger; false for a dead or unknown handle.
    bool destroy(AIFilePathRef path);

private:
    Application& app_;
    HandleTable<std::string> table_{"path"};
    std::set<AIFilePathRef> nameOnly_;
};

}  // namespace aihost
