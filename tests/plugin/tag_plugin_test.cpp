// The tag plug-in's life in the host: what it installs at start-up, the suites it holds of
// its own, and what is left once it has shut down.
#include <aihost/errors.h>
#include <aihost/menus.h>
#include <aihost/notifiers.h>
#include <aihost/preferences.h>

#include <sstream>
#include <string>

#include "core/Plugin.h"
#include "plugin/About.h"
#include "tag_fixture.h"

namespace tagtest {
namespace {

class TagPluginLife : public TagPluginTest {
protected:
    void beforeStart() override { host.setTrace(&trace); }
    void TearDown() override {
        TagPluginTest::TearDown();
        host.setTrace(nullptr);
    }
    bool traced(const std::string& text) const { return trace.str().find(text) != std::string::npos; }
    std::size_t subscribers(const char* notifier) {
        return aihost::Notifiers::of(host).subscribers(notifier).size();
    }

    std::ostringstream trace;
};

TEST_F(TagPluginLife, StartupInstallsTheDocumentNotifiersAndThePanelItem) {
    for (const char* notifier :
         {"AI Command Notifier: Before Print", "AI Command Notifier: After Print", "AI Command Notifier: Before Save",
          "AI Command Notifier: After Save", "AI Command Notifier: Before Save As",
          "AI Command Notifier: Before Save A Copy As", "AI Document Opened Notifier", "AI Document Changed Notifier",
          "AI Document About To Close Notifier", "AI Document Closed Notifier"})
        EXPECT_GE(subscribers(notifier), 1u) << notifier;
    EXPECT_NE(aihost::Menus::of(host).findItem("Tool Palettes Plaqet"), nullptr);
}

// The plug-in keeps no handle of its own to Document Closed: the dispatcher's copy runs it.
TEST_F(TagPluginLife, DocumentClosedRunsThoughThePluginKeepsNoHandle) {
    open({layer("Layer 1")});
    close();
    EXPECT_TRUE(traced("\"AI Notifier\" \"AI Notify\" \"AI Document Closed Notifier\"")) << trace.str();
}

// Opened, About To Close and Closed stay registered through shutdown; the dispatcher goes
// before the plug-in object, so a late notification reaches nothing.
TEST_F(TagPluginLife, NotificationsAfterShutdownReachNothing) {
    open({layer("Layer 1", {textFrame("old", "Plaqet Save Date")})});
    host.applicationShutdown();
    host.shutdown();
    EXPECT_EQ(tag::thePlugin(), nullptr);
    EXPECT_EQ(aihost::Menus::of(host).findItem("Tool Palettes Plaqet"), nullptr);
    for (const char* notifier : {"AI Document Opened Notifier", "AI Document About To Close Notifier",
                                 "AI Document Closed Notifier", "AI Command Notifier: Before Save"})
        host.fireNotifier(notifier);
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "Plaqet Save Date", "old"}}));
}

// A host call that fails while the plug-in quits (a string the host cannot make) stops
// neither pre-shutdown nor shutdown before they give back all the plug-in holds.
struct FailureAtShutdown {
    const char* name;
    bool fromPreShutdown;  // else from the shutdown call
    int calls;             // -1: every call from then on
};

class FailuresAtShutdown : public TagPluginLife, public ::testing::WithParamInterface<FailureAtShutdown> {};

TEST_P(FailuresAtShutdown, LeaveNothingHeld) {
    open({layer("Layer 1", {textFrame("old", "Plaqet Save Date")})});
    const auto fail = [&] {
        host.failFunction("AI Unicode String Suite", "Initialize", aihost::kInjectedFailureErr, {1, GetParam().calls});
    };
    if (GetParam().fromPreShutdown) fail();
    host.applicationShutdown();
    if (!GetParam().fromPreShutdown) fail();
    host.shutdown();
    EXPECT_TRUE(traced("injected")) << "the failure was met";
    EXPECT_EQ(zel::core::Plugin::instance(), nullptr);
    EXPECT_EQ(tag::thePlugin(), nullptr);
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}

INSTANTIATE_TEST_SUITE_P(, FailuresAtShutdown,
                         ::testing::Values(FailureAtShutdown{"ShutdownsFirstString", false, 1},
                                           FailureAtShutdown{"EveryStringOfShutdown", false, -1},
                                           FailureAtShutdown{"EveryStringFromPreShutdownOn", true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the host refused is never called and never given back: its release would take back
// an acquisition that is not the plug-in's. Without the art suite no tag can be told from
// the user's text, so a save leaves the document as it is rather than add a tag each time.
class RefusedSuites : public TagPluginLife {
protected:
    void beforeStart() override {
        TagPluginLife::beforeStart();
        host.refuseSuite("AI Placed Suite", 11);
        host.refuseSuite("AI Art Suite", 21);
    }
};

TEST_F(RefusedSuites, AreNeverCalledNorReleased) {
    open({layer("Layer 1", {textFrame("old", "Plaqet Save Date")})});
    save();
    print();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "Plaqet Save Date", "old"}}));
    host.applicationShutdown();
    EXPECT_TRUE(traced("acquire \"AI Placed Suite\" 11 -> 'S!Fd'")) << trace.str();
    for (const char* suite : {"\"AI Placed Suite\" 11", "\"AI Art Suite\" 21", "\"AI Font Suite\" 1"}) {
        SCOPED_TRACE(suite);
        EXPECT_FALSE(traced(std::string("release ") + suite));
    }
    EXPECT_TRUE(traced("release \"AI Path Style Suite\" 14")) << trace.str();
}

// With "launchedThisVersion" 2 for a host of another version the plug-in stays inert.
class DisabledPlugin : public TagPluginLife {
protected:
    void beforeStart() override {
        TagPluginLife::beforeStart();
        aihost::Preferences::of(host).put("KrvPlaqet-30", "launchedThisVersion", std::int32_t{2});
    }
};

TEST_F(DisabledPlugin, InstallsNothing) {
    EXPECT_FALSE(gKrvGlobals.enabled);
    EXPECT_EQ(krv::gAbout, nullptr);
    EXPECT_TRUE(aihost::Notifiers::of(host).subscribers("AI Command Notifier: Before Save").empty());
    EXPECT_EQ(aihost::Menus::of(host).findItem("Tool Palettes Plaqet"), nullptr);
    EXPECT_TRUE(host.panels().empty());
    EXPECT_FALSE(traced("acquire \"AI Placed Suite\" 11"));
    open({layer("Layer 1", {textFrame("old", "Plaqet Save Date")})});
    save();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "Plaqet Save Date", "old"}}));
}

}  // namespace
}  // namespace tagtest
