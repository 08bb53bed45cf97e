// The tag settings kept in the current document under "krvPlaqetDict": read when a document
// comes, completed with the settings in force, the former separator key converted, and
// written at every save of the settings.
#include <gtest/gtest.h>

#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <aihost/errors.h>

#include <string>

#include "shell_fixture.h"

namespace {

using aihost::DictionarySpec;
using aihost::EntryKind;
using aihost::EntrySpec;

// Checks how krvPrefs moves tag settings between gKrvGlobals and the current document's
// krvPlaqetDict dictionary entry. The fixture seeds two globals as the settings in force and
// builds a document whose dictionary may hold the entry. It reads the entry back by having the
// host save the document's dictionaries into a spec. Each test opens a document, calls
// loadDocumentSettings or saveDocumentSettings, and then compares the globals, the entry and the
// document's modified flag. kWrittenKeys is the number of keys the tests expect a full write to
// leave in the entry.
constexpr std::size_t kWrittenKeys = 26;

// These helpers build one typed entry, so an expectation compares kind and value together.
// text("yes") is a UnicodeString, which makes a stored docName of that kind a mistyped value.
EntrySpec boolean(bool value) {
    EntrySpec entry;
    entry.kind = EntryKind::Boolean;
    entry.boolean = value;
    return entry;
}

EntrySpec integer(std::int32_t value) {
    EntrySpec entry;
    entry.kind = EntryKind::Integer;
    entry.integer = value;
    return entry;
}

EntrySpec text(const std::string& value) {
    EntrySpec entry;
    entry.kind = EntryKind::UnicodeString;
    entry.text = value;
    return entry;
}

class DocumentSettings : public shelltest::Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        // A fresh krvPrefs for each case, so no state carries over from an earlier test.
        settings = std::make_unique<krv::krvPrefs>();
        gKrvGlobals.docNamePrefix = "Name: ";
        // These two values are the settings in force that the tests expect to survive a missing or
        // unreadable stored key.
        gKrvGlobals.docTruncateLength = 8;
    }

    // A current document whose dictionary holds the entry, or none when `entry` is null.
    void openDocument(const DictionarySpec* entry) {
        aihost::DocumentSpec spec;
        if (entry != nullptr) {
            EntrySpec stored;
            stored.kind = EntryKind::Dictionary;
            stored.dictionary = *entry;
            // The settings are nested as a dictionary entry under the one key that
            // loadDocumentSettings reads.
            spec.dictionary["krvPlaqetDict"] = stored;
        }
        document = host.newDocument(spec);
    }

    // The document's entry as it is now; empty when it has none.
    DictionarySpec entry() {
        aihost::DocumentSpec spec;
        // The host writes every dictionary of the document into spec, and the entry is taken from
        // that copy.
        aihost::Dictionaries::of(host).save(document, spec);
        const DictionarySpec& dictionary = spec.dictionary;
        const auto found = dictionary.find("krvPlaqetDict");
        return found != dictionary.end() ? found->second.dictionary : DictionarySpec{};
    }

    // This assumes the handle from openDocument is still a known document.
    bool modified() { return aihost::Documents::of(host).find(document)->modified; }

    AIDocumentHandle document = nullptr;
};

TEST_F(DocumentSettings, ADocumentWithoutAnEntryReceivesTheSettingsInForceAndIsModified) {
    openDocument(nullptr);
    settings->loadDocumentSettings();
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "Name: ");
    const DictionarySpec written = entry();
    EXPECT_EQ(written.size(), kWrittenKeys);
    EXPECT_EQ(written.count("breaksInColors"), 0u);
    EXPECT_EQ(written.at("presetName"), text(""));
    EXPECT_EQ(written.at("docName"), boolean(true));
    EXPECT_EQ(written.at("docNamePrefix"), text("Name: "));
    EXPECT_EQ(written.at("docTruncateLength"), integer(8));
    // No breaksInColors key is stored here, so this 2 is the separator value in force being
    // written.
    EXPECT_EQ(written.at("spotSeparator"), integer(2));
    EXPECT_TRUE(modified());
}

TEST_F(DocumentSettings, StoredKeysApplyAndMissingOrMistypedOnesAreWrittenFromTheSettingsInForce) {
    const DictionarySpec stored = {
        {"docName", text("yes")},
        {"docNamePrefix", text("Datei: ")},
        {"userNameFormat", integer(1)},
        {"presetName", text("Proofs")},
        {"breaksInFonts", boolean(false)},
    };
    openDocument(&stored);
    // docName is stored as text, so it is mistyped. The global keeps this false and the entry gets
    // boolean(false) written over the text.
    gKrvGlobals.docName = false;
    settings->loadDocumentSettings();
    EXPECT_FALSE(gKrvGlobals.docName);
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "Datei: ");
    EXPECT_EQ(gKrvGlobals.userNameFormat, 1);
    EXPECT_EQ(gKrvGlobals.presetName, "Proofs");
    EXPECT_FALSE(gKrvGlobals.breaksInFonts);
    const DictionarySpec completed = entry();
    EXPECT_EQ(completed.size(), kWrittenKeys);
    EXPECT_EQ(completed.at("docName"), boolean(false));
    EXPECT_EQ(completed.at("docPathPrefix"), text(""));
    EXPECT_EQ(completed.at("docTruncateLength"), integer(8));
    EXPECT_TRUE(modified());
}

