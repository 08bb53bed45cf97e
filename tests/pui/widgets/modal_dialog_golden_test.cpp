// Golden pictures of a running modal dialog with its OK and Cancel buttons, in the dark
// and light themes: what a user sees (golden_pixels.h says how they are compared and
// renewed).
#include <win32/testing_modal.h>

#include "golden_pixels.h"
#include "support/source_tree.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::Widgets;

TEST_F(Widgets, AModalDialogWithButtonsLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const std::filesystem::path folder = testsupport::sourceTree() / "tests/pui/widgets/golden";
    const std::pair<aihost::UIBrightness, const char*> themes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                  {aihost::UIBrightness::Light, "light"}};
    for (const auto& [brightness, theme] : themes) {
        host.settings().brightness = brightness;
        zel::pui::ModalDialog::ButtonOptions ok;
        ok.shown = true;
        zel::pui::ModalDialog::ButtonOptions cancel;
        cancel.shown = true;
        zel::pui::ModalDialog dialog("Question", zel::aip::Size(240, 80), ok, cancel);
        win32::testing::Pixels shown;
        win32::testing::onModal([&](win32::testing::ModalScope& m) {
            shown = win32::testing::snapshotPixels(m.window());
            m.key(VK_ESCAPE);
        });
        dialog.runModal();
        expectLooksLikeGolden(folder / (std::string("modal-dialog-") + theme + ".argb"), shown);
    }
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

}  // namespace
