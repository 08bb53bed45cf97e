// "SP Plug-ins Suite" 6 and "SP Access Suite" 3, plug-in handles, loading errors,
// handles and the property list format.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/handles.h>
#include <aihost/property_list.h>

#include "test_support.h"

using aihost::Application;

namespace {

// Fixture for the plug-in tests. Each test gets a fresh Application that records its calls in
// `trace`, one plug-in attached under a name and a module path, and the Plug-ins suite (version 6)
// and the Access suite (version 3) acquired through the basic suite.
class PluginsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Plaqet", "/opt/plugins/Plaqet.aip");
        const void* table = nullptr;
        // ASSERT inside SetUp ends the test when a suite cannot be acquired, so no test body runs
        // with a null table.
        ASSERT_EQ(app.basicSuite()->AcquireSuite(kSPPluginsSuite, 6, &table), 0);
        plugins = static_cast<const SPPluginsSuite*>(table);
        ASSERT_EQ(app.basicSuite()->AcquireSuite(kSPAccessSuite, 3, &table), 0);
        access = static_cast<const SPAccessSuite*>(table);
    }
    // Releases each suite SetUp acquired, with the same name and version.
    void TearDown() override {
        app.basicSuite()->ReleaseSuite(kSPPluginsSuite, 6);
        app.basicSuite()->ReleaseSuite(kSPAccessSuite, 3);
    }

    // Declared before `app` because members are built in declaration order and `app` takes this
    // stream's address.
    std::ostringstream trace;
    Application app{aihost::Settings{}, &trace};
    SPPluginRef plugin = nullptr;
    const SPPluginsSuite* plugins = nullptr;
    const SPAccessSuite* access = nullptr;
};

// A name handed out by GetPluginName must stay readable after a rename: `name` is checked again
// after SetPluginName. A null name or a null output pointer is rejected with kSPBadParameterError.
TEST_F(PluginsTest, NameGetterAndSetter) {
    const char* name = nullptr;
    ASSERT_EQ(plugins->GetPluginName(plugin, &name), 0);
    EXPECT_STREQ(name, "Plaqet");
    ASSERT_EQ(plugins->SetPluginName(plugin, "Renamed"), 0);
    const char* renamed = nullptr;
    ASSERT_EQ(plugins->GetPluginName(plugin, &renamed), 0);
    EXPECT_STREQ(renamed, "Renamed");
    EXPECT_STREQ(name, "Plaqet");  // the text handed out earlier stays valid
    EXPECT_EQ(app.plugin(plugin)->name, "Renamed");
    EXPECT_EQ(plugins->SetPluginName(plugin, nullptr), kSPBadParameterError);
    EXPECT_EQ(plugins->GetPluginName(plugin, nullptr), kSPBadParameterError);
    // label turns the handle into the text the trace uses for it. What SetUp records comes first,
    // so the test's own calls start at trace index 3.
    const std::string p = aihost::handles::label(plugin);
    const auto l = hosttest::lines(trace);
    // Trace lines read "call <suite>.<function>(<arguments>) -> <result>", and a returned string
    // follows the result in quotes.
    EXPECT_EQ(l[3], "call SP Plug-ins Suite.GetPluginName(" + p + ") -> 0 \"Plaqet\"");
    EXPECT_EQ(l[4], "call SP Plug-ins Suite.SetPluginName(" + p + ", \"Renamed\") -> 0");
}

// The file spec is the path given to attachPlugin. A plug-in attached without a path reports the
// running executable, which this test reads from /proc/self/exe.
TEST_F(PluginsTest, FileSpecIsTheModulePath) {
    SPPlatformFileSpec spec{};
    ASSERT_EQ(plugins->GetPluginFileSpec(plugin, &spec), 0);
    EXPECT_STREQ(spec.path, "/opt/plugins/Plaqet.aip");
    EXPECT_EQ(plugins->GetPluginFileSpec(plugin, nullptr), kSPBadParameterError);

    SPPluginRef here = app.attachPlugin(&hosttest::HostTestPluginMain, "Here");
    SPPlatformFileSpec own{};
    ASSERT_EQ(plugins->GetPluginFileSpec(here, &own), 0);
    EXPECT_EQ(std::filesystem::path(own.path), std::filesystem::read_symlink("/proc/self/exe"));
}

