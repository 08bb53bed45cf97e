// The tag settings kept in the current document's dictionary, under "krvPlaqetDict".
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/Illustrator.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Entry.h"
#include "core/document/CurrentDocument.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Prefs.h"

namespace krv {

namespace {

using zel::core::ai::Dictionary;

const char kEntryKey[] = "krvPlaqetDict";
const char kFormerSeparatorKey[] = "breaksInColors";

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

// The entry type that holds a setting of each kind.
std::int32_t entryType(bool) { return zel::core::ai::Entry::kBoolean; }
std::int32_t entryType(std::int64_t) { return zel::core::ai::Entry::kInteger; }
std::int32_t entryType(const std::string&) { return zel::core::ai::Entry::kString; }

bool get(const Dictionary& entry, const char* key, bool& value) { return entry.getBool(key, value); }
bool get(const Dictionary& entry, const char* key, std::int64_t& value) { return entry.getInteger(key, value); }
bool get(const Dictionary& entry, const char* key, std::string& value) { return entry.getString(key, value); }
void set(Dictionary& entry, const char* key, bool value) { entry.setBool(key, value); }
void set(Dictionary& entry, const char* key, std::int64_t value) { entry.setInteger(key, value); }
void set(Dictionary& entry, const char* key, const std::string& value) { entry.setString(key, value); }

// The current document's entry. A value already stored is not written again, so that
// saving settings that have not changed leaves the document unmodified.
class DocumentEntry {
public:
    explicit DocumentEntry(Dictionary& dictionary) : entry_(dictionary) {}

    // False when the document holds no entry.
    bool find(const Dictionary& dictionary) { return dictionary.getDictionary(kEntryKey, entry_); }
    bool create(Dictionary& dictionary) {
        const Dictionary fresh;
        if (!dictionary.setDictionary(kEntryKey, fresh)) return false;
        entry_ = fresh;
        return true;
    }

    void write(const DocumentSetting& setting) {
        std::visit(
            [&](auto field) {
                auto stored = gKrvGlobals.*field;
                if (get(entry_, setting.key, stored) && stored == gKrvGlobals.*field) return;
                set(entry_, setting.key, gKrvGlobals.*field);
            },
            setting.field);
    }

    // A key that is missing or holds another type is written with the value in force. A value
    // of the setting's type that the host failed to give is no value: the setting keeps the
    // value in force, and the document keeps what it holds.
    void read(const DocumentSetting& setting) {
        std::visit(
            [&](auto field) {
                if (get(entry_, setting.key, gKrvGlobals.*field) || holds(setting.key, entryType(gKrvGlobals.*field)))
                    return;
                set(entry_, setting.key, gKrvGlobals.*field);
            },
            setting.field);
    }

    void readFormerSeparator() {
        bool breaks = false;
        if (!entry_.getBool(kFormerSeparatorKey, breaks)) return;
        entry_.remove(kFormerSeparatorKey);
        gKrvGlobals.spotSeparator = spotSeparatorOfFormerKey(breaks);
    }

private:
    bool holds(const char* key, std::int32_t type) const {
        zel::core::ai::Entry entry;
        return entry_.getEntry(key, entry) && entry.type() == type;
    }

    Dictionary entry_;
};

std::unique_ptr<Dictionary> currentDocumentDictionary() {
    zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
    return document != nullptr ? document->dictionary() : nullptr;
}

}  // namespace

void krvPrefs::loadDocumentSettings() {
    if (!gKrvGlobals.useDocSettings) return;
    const std::unique_ptr<Dictionary> dictionary = currentDocumentDictionary();
    if (!dictionary) return;
    DocumentEntry entry(*dictionary);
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
    const std::unique_ptr<Dictionary> dictionary = currentDocumentDictionary();
    if (!dictionary) return;
    DocumentEntry entry(*dictionary);
    if (!entry.find(*dictionary) && !entry.create(*dictionary)) return;
    for (const DocumentSetting& setting : kDocumentSettings) entry.write(setting);
}

}  // namespace krv
