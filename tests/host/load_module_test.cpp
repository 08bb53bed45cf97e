// Loading a real module: the fixture module under fixture_module/ (built by
// tests/CMakeLists.txt when it defines HOST_FIXTURE_MODULE as the module's path).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include <sdk/sp_plugins.h>

#include <aihost/application.h>

#include "test_support.h"

namespace {

#ifdef HOST_FIXTURE_MODULE
// The application lives in an inner block, so it is destroyed and the module unloaded before the
// last trace line is checked below.
TEST(LoadModule, ReadsThePropertyListAndRunsASession) {
    std::ostringstream trace;
    std::string path;
    {
        aihost::Application app(aihost::Settings{}, &trace);
        SPPluginRef plugin = app.loadPlugin(HOST_FIXTURE_MODULE);
        const aihost::PluginInfo* info = app.plugin(plugin);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, "Host Fixture");
        EXPECT_EQ(info->properties.at("entry"), "PluginMain");
        EXPECT_EQ(info->properties.at("kind"), "test");
        EXPECT_NE(info->module, nullptr);
        path = info->path;
        // The stored path is absolute.
        EXPECT_EQ(path.front(), '/');
        const auto r = app.runSession();
        EXPECT_EQ(r.startup, 0);
        EXPECT_EQ(r.shutdown, 0);
        EXPECT_TRUE(app.ledger().clean());
        const std::string p = aihost::handles::label(plugin);
        // The whole session as traced: startup, during which the fixture acquires the plug-ins
        // suite, asks for its own name and file path and releases the suite; then the application
        // started and shutdown notifiers; then shutdown.
        EXPECT_THAT(hosttest::lines(trace),
                    ::testing::ElementsAre(
                        "load \"" + path + "\" -> " + p + " \"Host Fixture\"",
                        "send " + p + " \"SP Interface\" \"Startup\"",
                        "  acquire \"SP Plug-ins Suite\" 6 -> 0",
                        "  call SP Plug-ins Suite.GetPluginName(" + p + ") -> 0 \"Host Fixture\"",
                        "  call SP Plug-ins Suite.GetPluginFileSpec(" + p + ") -> 0 \"" + path + "\"",
                        "  release \"SP Plug-ins Suite\" 6 -> 0",
                        "return " + p + " \"SP Interface\" \"Startup\" -> 0",
                        "send " + p + " \"AI Notifier\" \"AI Notify\" \"AI Application Started Notifier\" notifier null",
                        "return " + p + " \"AI Notifier\" \"AI Notify\" -> 0",
                        "send " + p + " \"AI Notifier\" \"AI Notify\" \"AI Application Shutdown Notifier\" notifier null",
                        "return " + p + " \"AI Notifier\" \"AI Notify\" -> 0",
                        "send " + p + " \"SP Interface\" \"Shutdown\"",
                        "return " + p + " \"SP Interface\" \"Shutdown\" -> 0"));
    }
    // rfind from position 0 returns 0 only when the line starts with "unload ".
    EXPECT_EQ(hosttest::lines(trace).back().rfind("unload ", 0), 0u);
}

TEST(LoadModule, RefusedPluginsSuiteReachesPluginMain) {
    aihost::Application app;
    SPPluginRef plugin = app.loadPlugin(HOST_FIXTURE_MODULE);
    // The suite is refused after loading but before startup, so the fixture's acquire fails inside
    // its startup handler.
    app.refuseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
    EXPECT_EQ(app.startup(plugin), 1);  // the fixture answers 1 when it cannot have the suite
    // Even though startup failed, no suite reference or other host object is left over.
    EXPECT_TRUE(app.ledger().clean());
}
TEST(LoadModule, TheSameModuleIsLoadedOnceByAnyPath) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    // The folder name carries the process id, so concurrent runs do not share it; ZEL_TEST_TMP
    // replaces /tmp as the base when it is set.
    const std::filesystem::path folder =
        std::filesystem::path(base ? base : "/tmp") / ("load-twice-" + std::to_string(::getpid()));
    // Clears any folder left by an earlier run, because create_symlink throws if the link already
    // exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path link = folder / "fixture.aip";
    std::filesystem::create_symlink(HOST_FIXTURE_MODULE, link);

    std::ostringstream trace;
    aihost::Application app(aihost::Settings{}, &trace);
    const std::string first = aihost::handles::label(app.loadPlugin(HOST_FIXTURE_MODULE));
    // Both the same path and a symbolic link to it must be refused, so a second load is detected
    // by the file reached rather than by the path text.
    for (const std::string& again : {std::string(HOST_FIXTURE_MODULE), link.string()}) {
        try {
            app.loadPlugin(again);
            ADD_FAILURE() << "loaded twice: " << again;
        } catch (const aihost::LoadError& e) {
            EXPECT_EQ(std::string(e.what()), again + ": already loaded as " + first);
        }
        // A refused load still leaves a trace line that names the first load's handle.
        EXPECT_EQ(hosttest::lines(trace).back(), "load \"" + again + "\" -> failed: already loaded as " + first);
    }
    // Only the first load counts.
    EXPECT_EQ(app.plugins().size(), 1u);
    const auto r = app.runSession();
    EXPECT_EQ(r.startup, 0);
    EXPECT_TRUE(app.ledger().clean());
    std::filesystem::remove_all(folder);
}
#else
// Without HOST_FIXTURE_MODULE, the test is reported as skipped rather than passing silently.
TEST(LoadModule, ReadsThePropertyListAndRunsASession) {
    GTEST_SKIP() << "tests/CMakeLists.txt builds no fixture module (HOST_FIXTURE_MODULE)";
}
#endif

}  // namespace