TEST_F(PluginsTest, UnknownPluginHandles) {
    const char* name = nullptr;
    EXPECT_EQ(plugins->GetPluginName(nullptr, &name), kSPBadParameterError);
    // A non-null pointer that no table handed out must be rejected by lookup rather than
    // dereferenced.
    EXPECT_EQ(plugins->GetPluginName(reinterpret_cast<SPPluginRef>(0x10), &name), kSPBadParameterError);
    SPPlatformFileSpec spec{};
    EXPECT_EQ(plugins->GetPluginFileSpec(nullptr, &spec), kSPBadParameterError);
    // A failed call leaves its output pointer as it was.
    EXPECT_EQ(name, nullptr);
}

// Each AcquirePlugin makes a new access reference and a ledger entry of kind "access" whose detail
// is the plug-in's label. ReleasePlugin removes that entry, and releasing the same reference a
// second time fails.
TEST_F(PluginsTest, AccessReferencesAreCounted) {
    SPAccessRef a = nullptr, b = nullptr;
    ASSERT_EQ(access->AcquirePlugin(plugin, &a), 0);
    ASSERT_EQ(access->AcquirePlugin(plugin, &b), 0);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);  // a fresh reference every time
    EXPECT_EQ(app.ledger().count("access"), 2);
    EXPECT_EQ(app.ledger().count("access", aihost::handles::label(a)), 1);
    // Both entries name the same plug-in, so checking the first entry is enough.
    const auto entries = app.ledger().outstanding("access");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].detail, aihost::handles::label(plugin));

    EXPECT_EQ(access->ReleasePlugin(a), 0);
    EXPECT_EQ(access->ReleasePlugin(a), kSPBadParameterError);  // dead
    EXPECT_EQ(app.ledger().count("access"), 1);
    EXPECT_EQ(access->ReleasePlugin(b), 0);
    EXPECT_EQ(app.ledger().count("access"), 0);
}

TEST_F(PluginsTest, AccessErrors) {
    SPAccessRef a = nullptr;
    EXPECT_EQ(access->AcquirePlugin(nullptr, &a), kSPBadParameterError);
    EXPECT_EQ(access->AcquirePlugin(plugin, nullptr), kSPBadParameterError);
    EXPECT_EQ(access->ReleasePlugin(nullptr), kSPBadParameterError);
    // Handle tables are separated by kind, so a live plug-in handle passed as an access reference
    // is rejected.
    EXPECT_EQ(access->ReleasePlugin(reinterpret_cast<SPAccessRef>(plugin)), kSPBadParameterError);  // wrong kind
    EXPECT_EQ(app.ledger().count("access"), 0);
    // failFunction makes the named suite function return the given code. The output must stay null
    // and no reference may be made.
    app.failFunction(kSPAccessSuite, "AcquirePlugin", 99);
    EXPECT_EQ(access->AcquirePlugin(plugin, &a), 99);
    EXPECT_EQ(a, nullptr);
}

// Each attach gives a distinct handle, and plugins() lists them in attach order. plugin() returns
// null for an unknown handle instead of throwing.
TEST_F(PluginsTest, PluginHandlesAreDistinctAndListedInLoadOrder) {
    SPPluginRef second = app.attachPlugin(&hosttest::HostTestPluginMain, "Second");
    EXPECT_NE(second, plugin);
    EXPECT_THAT(app.plugins(), ::testing::ElementsAre(plugin, second));
    EXPECT_EQ(app.plugin(second)->properties.at("entry"), "PluginMain");
    EXPECT_EQ(app.plugin(nullptr), nullptr);
}

// A missing module throws LoadError, leaves the plug-in list empty and writes a "load ... ->
// failed" line as the first trace line.
TEST(LoadPlugin, MissingFileIsALoadError) {
    std::ostringstream trace;
    Application app(aihost::Settings{}, &trace);
    EXPECT_THROW(app.loadPlugin("/nonexistent/Plaqet.aip"), aihost::LoadError);
    EXPECT_TRUE(app.plugins().empty());
    EXPECT_EQ(hosttest::lines(trace).at(0), "load \"/nonexistent/Plaqet.aip\" -> failed: no such file");
}

