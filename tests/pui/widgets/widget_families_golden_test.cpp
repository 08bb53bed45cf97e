// Golden pictures of the widget families that have no picture of their own elsewhere: popup
// menus and combo boxes, labels with a titled box of check boxes and a divider, text fields
// and views, and a flat list, in the dark and light themes at UI scales 1 and 2
// (golden_pixels.h says how they are compared and renewed).
#include <functional>
#include <memory>
#include <vector>

#include "golden_pixels.h"
#include "tree_view_fixture.h"
#include "zel_pui/Sources/widgets/Box.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/EntryData.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using zel::aip::Point;
using zel::aip::Rect;

class FamilyGoldens : public widgettest::AtUiScale<widgettest::TreeViews> {
protected:
    void TearDown() override {
        removeAll();
        widgettest::TreeViews::TearDown();
    }

    void place(zel::pui::Widget* widget) {
        placed_.emplace_back(widget);
        window->addWidget(widget);
    }

    // What the content view shows of an area given in points.
    win32::testing::Pixels shownArea(const Rect& points) {
        win32::testing::repaint(view());
        const win32::testing::Pixels whole = win32::testing::snapshotPixels(view());
        const double scale = GetParam();
        const int left = int(points.origin.x * scale), top = int(points.origin.y * scale);
        win32::testing::Pixels area{int(points.size.width * scale), int(points.size.height * scale), {}};
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x) area.argb.push_back(whole.at(left + x, top + y));
        return area;
    }

    // Takes the placed widgets out of the view, newest first.
    void removeAll() {
        for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) window->removeWidget(it->get());
        placed_.clear();
    }

    // In each theme: places the widgets, compares the area (in points) with the golden
    // picture of that name, and takes them out again.
    void expectAreaLooksAsGolden(const std::string& name, const Rect& area, const std::function<void()>& placeWidgets) {
        if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
        for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
            host.settings().brightness = brightness;
            placeWidgets();
            expectLooksLikeGolden(goldenFile(name, theme, GetParam()), shownArea(area));
            removeAll();
        }
    }

    static zel::pui::EntryRecords entries() {
        zel::pui::EntryRecords records;
        for (const char* value : {"Document name", "Path", "Author"})
            records.pushBack(new zel::pui::EntryData<void*>(value, value, false, true));
        return records;
    }

    std::vector<std::unique_ptr<zel::pui::Widget>> placed_;
};

TEST_P(FamilyGoldens, PopupMenusAndComboBoxesLookAsTheGoldenPicturesShow) {
    expectAreaLooksAsGolden("choices", Rect(0, 0, 170, 70), [this] {
        place(new zel::pui::PopupMenu(Point(10, 10), 140, entries(), 0));
        place(new zel::pui::ComboBox(Point(10, 40), 140, entries(), 1));
    });
}

TEST_P(FamilyGoldens, LabelsAndABoxOfCheckBoxesLookAsTheGoldenPicturesShow) {
    expectAreaLooksAsGolden("labels-and-boxes", Rect(0, 0, 180, 120), [this] {
        place(new zel::pui::Label(Point(10, 10), 150, "Tags of the document"));
        place(new zel::pui::Box(Rect(10, 30, 160, 70), "Update"));
        place(new zel::pui::Checkbox(Point(20, 50), 140, "On save", 1));
        place(new zel::pui::Checkbox(Point(20, 72), 140, "On print", 0));
        place(new zel::pui::Box(Point(10, 110), 160, true));
    });
}

TEST_P(FamilyGoldens, TextFieldsAndViewsLookAsTheGoldenPicturesShow) {
    expectAreaLooksAsGolden("text-entries", Rect(0, 0, 180, 100), [this] {
        place(new zel::pui::TextField(Point(10, 10), 160, "Grüße"));
        place(new zel::pui::TextView(Rect(10, 40, 160, 50), "First line\nSecond line\nThird line", 1));
    });
}

TEST_P(FamilyGoldens, AFlatListLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        TreeViews::place({widgettest::node("Alpha"), widgettest::node("Beta"), widgettest::node("Gamma")},
                         Rect(10, 10, 160, 60));
        ASSERT_TRUE(treeView->setSelectedIDPath({"Beta"}));
        win32::testing::repaint(tree());
        expectLooksLikeGolden(goldenFile("list", theme, GetParam()), win32::testing::snapshotPixels(tree()));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FamilyGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace
