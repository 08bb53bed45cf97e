// The tag settings kept in the current document's dictionary, under "krvPlaqetDict".
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/Illustrator.h"
#include "core/dictionary/Dictionary.h"
#include "core/document/CurrentDocument.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Prefs.h"

namespace krv {

namespace {

using zel::core::ai::Dictionary;

const char kEntryKey[] = "krvPlaqetDict";
const char kFormerSeparatorKey[] = "breaksInColors";
constexpr std::int64_t kLineFeedSeparator = 2;
constexpr std::int64_t kCommaSeparator = 0;

using Field = std::variant<bool krvGlobals::*, std::int64_t krvGlobals::*, std::string krvGlobals::*>;

struct DocumentSetting {
    const char* key;
    Field field;
};

// In the order in which they are read; "breaksInColors" is read just before "spotSeparator".
const DocumentSetting kDocumentSettings[] = {
    {"presetName", &krvGlobals::presetName},
    {"docName", &krvGlobals::docName},
    {"docNamePrefix", &krvGlobals::docNamePrefix},
    {"docHideExtension", &krvGlobals::docHideExtension},
    {"docNameTruncate", &krvGlobals::docNameTruncate},
    {"docTruncateLength", &krvGlobals::docTruncateLength},
    {"docPath", &krvGlobals::docPath},
    {"docPathPrefix", &krvGlobals::docPathPrefix},
    {"userName", &krvGlobals::userName},
    {"userNamePrefix", &krvGlobals::userNamePrefix},
    {"userNameFormat", &krvGlobals::userNameFormat},
    {"saveDate", &krvGlobals::saveDate},
    {"saveDatePrefix", &krvGlobals::saveDatePrefix},
    {"printDate", &krvGlobals::printDate},
    {"printDatePrefix", &krvGlobals::printDatePrefix},
    {"dateMDY", &krvGlobals::dateMDY},
    {"showTime", &krvGlobals::showTime},
    {"spotColorNames", &krvGlobals::spotColorNames},
    {"spotColorPrefix", &krvGlobals::spotColorPrefix},
    {"spotSeparator", &krvGlobals::spotSeparator},
    {"showSwatches", &krvGlobals::showSwatches},
    {"omittedColors", &krvGlobals::omittedColors},
    {"spotNamesInColor", &krvGlobals::spotNamesInColor},
    {"listDocFonts", &krvGlobals::listDocFonts},
    {"fontsPrefix", &krvGlobals::fontsPrefix},
    {"breaksInFonts", &krvGlobals::breaksInFonts},
};

bool get(const Dictionary& entry, const char* key, bool& value) { return entry.getBool(key, value); }
bool get(const Dictionary& entry, const char* key, std::int64_t& value) { return entry.getInteger(key, value); }
bool get(const Dictionary& entry, const char* key, std::string& value) { return entry.getString(key, value); }
bool set(Dictionary& entry, const char* key, bool value) { return entry.setBool(key, value); }
bool set(Dictionary& entry, const char* key, std::int64_t value) { return entry.setInteger(key, value); }
bool set(Dictionary& entry, const char* key, const std::string& value) { return entry.setString(key, value); }

// The current document's entry, and whether this visit changed it: the host does not count
// a dictionary change as an edit, so the document is marked modified here, once, and only
// when a value really changed.
class DocumentEntry {
public:
    explicit DocumentEntry(zel::core::CurrentDocument& document, Dictionary& dictionary)
        : document_(document), entry_(dictionary) {}
    DocumentEntry(const DocumentEntry&) = delete;
    DocumentEntry& operator=(const DocumentEntry&) = delete;
    ~DocumentEntry() {
        if (changed_) document_.setModified(true);
    }

    // False when the document holds no entry.
    bool find(const Dictionary& dictionary) { return dictionary.getDictionary(kEntryKey, entry_); }
    bool create(Dictionary& dictionary) {
        const Dictionary fresh;
        if (!dictionary.setDictionary(kEntryKey, fresh)) return false;
        entry_ = fresh;
        changed_ = true;
        return true;
    }

    // A value already stored is left alone.
    void write(const DocumentSetting& setting) {
        std::visit(
            [&](auto field) {
                auto stored = gKrvGlobals.*field;
                if (get(entry_, setting.key, stored) && stored == gKrvGlobals.*field) return;
                if (set(entry_, setting.key, gKrvGlobals.*field)) changed_ = true;
            },
            setting.field);
    }

    // A key that is missing or holds another type is written with the value in force.
    void read(const DocumentSetting& setting) {
        std::visit(
            [&](auto field) {
                if (get(entry_, setting.key, gKrvGlobals.*field)) return;
                if (set(entry_, setting.key, gKrvGlobals.*field)) changed_ = true;
            },
            setting.field);
    }

    void readFormerSeparator() {
        bool breaks = false;
        if (!entry_.getBool(kFormerSeparatorKey, breaks)) return;
        if (entry_.remove(kFormerSeparatorKey)) changed_ = true;
        gKrvGlobals.spotSeparator = breaks ? kLineFeedSeparator : kCommaSeparator;
    }

private:
    zel::core::CurrentDocument& document_;
    Dictionary entry_;
    bool changed_ = false;
};

}  // namespace

void krvPrefs::loadDocumentSettings() {
    if (!gKrvGlobals.useDocSettings) return;
    zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
    const std::unique_ptr<Dictionary> dictionary = document != nullptr ? document->dictionary() : nullptr;
    if (!dictionary) return;
    DocumentEntry entry(*document, *dictionary);
    if (!entry.find(*dictionary)) {
        saveDocumentSettings();
        return;
    }
    for (const DocumentSetting& setting : kDocumentSettings) {
        // Read first, so that a stored "spotSeparator" wins over the converted value.
        if (setting.field == Field{&krvGlobals::spotSeparator}) entry.readFormerSeparator();
        entry.read(setting);
    }
}

void krvPrefs::saveDocumentSettings() {
    zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
    const std::unique_ptr<Dictionary> dictionary = document != nullptr ? document->dictionary() : nullptr;
    if (!dictionary) return;
    DocumentEntry entry(*document, *dictionary);
    if (!entry.find(*dictionary) && !entry.create(*dictionary)) return;
    for (const DocumentSetting& setting : kDocumentSettings) entry.write(setting);
}

}  // namespace krv