TEST(LoadPlugin, AFileThatIsNoModuleIsALoadError) {
    // The folder comes from ZEL_TEST_TMP when it is set, otherwise from the system temporary
    // directory.
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const auto path = dir / "not-a-module.aip";
    std::ofstream(path) << "plain text\n";
    Application app;
    EXPECT_THROW(app.loadPlugin(path.string()), aihost::LoadError);
    EXPECT_TRUE(app.plugins().empty());
}

// A host-side send to a null plug-in throws std::invalid_argument rather than returning an SP
// error code.
TEST(LoadPlugin, SendToAnUnknownPluginIsAHostMisuse) {
    Application app;
    SPMessageData record{};
    EXPECT_THROW(app.send(nullptr, kSPInterfaceCaller, kSPInterfaceStartupSelector, &record), std::invalid_argument);
}

// A HandleTable hands out handles that are not reused after remove. find answers only for live
// handles from its own table. label gives "null" for null, "ptr" for an unknown pointer, and
// "<table name>#..." for a table's own handles.
TEST(Handles, NeverReusedAndTyped) {
    aihost::HandleTable<int> a("test-a");
    aihost::HandleTable<int> b("test-b");
    void* h1 = a.add(1);
    void* h2 = a.add(2);
    EXPECT_NE(h1, h2);
    EXPECT_TRUE(a.remove(h1));
    EXPECT_FALSE(a.remove(h1));
    void* h3 = a.add(3);
    EXPECT_NE(h3, h1);
    EXPECT_EQ(a.find(h1), nullptr);
    ASSERT_NE(a.find(h3), nullptr);
    EXPECT_EQ(*a.find(h3), 3);
    EXPECT_EQ(b.find(h3), nullptr);  // another kind
    void* bh = b.add(4);
    EXPECT_EQ(a.find(bh), nullptr);
    EXPECT_EQ(a.find(nullptr), nullptr);
    int local = 0;
    EXPECT_EQ(a.find(&local), nullptr);
    EXPECT_EQ(aihost::handles::label(nullptr), "null");
    EXPECT_EQ(aihost::handles::label(&local), "ptr");
    // rfind(prefix, 0) == 0 tests whether the label starts with the prefix.
    EXPECT_EQ(aihost::handles::label(h1).rfind("test-a#", 0), 0u);
    // Never a usable address: the marker sits in the top bits.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h3) >> 48, 0xA15Eu);
}

// The parser takes LF or CRLF line ends and skips blank lines and '#' comment lines. It trims
// spaces around keys and values and splits only at the first '=', so a value may hold further '='
// and may be empty.
TEST(PropertyList, ParsesKeyValueLines) {
    const auto p = aihost::parsePropertyList(
        "\xEF\xBB\xBF# Plaqet's property list\r\n"
        "name=Plaqet\r\n"
        "\n"
        "  entry = PluginMain  \n"
        "kind=SPEA\n"
        "empty=\n"
        "url=http://example.invalid/a=b");
    EXPECT_EQ(p.at("name"), "Plaqet");
    EXPECT_EQ(p.at("entry"), "PluginMain");
    EXPECT_EQ(p.at("kind"), "SPEA");
    EXPECT_EQ(p.at("empty"), "");
    EXPECT_EQ(p.at("url"), "http://example.invalid/a=b");
    // The comment and blank lines add no keys, so five keys remain.
    EXPECT_EQ(p.size(), 5u);
    // The text ends at the first NUL byte.
    EXPECT_EQ(aihost::parsePropertyList(std::string("name=A\n\0junk", 12)).size(), 1u);
}

// Rejected: a line without '=', an empty key, a key holding a space, and a repeated key.
TEST(PropertyList, RejectsMalformedText) {
    EXPECT_THROW(aihost::parsePropertyList("name=A\nnonsense\n"), aihost::PropertyListError);
    EXPECT_THROW(aihost::parsePropertyList("=value\n"), aihost::PropertyListError);
    EXPECT_THROW(aihost::parsePropertyList("na me=A\n"), aihost::PropertyListError);
    EXPECT_THROW(aihost::parsePropertyList("name=A\nname=B\n"), aihost::PropertyListError);
    try {
        aihost::parsePropertyList("name=A\n\nbad\n");
        FAIL();
    } catch (const aihost::PropertyListError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("line 3"));
    }
}

}  // namespace
