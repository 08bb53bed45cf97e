// The application object's answers from a configured host: versions, user, language, UI
// scale, folders, browser, document count and menu groups, on both of its sides.
#include <aihost/errors.h>
#include <aihost/preferences.h>
#include <aihost/urls.h>
#include <gtest/gtest.h>

#include <sdk/ai_runtime.h>
#include <sdk/ai_string_format_utils.h>

#include <string>
#include <vector>

#include "aip/files/FolderKinds.h"
#include "aip/Illustrator.h"
#include "aip/os/OperatingSystem.h"
#include "aip/document/CurrentDocument.h"
#include "core/document/CurrentDocument.h"
#include "core/prefs/HostPreferences.h"
#include "core/Illustrator.h"
#include "core/menus/MenuGroup.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::Illustrator;

namespace {

class ApplicationObject : public RunningPlugin {
protected:
    // This is the implementation-side object; client() below reaches the public
    // zel::core::Illustrator, so both sides can be checked.
    void SetUp() override {
        RunningPlugin::SetUp();
        application = Illustrator::instance();
        ASSERT_NE(application, nullptr);
    }

    zel::core::Illustrator& client() { return *zel::core::Illustrator::instance(); }

    // Writes the scale factor preference with an empty prefix, which is where appScaleFactor reads
    // it.
    void storeScale(double factor) { aihost::Preferences::of(host).put("", aihost::kAppScaleFactorPreference, factor); }

    Illustrator* application = nullptr;
};

}  // namespace

TEST_F(ApplicationObject, VersionsAndTheRegisteredUserComeFromTheHost) {
    host.settings().majorVersion = 25;
    host.settings().minorVersion = 1;
    host.settings().revisionVersion = 7;
    host.settings().userName = "Zoë Ångström";
    host.settings().organization = "Ateliér 𝄞";

    EXPECT_EQ(application->majorVersion(), 25);
    EXPECT_EQ(application->minorVersion(), 1);
    // versionText(false) gives major.minor, and versionText(true) adds the revision: 25, 1 and 7
    // give "25.1" and "25.1.7".
    EXPECT_EQ(application->versionText(false), "25.1");
    EXPECT_EQ(application->versionText(true), "25.1.7");
    EXPECT_EQ(client().majorVersion(), 25);
    EXPECT_EQ(client().versionText(true), "25.1.7");
    EXPECT_EQ(client().userName(), "Zoë Ångström");
    EXPECT_EQ(client().organization(), "Ateliér 𝄞");
    // The host is not configured with an architecture here, and the public object reports 64.
    EXPECT_EQ(client().architectureBits(), 64);
}

TEST_F(ApplicationObject, AUserTextTheHostCannotGiveIsEmpty) {
    host.failFunction(kAIRuntimeSuite, "GetUserName", aihost::kBadParameterErr);
    EXPECT_EQ(application->userName(), "");
    // After the refusal the ledger shows no Unicode string still outstanding.
    EXPECT_TRUE(host.ledger().outstanding("unicode string").empty());
}

TEST_F(ApplicationObject, TheLanguageIsTheHostsCodeOfItsLocaleAndZeroWhenItHasNone) {
    const struct {
        const char* locale;
        std::int32_t language;
    } rows[] = {{"en_US", 0}, {"de_DE", 5}, {"ja_JP", 8}, {"de_CH", 22}, {"xx_XX", 0}, {"", 0}};
    for (const auto& row : rows) {
        host.settings().locale = row.locale;
        EXPECT_EQ(application->uiLanguage(), row.language) << row.locale;
    }
    host.settings().locale = "fr_FR";
    // If the host cannot give its locale info, the language is 0 even though a locale is set.
    host.failFunction(kAIStringFormatUtilsSuite, "GetLocaleInfo", aihost::kBadParameterErr);
    EXPECT_EQ(application->uiLanguage(), 0);
}

// Factors of zero or below are not cached and give 1.0; the first positive factor, 1.5, is cached,
// so a later 2.0 is ignored.
TEST_F(ApplicationObject, AScaleFactorIsCachedOnlyOnceTheHostHasAUsableOne) {
    EXPECT_EQ(application->appScaleFactor(), 1.0);  // none stored
    for (double unusable : {0.0, -1.5}) {
        storeScale(unusable);
        EXPECT_EQ(application->appScaleFactor(), 1.0) << unusable;
    }
    storeScale(1.5);
    EXPECT_EQ(application->appScaleFactor(), 1.5);
    storeScale(2.0);
    EXPECT_EQ(application->appScaleFactor(), 1.5);
}

TEST_F(ApplicationObject, FolderCodesNameTheHostsFolderKinds) {
    // Each code maps to one host folder kind; codes below the table, above it, between its entries
    // (425) or negative give -1.
    const struct {
        std::int32_t code, kind;
    } rows[] = {{10, 0},   {420, 41}, {430, 43},  {750, 75},   {760, 77}, {900, 91},
                {910, 93}, {960, 98}, {970, 100}, {1060, 109}, {5, -1},   {1070, -1},
                {0, -1},   {425, -1}, {-10, -1}};
    for (const auto& row : rows) EXPECT_EQ(zel::aip::hostFolderKind(row.code), row.kind) << row.code;
}