TEST_F(DocumentSettings, TheFormerSeparatorKeyIsConvertedAndRemovedAndAStoredSeparatorWins) {
    const struct {
        const char* name;
        DictionarySpec stored;
        std::int64_t separator;
    } cases[] = {
        {"breaks", {{"breaksInColors", boolean(true)}}, 2},
        {"no breaks", {{"breaksInColors", boolean(false)}}, 0},
        {"with a separator", {{"breaksInColors", boolean(false)}, {"spotSeparator", integer(1)}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The global is reset before each case so that every result comes from the stored keys.
        gKrvGlobals.spotSeparator = 2;
        openDocument(&c.stored);
        settings->loadDocumentSettings();
        EXPECT_EQ(gKrvGlobals.spotSeparator, c.separator);
        const DictionarySpec converted = entry();
        EXPECT_EQ(converted.count("breaksInColors"), 0u);
        EXPECT_EQ(converted.at("spotSeparator"), integer(static_cast<std::int32_t>(c.separator)));
    }
}

// A stored value the host fails to give is no value: the setting keeps the value in force,
// and the document keeps what it holds, the former separator key included.
TEST_F(DocumentSettings, AValueTheHostFailsToGiveKeepsTheSettingInForceAndTheDocumentItsOwn) {
    const DictionarySpec stored = {
        {"docName", boolean(false)},
        {"docNamePrefix", text("Datei: ")},
        {"docTruncateLength", integer(3)},
        {"breaksInColors", boolean(true)},
    };
    const struct {
        const char* failedRead;
        bool docName;
        const char* docNamePrefix;
        std::int64_t docTruncateLength;
        bool formerKeyKept;
    } cases[] = {
        {"ToBoolean", true, "Datei: ", 3, true},
        {"ToInteger", false, "Datei: ", 8, false},
        {"AsUnicodeString", false, "Name: ", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failedRead);
        gKrvGlobals.docName = true;
        gKrvGlobals.docNamePrefix = "Name: ";
        gKrvGlobals.docTruncateLength = 8;
        openDocument(&stored);
        host.failFunction("AI Entry Suite", c.failedRead, aihost::kInjectedFailureErr, -1);
        settings->loadDocumentSettings();
        // Faults are cleared before entry(), so the read-back sees the document's own values,
        // which the failed reads did not overwrite.
        host.clearFaults();
        EXPECT_EQ(gKrvGlobals.docName, c.docName);
        EXPECT_EQ(gKrvGlobals.docNamePrefix, c.docNamePrefix);
        EXPECT_EQ(gKrvGlobals.docTruncateLength, c.docTruncateLength);
        const DictionarySpec after = entry();
        EXPECT_EQ(after.at("docName"), boolean(false));
        EXPECT_EQ(after.at("docNamePrefix"), text("Datei: "));
        EXPECT_EQ(after.at("docTruncateLength"), integer(3));
        EXPECT_EQ(after.count("breaksInColors"), c.formerKeyKept ? 1u : 0u);
    }
}

TEST_F(DocumentSettings, AnEntryThatHoldsTheSettingsInForceLeavesTheDocumentUnmodified) {
    openDocument(nullptr);
    settings->saveDocumentSettings();
    // The flag is cleared by hand so that only the later load and save can set it again.
    aihost::Documents::of(host).find(document)->modified = false;
    settings->loadDocumentSettings();
    settings->saveDocumentSettings();
    // Saving an entry that equals the settings in force leaves the flag down. Changing showTime
    // then both rewrites the key and raises the flag.
    EXPECT_FALSE(modified());
    gKrvGlobals.showTime = false;
    settings->saveDocumentSettings();
    EXPECT_EQ(entry().at("showTime"), boolean(false));
    EXPECT_TRUE(modified());
}

TEST_F(DocumentSettings, WithDocumentSettingsOffOpeningChangesNothingYetASaveWritesTheEntry) {
    const DictionarySpec stored = {{"docNamePrefix", text("Datei: ")}};
    openDocument(&stored);
    gKrvGlobals.useDocSettings = false;
    settings->loadDocumentSettings();
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "Name: ");
    // With useDocSettings off, the stored single key stays as it was and nothing is written.
    EXPECT_EQ(entry().size(), 1u);
    EXPECT_FALSE(modified());

    open();
    gKrvGlobals.useDocSettings = false;
    gKrvGlobals.tagActive = false;
    // Even with useDocSettings off, save stores the preferences and writes a full entry with the
    // prefix in force after open().
    settings->save();
    EXPECT_EQ(storedPreferences().at("tagActive"), "false");
    EXPECT_EQ(entry().size(), kWrittenKeys);
    EXPECT_EQ(entry().at("docNamePrefix"), text("Document name: "));
}

TEST_F(DocumentSettings, WithoutADocumentNothingIsReadOrWritten) {
    // No document is current, so both calls return without touching the globals.
    settings->loadDocumentSettings();
    settings->saveDocumentSettings();
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "Name: ");
}

}  // namespace
