// What a user sees of the advanced views: aihost sessions of the views module, one showing
// every view dark and then light with the pop-ups, the colour picker, a drag of colour text
// and the column view's editing, one running the modal pop-up inside the module's modal
// dialog. The module's notes tell what reached its callbacks; golden pictures (golden_pixels.h
// says how they are compared and renewed) show the "Views" panel and the screen with the
// pop-up, dark and light.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pui/widgets/golden_pixels.h"
#include "run_command.h"

namespace {

std::filesystem::path snapshotFolder(const std::string& name) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// One session of the views module with its notes on standard error, pictures into `dir`. Its
// settings folder is its own, so no UI scale another session stored sizes its pictures.
CommandResult viewsSession(const std::filesystem::path& dir, const std::string& actions) {
    return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --snapshot-dir '" + dir.string() +
                      "' --settings-folder '" + (dir / "settings").string() + "' --plugin " + VIEWS_MODULE + " " +
                      actions + " 2>&1");
}

// The texts must come in this order, others may stand between them.
void expectLinesInOrder(const CommandResult& run, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = run.output.find(line, from);
        EXPECT_NE(at, std::string::npos) << "missing after the previous line: " << line << "\n" << run.output;
        if (at != std::string::npos) from = at + line.size();
    }
}

void expectLooksLikeGolden(const std::filesystem::path& snap, const std::string& golden, const std::string& theme,
                           double scale = 1.0) {
    win32::testing::Pixels shown;
    ASSERT_TRUE(widgettest::readPng(snap, shown)) << snap;
    widgettest::expectLooksLikeGolden(widgettest::goldenFile(golden, theme, scale), shown);
}

// The first session: the panel dark; the label's pop-up, closed by a click elsewhere; the
// well's picker answered with a blue; the well's colour dragged onto the custom widget; the
// panel light with its pop-up and a click on the copied "Snap" check box; then a row of the
// column view renamed in place and the first row dragged after the third. A label refuses to
// open its pop-up again within 0.2 s of its closing (50 ms after the click elsewhere), and the
// clock stands still unless told, so 300 ms pass after each click elsewhere. The rows lie
// under a header of 15 points, 14 points each, in the control font of the golden pictures.
const char* const kEveryView =
    "--brightness dark --show-panel Views --snap dark "
    "--click 'Views/#1@4,6' --snap-screen dark-popup "
    "--click-nowhere --advance 300 "
    "--click 'Views/#2@12,12' --dialog 'type:RGB(40,120,220)' --dialog ok --snap dark-picked "
    "--drag 'Views/#2@12,4->Views/#3@60,16' "
    "--set-brightness light --snap light "
    "--click 'Views/#1@4,6' --snap-screen light-popup "
    "--click 'popup/#1@6,6' --snap-screen light-popup-clicked "
    "--click-nowhere --advance 300 "
    "--double-click 'Views/#6@40,36' --type-focus Renamed --key enter "
    "--drag 'Views/#6@40,20->Views/#6@40,58' --snap light-edited";

TEST(ViewsWalk, OneSessionShowsEveryViewDarkThenLightAndTheirEventsReachTheModule) {
    const std::filesystem::path dir = snapshotFolder("views_walk");
    const CommandResult run = viewsSession(dir, kEveryView);
    ASSERT_EQ(run.status, 0) << run.output;
    expectLinesInOrder(run, {
                                "views: swatches widgets placed 9 of 9",
                                "views: more widgets placed 2 of 2",
                                "views: views widgets placed 7 of 7",
                                "views: views shown 1 rows 5",
                                "views: tool added 1",
                                "views: label \"Swatches\xe2\x80\xa6\" clicked",
                                "views: colour well RGB(40,120,220)",
                                "views: custom widget dropped \"RGB(40,120,220)\"",
                                "views: brightness changed",
                                "views: swatches snap 1",
                                "views: column view edited logo column 0 \"Renamed\"",
                                "views: column view reordered poster after palette",
                                "views: views destroyed",
                            });
    // Standard output, after the notes of standard error.
    expectLinesInOrder(run, {"picked color \"RGB(40,120,220)\"\nledger: clean\n"});
    for (const char* picture : {"modal-1-Color Picker.png", "dark-picked-Views.png", "light-edited-Views.png",
                                "light-popup-clicked-screen.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / picture)) << picture;
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const char* theme : {"dark", "light"}) {
        expectLooksLikeGolden(dir / (std::string(theme) + "-Views.png"), "views-panel", theme);
        expectLooksLikeGolden(dir / (std::string(theme) + "-popup-screen.png"), "views-popup-screen", theme);
    }
}

// At UI scale 2 the panel and the pop-up below its label are the same pictures, twice as large.
TEST(ViewsWalk, AtScaleTwoThePanelAndItsPopupAreDrawnTwiceAsLarge) {
    const std::filesystem::path dir = snapshotFolder("views_walk_scale2");
    const CommandResult run = viewsSession(dir,
                                           "--ui-scale 2 --brightness dark --show-panel Views --snap dark "
                                           "--click 'Views/#1@4,6' --snap-screen dark-popup "
                                           "--click-nowhere --advance 300 --set-brightness light --snap light "
                                           "--click 'Views/#1@4,6' --snap-screen light-popup");
    ASSERT_EQ(run.status, 0) << run.output;
    expectLinesInOrder(run, {"ledger: clean\n"});
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const char* theme : {"dark", "light"}) {
        expectLooksLikeGolden(dir / (std::string(theme) + "-Views.png"), "views-panel", theme, 2.0);
        expectLooksLikeGolden(dir / (std::string(theme) + "-popup-screen.png"), "views-popup-screen", theme, 2.0);
    }
}

// A label in a modal dialog opens its pop-up modally: the pop-up runs its own loop inside the
// dialog's, Escape ends it, and OK then ends the dialog.
TEST(ViewsWalk, TheDialogsPopupRunsModallyInsideTheDialog) {
    const std::filesystem::path dir = snapshotFolder("views_modal");
    const CommandResult run = viewsSession(dir,
                                           "--menu 'Help Menu Views Dialog' --dialog 'click:Swatches\xe2\x80\xa6' "
                                           "--dialog advance:100 --dialog cancel --dialog ok");
    ASSERT_EQ(run.status, 0) << run.output;
    expectLinesInOrder(run, {"views: dialog widgets placed 2 of 2", "views: dialog ok", "views: dialog ended 1"});
    expectLinesInOrder(run, {"ledger: clean\n"});
    for (const char* picture : {"modal-1-Views Dialog.png", "modal-2-untitled.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / picture)) << picture;
}

}  // namespace
