// Golden pictures of a running modal dialog with a labelled field and its OK and Cancel
// buttons, and of an alert with three buttons, in the dark and light themes at UI scales 1
// and 2: what a user sees (golden_pixels.h says how they are compared and renewed).
#include <win32/testing_modal.h>

#include <fstream>
#include <iterator>

#include "golden_pixels.h"
#include "pui/picture_resources.h"
#include "support/source_tree.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Alerts.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TextField.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;

using DialogGoldens = widgettest::AtUiScale<widgettest::Widgets>;

// For each golden theme, a fresh dialog is built and run; the handler registered before runModal
// runs inside the blocking run, snapshots the dialog's window while it is shown, then sends Escape
// to end the run.
TEST_P(DialogGoldens, AModalDialogWithAFieldAndButtonsLooksAsTheGoldenPicturesShow) {
    // The goldens depend on the control font's glyphs, so with another font every picture would
    // differ and the test is skipped instead of failing.
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        zel::pui::ModalDialog::ButtonOptions ok;
        ok.shown = true;
        zel::pui::ModalDialog::ButtonOptions cancel;
        cancel.shown = true;
        zel::pui::ModalDialog dialog("Question", zel::aip::Size(240, 80), ok, cancel);
        zel::pui::Label label(zel::aip::Point(12, 16), 60, "Name");
        zel::pui::TextField field(zel::aip::Point(76, 12), 150, "Grüße");
        dialog.addWidget(&label);
        dialog.addWidget(&field);
        win32::testing::Pixels shown;
        // This must be registered before runModal, because runModal does not return until the run
        // ends.
        win32::testing::onModal([&](win32::testing::ModalScope& m) {
            shown = win32::testing::snapshotPixels(m.window());
            m.key(VK_ESCAPE);
        });
        dialog.runModal();
        // The label and field are declared after the dialog, so they are destroyed before it;
        // removing them first leaves the dialog no pointer to a destroyed widget.
        dialog.removeWidget(&field);
        dialog.removeWidget(&label);
        expectLooksLikeGolden(goldenFile("modal-dialog", theme, GetParam()), shown);
    }
    // Both runs have ended, so no modal event may be left over.
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

TEST_P(DialogGoldens, AnAlertWithThreeButtonsLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    // The plug-in's alert icons, as the module carries them.
    zel_test::PictureResources icons;
    // The ids pair each icon file with a theme and a scale: the 200s are light and the 210s dark,
    // at 1x, 1.5x and 2x.
    const std::pair<std::uint16_t, const char*> files[] = {{200, "alert-light@1x.png"},  {201, "alert-light@1.5x.png"},
                                                           {202, "alert-light@2x.png"},  {210, "alert-dark@1x.png"},
                                                           {211, "alert-dark@1.5x.png"}, {212, "alert-dark@2x.png"}};
    for (const auto& [id, file] : files) {
        // Binary mode reads each file's bytes unchanged, and the iterators read it to its end.
        std::ifstream in(testsupport::sourceTree() / "resources/alert-icons" / file, std::ios::binary);
        icons.addBytes(id, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // Installed once, after all six icons are added, and before any alert is run.
    icons.install();
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        win32::testing::Pixels shown;
        win32::testing::onModal([&](win32::testing::ModalScope& m) {
            shown = win32::testing::snapshotPixels(m.window());
            m.key(VK_ESCAPE);
        });
        // The alert blocks like runModal, so the handler registered just above takes the snapshot
        // and ends it with Escape.
        zel::pui::alerts::runAlertDialog(
            "The preset \"Tags\" has changed since it was loaded. Save the changes before the panel closes, or "
            "leave the preset as it was?",
            "Save", nullptr, "Cancel", nullptr, "Don't save", nullptr);
        expectLooksLikeGolden(goldenFile("alert", theme, GetParam()), shown);
    }
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

// Runs each test once per scale in kGoldenScales; GetParam passes that scale to goldenFile, and
// scaleName names each instance.
INSTANTIATE_TEST_SUITE_P(Scales, DialogGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace
