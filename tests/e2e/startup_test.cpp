// What starting the host and the plug-in maps: the HTTP engine and the SVG renderer, with
// libcurl and librsvg and their trees of dependencies, are loaded only at their first use,
// and so is the drawing library with cairo and fontconfig and theirs.
#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

namespace {

constexpr const char* kLoadedAtFirstUse[] = {
    "libwin32_http", "libcurl", "libssl", "libwin32_svg", "librsvg", "libglib",
    "libwin32_draw", "libcairo", "libfontconfig", "libfreetype", "libX11",
};

}  // namespace

TEST(StartUp, NeitherTheToolNorThePluginLinksTheLibrariesLoadedAtFirstUse) {
    for (const char* program : {AIHOST_EXE, PLAQET_MODULE}) {
        const CommandResult ldd = runCommand(std::string("ldd ") + program);
        ASSERT_EQ(ldd.status, 0) << ldd.output;
        ASSERT_NE(ldd.output.find("libwin32.so"), std::string::npos) << ldd.output;
        for (const char* library : kLoadedAtFirstUse)
            EXPECT_EQ(ldd.output.find(library), std::string::npos) << program << " maps " << library;
    }
}

// A run that draws nothing and makes no window loads none of them while it runs either.
TEST(StartUp, TheToolsHelpLoadsNoLibraryAtFirstUse) {
    const CommandResult run = runCommand(std::string("LD_DEBUG=libs ") + AIHOST_EXE + " --help 2>&1 >/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(run.output.find("libwin32.so"), std::string::npos) << run.output;
    for (const char* library : kLoadedAtFirstUse)
        EXPECT_EQ(run.output.find(library), std::string::npos) << "aihost --help loads " << library;
}
