// The public plug-in object's own operations: what it passes to the host, what it keeps
// of the client's callbacks, dialogs and menu items, and how it behaves without a host.
#include <sdk/ai_plugin.h>

#include <string>
#include <vector>

#include "aip/action_callback.h"
#include "aip/BasePlugin.h"
#include "aip/SuitePointers.h"
#include "core/menus/MenuItem.h"
#include "core/ui/ModalDialog.h"
#include "support/fixtures/direct_plugin.h"

namespace {

// Counts the copies of itself that are alive.
class Tracked : public zel::core::Callback {
public:
    // Holds a reference to the counter, so the counter must outlive every copy.
    explicit Tracked(int& live) : live_(live) { ++live_; }
    Tracked(const Tracked& other) : zel::core::Callback(), live_(other.live_) { ++live_; }
    ~Tracked() override { --live_; }
    void execute() override {}
    // The plug-in stores callbacks through clone, and each clone raises the shared count.
    zel::core::Callback* clone() const override { return new Tracked(*this); }

private:
    int& live_;
};

class PluginObject : public DirectPlugin {
protected:
    void SetUp() override {
        DirectPlugin::SetUp();
        make().startup();
        // Empties the trace of the startup calls, so later checks see only each test's own host
        // calls.
        take(trace);
    }
};

TEST_F(PluginObject, OptionsAreTheHostWordsSecondAndThirdBits) {
    // Options are bits 1 and 2 of the host word, shifted down. 6 is binary 110, giving 3; 1 gives
    // 0; 2 gives 1; 0xFF keeps only those two bits, giving 3.
    const std::pair<ASInt32, std::int32_t> cases[] = {{6, 3}, {1, 0}, {2, 1}, {0xFF, 3}};
    for (const auto& [word, options] : cases) {
        sAIPlugin->SetPluginOptions(self, word);
        EXPECT_EQ(plugin->options(), options) << word;
    }
    take(trace);
    // Writing goes the other way. For 5, binary 101, option bit 0 lands on host bit 1 and option
    // bit 2 is dropped, so the host is sent 2.
    plugin->setOptions(5);
    EXPECT_TRUE(contains(take(trace), "SetPluginOptions(" + aihost::handles::label(self) + ", 2) -> 0"));
}

TEST_F(PluginObject, UndoKindsMapOntoTheHostsAndOthersAreRefusedWithoutAsking) {
    // The plug-in's undo kinds 10, 20 and 30 become host kinds 0, 1 and 2.
    const std::pair<std::int32_t, const char*> kinds[] = {{10, "SetKind(0) -> 0"}, {20, "SetKind(1) -> 0"},
                                                          {30, "SetKind(2) -> 0"}};
    for (const auto& [kind, call] : kinds) {
        EXPECT_TRUE(plugin->setUndoKind(kind));
        EXPECT_TRUE(contains(take(trace), call)) << kind;
    }
    // 15 is not among them, so it is refused and the host's SetKind is never called.
    EXPECT_FALSE(plugin->setUndoKind(15));
    EXPECT_FALSE(contains(take(trace), "SetKind"));
}

TEST_F(PluginObject, UndoTextsGoToTheHostUndoFirst) {
    plugin->setUndoText("Undo Tagging", "Redo Tagging");
    EXPECT_TRUE(contains(take(trace), "SetUndoTextUS(\"Undo Tagging\", \"Redo Tagging\") -> 0"));
}

TEST_F(PluginObject, KeepsOneCloneOfTheNewestCallback) {
    int live = 0;
    {
        Tracked callback(live);
        plugin->setStartupCallback(callback);
        // Setting a second time frees the earlier clone, so two copies are alive, not three.
        plugin->setStartupCallback(callback);
        EXPECT_EQ(live, 2);  // the caller's and the newest clone
        // The plug-in hands back its own clone, never the caller's object.
        EXPECT_NE(plugin->startupCallback(), &callback);
        plugin->setBeforeMouseDragCallback(callback);
        EXPECT_NE(plugin->beforeMouseDragCallback(), nullptr);
        // Each callback slot is separate: setting before-drag leaves after-drag empty.
        EXPECT_EQ(plugin->afterMouseDragCallback(), nullptr);
    }
    // The caller's object is gone; the two left are the clones in the startup and before-drag
    // slots.
    EXPECT_EQ(live, 2);
    plugin->shutdown();
    plugin.reset();
    // Shutting down and destroying the plug-in object frees both clones.
    EXPECT_EQ(live, 0);
}

TEST_F(PluginObject, TheSnapSwitchesStartOnAndKeepWhatIsSet) {
    // All four snap switches start on and are set one by one.
    EXPECT_TRUE(plugin->snapSwitchAF() && plugin->snapSwitchL() && plugin->snapSwitchPM() && plugin->snapSwitchG());
    plugin->setSnapSwitchL(false);
    plugin->setSnapSwitchG(false);
    EXPECT_TRUE(plugin->snapSwitchAF());
    EXPECT_FALSE(plugin->snapSwitchL());
    EXPECT_TRUE(plugin->snapSwitchPM());
    EXPECT_FALSE(plugin->snapSwitchG());
}

TEST_F(PluginObject, ThePluginFileIsTheOneTheHostLoaded) {
    const std::string path = plugin->filePath();
    EXPECT_EQ(path, host.plugin(self)->path);
    // fileName is the text of the path after its last slash.
    EXPECT_EQ(plugin->fileName(), path.substr(path.rfind('/') + 1));
    EXPECT_TRUE(zel::aip::BasePlugin::instance()->filePathTest());
    // The framework is linked into this executable.
    EXPECT_EQ(zel::aip::BasePlugin::instance()->moduleHandle(), GetModuleHandleW(nullptr));
}

TEST_F(PluginObject, ItsDialogsGoAtPreShutdownAndItsMenuItemsAtShutdown) {
    {
        // The dialog and menu item are destroyed at the end of this block, so the checks below
        // rely on the plug-in's own copies.
        zel::core::ModalDialog about;
        plugin->setAboutDialog(about);
        plugin->setPreferencesDialog(about);
        zel::core::MenuItem item(zel::core::AboutMenuGroup, "About Zoroza Tools", Action([] {}));
        plugin->setAboutMenuItem(item);
    }
    EXPECT_NE(plugin->aboutDialog(), nullptr);
    ASSERT_NE(plugin->aboutMenuItem(), nullptr);
    EXPECT_FALSE(plugin->aboutMenuItem()->isEmpty());  // the plug-in's copy keeps the item
    // preShutdown cleans up only the dialogs. Menu items wait for shutdown, which removes them
    // from the host.
    plugin->preShutdown();
    EXPECT_TRUE(contains(take(log), "Cleaning up \"about\" dialog\nCleaning up prefs dialog\n"));
    plugin->shutdown();
    EXPECT_TRUE(contains(take(log), "Cleaning up \"about\" menu item\n"));
    EXPECT_TRUE(contains(take(trace), "RemoveMenuItem("));
    // The plug-in's menu item copy survives shutdown, but emptied.
    EXPECT_TRUE(plugin->aboutMenuItem()->isEmpty());
}

TEST_F(PluginObject, TheFirstStreamRegisteredUnderANameStays) {
    std::ostringstream second;
    // The expectation below shows log already holds this name, so this second registration is
    // ignored. A name that was never registered gives null.
    plugin->registerDebugStream("StartupLog", &second);
    EXPECT_EQ(plugin->debugStream("StartupLog"), &log);
    EXPECT_EQ(plugin->debugStream("Elsewhere"), nullptr);
}

TEST_F(PluginObject, AfterShutdownTheDispatcherIsGone) {
    ASSERT_NE(plugin->dispatcher(), nullptr);
    plugin->shutdown();
    // shutdown destroys the dispatcher.
    EXPECT_EQ(plugin->dispatcher(), nullptr);
    EXPECT_TRUE(plugin->isShutDown());
}

TEST(PluginWithoutHost, AnswersEmptyAndKeepsNothing) {
    // With a null host reference, the object keeps nothing it is given, and each query answers
    // empty, false or zero.
    zel::core::Plugin plugin(nullptr, "Zoroza Tools");
    int live = 0;
    Tracked callback(live);
    plugin.setStartupCallback(callback);
    plugin.setName("Other");
    std::vector<char> data;
    // live is 1: only the caller's object exists, so no clone was made.
    EXPECT_EQ(live, 1);
    EXPECT_EQ(plugin.startupCallback(), nullptr);
    EXPECT_EQ(plugin.name(), "");
    EXPECT_EQ(plugin.dispatcher(), nullptr);
    EXPECT_FALSE(plugin.isStartedUp());
    EXPECT_FALSE(plugin.setUndoKind(10));
    EXPECT_FALSE(plugin.resourceById(0x504E4749, 300, data));
    // startup reports 0 and leaves the object not started.
    EXPECT_EQ(plugin.startup(), 0u);
    EXPECT_FALSE(plugin.isStartedUp());
}

}  // namespace
