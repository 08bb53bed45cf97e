// The platform text view: line ends in every form become CR LF in the control and LF out
// of it, a read-only view, typed keys and Enter with their last key, Tab and Control+A,
// and the loss of the focus committing.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace {

using widgettest::Calls;
using zel::aip::Rect;
using zel::pui::TextView;

// Keeps ownership of every view it makes and records each value-changing and value-changed report
// as the view's lastKey at that moment, so tests can check which key fired which report.
class TextViews : public widgettest::Widgets {
protected:
    // Each view that is still placed is taken out of the window before views_ destroys it. A view
    // whose window() is null is not placed, so removeWidget is skipped for it. All of this happens
    // before the base fixture's teardown runs.
    void TearDown() override {
        for (auto& view : views_) {
            if (view->window() != nullptr) window->removeWidget(view.get());
        }
        views_.clear();
        widgettest::Widgets::TearDown();
    }

    // Makes a 150 by 60 view at (10,10), owned by views_, with both callbacks hooked, and places
    // it in the window. editable defaults to 1, and 0 gives the read-only case.
    TextView* view(const std::string& text, std::int32_t editable = 1) {
        auto* made = new TextView(Rect(10, 10, 150, 60), text, editable);
        views_.emplace_back(made);
        // The lambdas capture the raw pointer, which stays valid because views_ owns the view
        // until TearDown.
        made->setValueChangingCallback(new Calls([this, made] { changing.push_back(made->lastKey()); }));
        made->setValueChangedCallback(new Calls([this, made] { changed.push_back(made->lastKey()); }));
        window->addWidget(made);
        return made;
    }

    // The native handle of the view's platform window, used to read the text and styles the
    // control really holds.
    static HWND control(const TextView* view) { return view->platformWindow()->GetSafeHwnd(); }

    std::vector<std::string> changing, changed;

private:
    std::vector<std::unique_ptr<TextView>> views_;
};

// Each case is set by code and checked three ways: the control text with every lone CR, lone LF
// and CR LF as CR LF, text() with LF only, and a view never placed. For example "\r\n\r\r\n" is CR
// LF, a lone CR, then CR LF: three line ends, so "\n\n\n". The third case checks that non-ASCII
// text survives the conversion.
TEST_F(TextViews, AnyLineEndIsCrLfInTheControlAndLfOutOfIt) {
    const struct Case {
        std::string given, control, client;
    } cases[] = {
        {"one\rtwo\nthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour", "one\ntwo\nthree\nfour"},
        {"\r\n\r\r\n", "\r\n\r\n\r\n", "\n\n\n"},
        {"Grüße😀\nzwei", "Grüße😀\r\nzwei", "Grüße😀\nzwei"},
    };
    for (const Case& c : cases) {
        TextView* box = view("");
        box->setText(c.given);
        EXPECT_EQ(win32::testing::windowText(control(box)), c.control) << c.given;
        EXPECT_EQ(box->text(), c.client) << c.given;
        // Never added to the window, so this checks the conversion before the view is placed.
        TextView unplaced(Rect(0, 0, 50, 50), c.given, 1);
        EXPECT_EQ(unplaced.text(), c.client) << "before it is placed too";
    }
    EXPECT_TRUE(changing.empty() && changed.empty()) << "texts set by code fire nothing";
}

// ES_READONLY must be set only when editable is 0, while ES_MULTILINE is set for both values.
TEST_F(TextViews, AReadOnlyViewGetsAReadOnlyControl) {
    for (std::int32_t editable : {0, 1}) {
        TextView* box = view("fixed", editable);
        EXPECT_EQ(box->editable(), editable);
        EXPECT_EQ((GetWindowLongW(control(box), GWL_STYLE) & ES_READONLY) != 0, editable == 0);
        EXPECT_NE(GetWindowLongW(control(box), GWL_STYLE) & ES_MULTILINE, 0);
    }
}

// setSelection(2, 0) puts the caret after "ab" with nothing selected, so typing "\nc" appends a
// line break and c. Each key gives one changing report carrying that key, and lastKey reads empty
// once typing is over.
TEST_F(TextViews, EnterInsertsALineBreakAndReportsItsKey) {
    TextView* box = view("ab");
    box->setSelection(2, 0);
    win32::testing::typeText("\nc");
    EXPECT_EQ(box->text(), "ab\nc");
    EXPECT_EQ(changing, (std::vector<std::string>{"\n", "c"}));
    EXPECT_EQ(box->lastKey(), "");
}

