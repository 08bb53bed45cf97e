// What starting the host and the plug-in maps: the HTTP engine and the SVG renderer, with
// libcurl and librsvg and their trees of dependencies, are loaded only at their first use.
#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

TEST(StartUp, NeitherTheToolNorThePluginMapsTheHttpOrSvgLibraries) {
    for (const char* program : {AIHOST_EXE, PLAQET_MODULE}) {
        const CommandResult ldd = runCommand(std::string("ldd ") + program);
        ASSERT_EQ(ldd.status, 0) << ldd.output;
        ASSERT_NE(ldd.output.find("libwin32.so"), std::string::npos) << ldd.output;
        for (const char* library : {"libwin32_http", "libcurl", "libssl", "libwin32_svg", "librsvg", "libglib"})
            EXPECT_EQ(ldd.output.find(library), std::string::npos) << program << " maps " << library;
    }
}