TEST_F(ApplicationObject, FolderPathsComeFromTheHostAndTheToolsFolderLiesInsideKindOne) {
    host.settings().folders = {{1, "/opt/aihost/Plug-ins"}, {41, "/home/u/Presets/"}};
    EXPECT_EQ(client().folderPath(420), "/home/u/Presets/");
    // Code 20 gives the kind-1 folder, with a trailing slash added because the host's path has
    // none; code 1030 appends "Tools\" to that same path.
    EXPECT_EQ(client().folderPath(20), "/opt/aihost/Plug-ins/");
    EXPECT_EQ(client().folderPath(1030), "/opt/aihost/Plug-ins/Tools\\");
    EXPECT_EQ(client().folderPath(430), "");   // the host has no such folder
    EXPECT_EQ(client().folderPath(1070), "");  // kind -1
    // The ledger holds no file path afterwards, so each host path taken for these look-ups was
    // released.
    EXPECT_TRUE(host.ledger().outstanding("file path").empty());

    host.settings().folders.erase(1);
    // With kind 1 removed, the tools folder has no base path and comes back empty.
    EXPECT_EQ(client().folderPath(1030), "");
}

TEST_F(ApplicationObject, AnAddressOpensOnlyWhenTheHostHasABrowser) {
    EXPECT_TRUE(zel::aip::isBrowserAvailable());
    EXPECT_TRUE(client().openUrl("https://example.org/ä?q=1"));
    host.settings().browserAvailable = false;
    EXPECT_FALSE(zel::aip::isBrowserAvailable());
    EXPECT_FALSE(client().openUrl("https://example.org/other"));
    // Only the first address reached the host's list of opened URLs; the second was turned down
    // before any call to the host.
    EXPECT_EQ(aihost::OpenedUrls::of(host).urls, std::vector<std::string>{"https://example.org/ä?q=1"});
}

TEST_F(ApplicationObject, DocumentCountAndCurrentDocumentFollowTheHost) {
    EXPECT_EQ(client().documentCount(), 0);
    EXPECT_EQ(client().currentDocument(), nullptr);
    EXPECT_EQ(application->currentDocument(), nullptr);

    // This spec sets scale 4 and pushes one artboard, and the artboard count read back from it is
    // 2.
    aihost::DocumentSpec scaled;
    scaled.scale = 4.0;
    scaled.artboards.push_back({});
    host.newDocument();
    // The newest document becomes current, so the current document's scale is 4.
    host.newDocument(scaled);
    EXPECT_EQ(client().documentCount(), 2);
    zel::core::CurrentDocument* current = client().currentDocument();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->documentScale(), 4.0);
    EXPECT_EQ(current->artboardCount(), 2);
}

TEST_F(ApplicationObject, TheCurrentDocumentObjectIsRebuiltOnlyWhenTheHostsDocumentChanges) {
    const AIDocumentHandle first = host.newDocument();
    zel::aip::CurrentDocument* cached = application->currentDocument();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->document(), first);
    // Asking again while the host's document is unchanged returns the same object pointer.
    EXPECT_EQ(application->currentDocument(), cached);

    const AIDocumentHandle second = host.newDocument();
    ASSERT_NE(application->currentDocument(), nullptr);
    EXPECT_EQ(application->currentDocument()->document(), second);
    host.activateDocument(first);
    // Activating the first document again makes the object follow it; once no document is open the
    // answer is null.
    EXPECT_EQ(application->currentDocument()->document(), first);

    host.closeDocument(first);
    host.closeDocument(second);
    EXPECT_EQ(application->currentDocument(), nullptr);
}

TEST_F(ApplicationObject, MenuGroupsAreTheHostsAndAnIndexOutsideGivesNone) {
    const std::int32_t count = client().menuGroupCount();
    // The host answers 95 groups; an index equal to the count is out of range and gives null.
    EXPECT_EQ(count, 95);
    std::unique_ptr<zel::core::MenuGroup> first = client().menuGroupAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->aiMenuGroupHandle(), nullptr);
    EXPECT_EQ(client().menuGroupAtIndex(count), nullptr);
}

TEST_F(ApplicationObject, WithoutTheImplementationObjectThePublicOneAnswersEmpty) {
    // client() is called before shutdown so the public object exists. Afterwards every query must
    // answer zero, empty or null, and buildFontList must still be callable.
    host.newDocument();
    client();
    host.shutdown();
    ASSERT_EQ(Illustrator::instance(), nullptr);
    EXPECT_EQ(client().majorVersion(), 0);
    EXPECT_EQ(client().versionText(true), "");
    EXPECT_EQ(client().userName(), "");
    EXPECT_EQ(client().organization(), "");
    EXPECT_EQ(client().documentCount(), 0);
    EXPECT_EQ(client().currentDocument(), nullptr);
    EXPECT_EQ(client().folderPath(10), "");
    EXPECT_FALSE(client().openUrl("https://example.org"));
    EXPECT_EQ(client().hostPreferences(), nullptr);
    EXPECT_EQ(client().menuGroupCount(), 0);
    EXPECT_EQ(client().menuGroupAtIndex(0), nullptr);
    client().buildFontList();
}