// The second view gives Tab somewhere else to send the focus, yet the focus and the text must
// stay. Control+A then selects 8 units for "one\ntwo" because the control holds "one\r\ntwo": 3 +
// 2 + 3.
TEST_F(TextViews, TabInsertsNothingAndKeepsTheFocusWhileControlASelectsAll) {
    TextView* box = view("one\ntwo");
    view("other");
    box->setSelection(0, 0);
    win32::testing::pressKey(VK_TAB);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "one\ntwo");
    win32::testing::pressKey('A', win32::testing::Control);
    std::int32_t start = -1, length = -1;
    ASSERT_TRUE(box->selection(start, length));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 8) << "the control counts the line end as two";
}

// Moving the focus from box to other must give exactly one changed report.
TEST_F(TextViews, LosingTheFocusCommits) {
    TextView* box = view("text");
    TextView* other = view("other");
    box->focus();
    other->focus();
    EXPECT_EQ(changed.size(), 1u);
    std::int32_t start = 0, length = 0;
    EXPECT_FALSE(box->selection(start, length)) << "no selection without the focus";
}

// The client area is inset 3 points each side from the stored frame (its height with the
// 2-point adjustment) at the window's scale s: the screen's DPI or the host's UI scale.
struct InsetCase {
    // Screen DPI the fixture reports for this case.
    int dpi;
    double hostScale;
    LONG placed;   // a frame 50 points high: round(52 s) - round(6 s)
    LONG resized;  // then 60: round(62 s) - round(6 s)
};

// Overrides the fixture's dpi and hostScale with each case's values.
class ScaledTextViews : public widgettest::Widgets, public ::testing::WithParamInterface<InsetCase> {
protected:
    int dpi() const override { return GetParam().dpi; }
    double hostScale() const override { return GetParam().hostScale; }
};

// At 144 DPI the scale s is 1.5, so placed is round(78) - round(9) = 69 and resized is round(93) -
// round(9) = 84.
TEST_P(ScaledTextViews, TheClientAreaIsTheScaledFrameLessTheInsets) {
    TextView view(Rect(10, 10, 150, 50), "First line\nSecond line", 1);
    window->addWidget(&view);
    const auto clientHeight = [&view] {
        RECT client{};
        GetClientRect(view.platformWindow()->GetSafeHwnd(), &client);
        return client.bottom - client.top;
    };
    EXPECT_EQ(clientHeight(), GetParam().placed);
    view.setHeight(60);
    EXPECT_EQ(clientHeight(), GetParam().resized);
    // The view lives on the stack, so it is taken out of the window before it is destroyed.
    window->removeWidget(&view);
}

// The frame's bands hide the margin around the client area and stop at it, so the text's
// first pixels are never painted over at any scale.
TEST_P(ScaledTextViews, TheFrameLeavesTheClientAreaAlone) {
    TextView view(Rect(10, 10, 150, 50), "First line\nSecond line", 1);
    window->addWidget(&view);
    HWND control = view.platformWindow()->GetSafeHwnd();
    RECT outer{}, client{};
    GetWindowRect(control, &outer);
    GetClientRect(control, &client);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    // The offset of the client origin from the outer corner moves the client rectangle into the
    // control's window coordinates, the frame in which the logged FillRect rectangles are
    // compared.
    const LONG dx = origin.x - outer.left, dy = origin.y - outer.top;
    const RECT text{client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};

    HDC dc = CreateCompatibleDC(nullptr);
    win32::testing::clearDrawLog();
    // Has the control draw itself into the memory DC so the draw log captures the frame's fills.
    SendMessageW(control, WM_PRINT, reinterpret_cast<WPARAM>(dc), 0);
    int bands = 0;
    for (const std::string& line : win32::testing::drawLog()) {
        long left = 0, top = 0, right = 0, bottom = 0;
        // %*s skips the entry's first word; entries that are not FillRect with four numbers fail
        // the scan and are skipped.
        if (std::sscanf(line.c_str(), "%*s FillRect (%ld,%ld,%ld,%ld)", &left, &top, &right, &bottom) != 4) continue;
        const RECT filled{LONG(left), LONG(top), LONG(right), LONG(bottom)};
        ++bands;
        // Half-open intersection test; the last two terms drop empty fills, which cover no pixel.
        const bool overlaps = filled.left < text.right && text.left < filled.right && filled.top < text.bottom &&
                              text.top < filled.bottom && filled.right > filled.left && filled.bottom > filled.top;
        EXPECT_FALSE(overlaps) << line;
    }
    EXPECT_EQ(bands, 4);
    DeleteDC(dc);
    window->removeWidget(&view);
}

// The last two cases reach scale 2 by the DPI alone and by host scale 2 at 96 DPI, and they expect
// the same heights.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledTextViews,
                         ::testing::Values(InsetCase{96, 1.0, 46, 56}, InsetCase{144, 1.0, 69, 84},
                                           InsetCase{192, 1.0, 92, 112}, InsetCase{96, 2.0, 92, 112}));

}  // namespace
