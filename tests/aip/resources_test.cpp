// Resources of the plug-in file (here the test executable's own, see resources/manifest),
// read through the host's resource filters.
#include <regex>
#include <string>
#include <vector>

#include "aip/BasePlugin.h"
#include "support/fixtures/direct_plugin.h"

namespace {

// Four-character resource types packed into integers. The log messages print them back as text,
// such as "PNGI".
constexpr std::int32_t kPng = 0x504E4749;           // "PNGI"
constexpr std::int32_t kSvg = 0x53564720;           // "SVG "
constexpr std::int32_t kData = 0x44415441;          // "DATA"

class Resources : public DirectPlugin {
protected:
    // make() needs the base fixture's host to be set up first.
    void SetUp() override {
        DirectPlugin::SetUp();
        make();
    }
    void TearDown() override {
        // Every data filter the reads opened must have been closed by the end of each test.
        EXPECT_EQ(host.ledger().count("data filter"), 0) << host.ledger().report();
        DirectPlugin::TearDown();
    }

    // Turns the bytes into a string for comparison; they hold no terminating zero.
    static std::string text(const std::vector<char>& data) { return std::string(data.begin(), data.end()); }
};

TEST_F(Resources, AreFoundByIdAndByName) {
    std::vector<char> data;
    ASSERT_TRUE(plugin->resourceById(kPng, 300, data));
    EXPECT_EQ(text(data), "resource 300 read by id\n");
    ASSERT_TRUE(plugin->resourceByName(kPng, "named_image", data));
    EXPECT_EQ(text(data), "resource read by its name\n");
}

TEST_F(Resources, AnSvgPictureIsAlsoLookedForUnderItsSecondType) {
    std::vector<char> data;
    // The trace shows the lookup under "SVG " refused with 'Rsrc' and the one under "SVG_"
    // succeeding with the same id.
    ASSERT_TRUE(plugin->resourceById(kSvg, 301, data));
    EXPECT_EQ(text(data), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n");
    EXPECT_TRUE(contains(trace.str(), "NewResourceDataFilter(" + aihost::handles::label(self) +
                                          ", \"SVG \", 301, \"\") -> 'Rsrc'"));
    EXPECT_TRUE(contains(trace.str(), "NewResourceDataFilter(" + aihost::handles::label(self) +
                                          ", \"SVG_\", 301, \"\") -> 0"));
}

TEST_F(Resources, AResourceOfOneProbeStepIsReadWholeIntoTwoSteps) {
    std::unique_ptr<char[]> data;
    std::int32_t length = -1;
    // This overload hands back a new buffer and its length, here through the framework's
    // singleton.
    ASSERT_TRUE(zel::aip::BasePlugin::instance()->resourceById(kData, 302, data, length));
    EXPECT_EQ(length, 4096);
    EXPECT_EQ(std::string(data.get(), 8), "line 00 ");
    // The buffer holds one byte more than the length, a terminating zero.
    EXPECT_EQ(data[length], '\0');
    // The position 4096 is the end of the data, 8192 lies past it.
    EXPECT_TRUE(contains(trace.str(), ", 4096) -> 0 4096\n"));
    // The reads past the first 4096 bytes still end with the whole resource, 4096 bytes, and no
    // more.
    EXPECT_TRUE(contains(trace.str(), ", 8192) -> 'PARM'\n"));
    EXPECT_TRUE(std::regex_search(trace.str(), std::regex(R"(ReadDataFilter\(data filter#[0-9]+, 8192\) -> 0 4096\n)")));
}

TEST_F(Resources, AMissingResourceIsLoggedAndLeavesTheBytesAlone) {
    std::vector<char> data{'k', 'e', 'p', 't'};
    // A failed lookup leaves the vector as it was. The log line gives type, id and, after the
    // slash, the name.
    EXPECT_FALSE(plugin->resourceById(kPng, 999, data));
    EXPECT_FALSE(plugin->resourceByName(kSvg, "nowhere", data));
    EXPECT_EQ(text(data), "kept");
    EXPECT_EQ(take(log),
              "Could not load resource data for PNGI 999/\n"
              "Could not load resource data for SVG 0/nowhere\n");
}

TEST_F(Resources, NoTypeNoIdOrNoNameAsksNothingOfTheHost) {
    // Clears earlier trace lines so the final check sees only these four calls.
    take(trace);
    std::vector<char> data;
    EXPECT_FALSE(plugin->resourceById(kPng, 0, data));
    EXPECT_FALSE(plugin->resourceById(0, 300, data));
    EXPECT_FALSE(plugin->resourceByName(kPng, "", data));
    EXPECT_FALSE(plugin->resourceByName(0, "named_image", data));
    EXPECT_EQ(take(trace), "");
}

TEST_F(Resources, WithoutTheFilterSuiteNothingIsRead) {
    // The plug-in is shut down and dropped before the suite is refused, so make() builds a new one
    // that finds no filter suite.
    plugin->shutdown();
    plugin.reset();
    host.refuseSuite("AI Data Filter Suite", 11);
    make();
    std::vector<char> data;
    EXPECT_FALSE(plugin->resourceById(kPng, 300, data));
    EXPECT_TRUE(data.empty());
}

}  // namespace
