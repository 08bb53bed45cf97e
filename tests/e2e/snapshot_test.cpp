// aihost --snap: one PNG per window the plug-ins show, named after the snap and the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

// Reads the four bytes from `at` as one unsigned big-endian number, the first byte the most
// significant, so bytes 00 00 00 78 give 120; the caller must make sure `at + 4` is within the
// string.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

TEST(Snapshots, EachSnapWritesOnePictureOfEveryWindowThePluginsShow) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    // ZEL_TEST_TMP chooses the base folder, and /tmp is used when it is unset.
    const std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "snapshots";
    // Pictures left by an earlier run would otherwise show up in the listing below.
    std::filesystem::remove_all(dir);
    // The snap "first" comes before `--advance 10` and "second" after it, so one session writes
    // two pictures of the same window at 144 dpi.
    const CommandResult run = runCommand(std::string(AIHOST_EXE) + " --snap first --snapshot-dir " + dir.string() +
                                         " --dpi 144 --advance 10 --snap second --plugin " + WINDOW_MODULE + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;

    std::vector<std::string> names;
    // directory_iterator gives no set order, so the names are sorted before they are compared.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // The owned pop-up is part of its owner's picture, not a picture of its own.
    EXPECT_EQ(names, (std::vector<std::string>{"first-Snap_Test.png", "second-Snap_Test.png"}));

    std::ifstream file(dir / "first-Snap_Test.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // 24 bytes hold the 8-byte signature, the first chunk's length and type, and the width and
    // height at offsets 16 and 20 that are read below.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The width (120) and the height (80) come from the image header chunk.
    EXPECT_EQ(bigEndian(png, 16), 120u);  // the window's size in pixels
    EXPECT_EQ(bigEndian(png, 20), 80u);
}

TEST(Snapshots, APictureThatCannotBeWrittenFailsTheAction) {
    const CommandResult run = runCommand(std::string(AIHOST_EXE) +
                                         " --snapshot-dir /proc/no-such-folder --snap x --plugin " + WINDOW_MODULE +
                                         " 2>&1");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("aihost: cannot write the picture \"/proc/no-such-folder/x-Snap_Test.png\""),
              std::string::npos)
        << run.output;
}
