#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

// One session of the widgets-walk module with its debugger output on standard error; the
// panel actions run after the exercise, while the module's panel is there.
CommandResult walkSession(const std::string& actions) {
    return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --plugin " + WIDGETS_MODULE +
                      " --exercise " + actions + " 2>&1");
}

// The pixels of a picture's area below `top` that are not `rgb`, out of every pixel there.
double shareNotOfColour(const std::filesystem::path& png, int top, std::uint32_t rgb) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(png.c_str()), &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return -1;
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    std::int64_t other = 0;
    for (int y = top; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        other += std::count_if(row, row + width, [rgb](std::uint32_t pixel) { return (pixel & 0xffffff) != rgb; });
    }
    return height > top ? static_cast<double>(other) / (static_cast<double>(width) * (height - top)) : 0;
}

void expectLines(const CommandResult& run, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

}  // namespace

// The walk reads back what it set through the handles, the size it asked for arrives
// clamped when the host's loop runs, and the module leaves nothing behind.
TEST(WidgetsWalk, TheWalkReadsBackWhatItSetAndTheModuleLeavesNothingBehind) {
    const CommandResult run = walkSession("");
    ASSERT_EQ(run.status, 0) << run.output;
    expectLines(run, {
                         "widgets: panel widgets placed 15 of 15\n",
                         "widgets: panel made 1 flyout attached 1\n",
                         "widgets: brightness changed\n",
                         "widgets: panel shown 1\n",
                         "widgets: panel visible 1 size 340 x 330\n",
                         "widgets: panel size asked 340 x 330\n",
                         "widgets: flyout entries 5 checked grid 1 snap 1\n",
                         "widgets: flyout removed 1 \"extra\"\n",
                         "widgets: menu placed 1 pushed 1 chose 1 current 2 \"Large\" changes 1\n",
                         "widgets: check boxes placed 1 first 0 second 0 clicks 1\n",
                         "widgets: radios placed 1 in group 3 states 100 clicks 1\n",
                         "widgets: radio group after removal 2 contains centre 0\n",
                         "widgets: button placed 1 clicks 1\n",
                         "widgets: dialog shown 1 title \"Widget Walk\"\n",
                         "widgets: dialog destroyed visible 0\n",
                         // 600 x 900 asked: the maximum.
                         "widgets: panel resized 480 x 400\n",
                         "widgets: panel destroyed\n",
                         "ledger: clean\n",
                     });
}

// The user's actions on the panel reach the module's callbacks: a drag to a new size (which
// stops at the minimum), the flyout opened and an item chosen (a separator chooses
// nothing), hiding, brightness.
TEST(WidgetsWalk, TheUsersPanelActionsReachTheModule) {
    const CommandResult run =
        walkSession("--resize-panel Widgets=150x90 --choose-flyout Widgets=3 --choose-flyout Widgets=1 "
                    "--hide-panel Widgets --set-brightness light");
    ASSERT_EQ(run.status, 0) << run.output;
    expectLines(run, {
                         "widgets: panel resized 160 x 100\n",
                         "widgets: flyout opening\nwidgets: flyout chose 2 \"snap\" checked 1\n",
                         "widgets: flyout chose 0 \"grid\" checked 1\n",
                         "widgets: panel hidden 0\n",
                         "ledger: clean\n",
                     });
    const std::size_t hidden = run.output.find("widgets: panel hidden 0\n");
    EXPECT_NE(run.output.find("widgets: brightness changed\n", hidden), std::string::npos) << run.output;
}

// The walk leaves the panel, grown to its maximum, and the dialog on the screen until the
// user closes the dialog or the session ends, so a snap after it pictures both, the panel
// with its widgets on it rather than bare.
TEST(WidgetsWalk, ASnapAfterTheWalkShowsThePanelsWidgetsAndTheOpenDialog) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "widgets_snap";
    std::filesystem::remove_all(dir);
    const CommandResult run = walkSession("--snapshot-dir " + dir.string() + " --snap walked");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"walked-Widget Walk.png", "walked-Widgets.png"}));
    // Below the title bar (30 pixels at scale 1), on the medium-dark panel colour.
    EXPECT_GT(shareNotOfColour(dir / "walked-Widgets.png", 30, 0x535353), 0.1);
}
