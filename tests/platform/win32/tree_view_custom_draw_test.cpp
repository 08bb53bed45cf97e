// Painting in the SysTreeView32 class: the custom-draw stages the parent is asked in, what
// each record carries, and how its answers leave the painting, or a row, to it.
#include "tree_view_fixture.h"

#include <algorithm>

using namespace tree_test;

namespace {

// The fixture adds "alpha" (param 5) with a child that stays closed, then "beta" (param 6). It
// then gives the tree the focus and selects alpha, so rows carry selection and focus state.
class TreeCustomDraw : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        a = add(L"alpha", TVI_ROOT, TVI_LAST, 5);
        add(L"hidden child", a);
        b = add(L"beta", TVI_ROOT, TVI_LAST, 6);
        SetFocus(tree);
        select(a);
    }

    // The custom-draw stages of one repaint, with the item each one names; and its record.
    std::vector<std::pair<DWORD, HTREEITEM>> paintStages() {
        notes.clear();
        lines = win32::testing::repaint(tree, false);
        std::vector<std::pair<DWORD, HTREEITEM>> out;
        for (const Note& n : notes)
            if (n.code == NM_CUSTOMDRAW) out.emplace_back(n.stage, n.stage & CDDS_ITEM ? n.newItem : nullptr);
        return out;
    }
    bool drew(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }
    // This returns lines.size() when no line contains the piece, so callers must check the index
    // against the size.
    std::size_t lineOf(const std::string& piece) const {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
        return static_cast<std::size_t>(it - lines.begin());
    }

    HTREEITEM a{}, b{};
    std::vector<std::string> lines;
};

TEST_F(TreeCustomDraw, TheParentsAnswersChooseTheStagesAndWhatTheControlDraws) {
    using Stages = std::vector<std::pair<DWORD, HTREEITEM>>;
    struct Case {
        const char* name;
        LRESULT prepaint, itemPrepaint;
        Stages stages;
        bool rowsDrawn, background;
    };
    const Case cases[] = {
        {"default", CDRF_DODEFAULT, CDRF_DODEFAULT, {{CDDS_PREPAINT, nullptr}}, true, true},
        {"item notifications",
         CDRF_NOTIFYITEMDRAW,
         CDRF_DODEFAULT,
         {{CDDS_PREPAINT, nullptr}, {CDDS_ITEMPREPAINT, a}, {CDDS_ITEMPREPAINT, b}},
         true,
         true},
        {"after each row",
         CDRF_NOTIFYITEMDRAW,
         CDRF_NOTIFYPOSTPAINT,
         {{CDDS_PREPAINT, nullptr}, {CDDS_ITEMPREPAINT, a}, {CDDS_ITEMPOSTPAINT, a}, {CDDS_ITEMPREPAINT, b},
          {CDDS_ITEMPOSTPAINT, b}},
         true,
         true},
        {"rows left to the parent",
         CDRF_NOTIFYITEMDRAW,
         CDRF_SKIPDEFAULT | CDRF_NOTIFYPOSTPAINT,
         {{CDDS_PREPAINT, nullptr}, {CDDS_ITEMPREPAINT, a}, {CDDS_ITEMPOSTPAINT, a}, {CDDS_ITEMPREPAINT, b},
          {CDDS_ITEMPOSTPAINT, b}},
         false,
         true},
        {"after the paint", CDRF_NOTIFYPOSTPAINT, CDRF_DODEFAULT, {{CDDS_PREPAINT, nullptr}, {CDDS_POSTPAINT, nullptr}}, true, true},
        {"everything left to the parent", CDRF_SKIPDEFAULT, CDRF_DODEFAULT, {{CDDS_PREPAINT, nullptr}}, false, false},
    };
    for (const Case& c : cases) {
        // Stages missing from the map are answered with CDRF_DODEFAULT.
        customDrawAnswers = {{CDDS_PREPAINT, c.prepaint}, {CDDS_ITEMPREPAINT, c.itemPrepaint}};
        // CDRF_SKIPDEFAULT at prepaint suppresses item notifications even though none were asked
        // for. CDRF_NOTIFYITEMDRAW asks for one item prepaint per visible row.
        EXPECT_EQ(paintStages(), c.stages) << c.name;
        EXPECT_EQ(drew("DrawTextW \"alpha\""), c.rowsDrawn) << c.name;
        EXPECT_EQ(drew("DrawTextW \"beta\""), c.rowsDrawn) << c.name;
        // The child of alpha is never drawn, because alpha is collapsed.
        EXPECT_FALSE(drew("hidden child")) << c.name;  // its parent is closed
        // The 200 x 202 tree loses one pixel on each side to its border, leaving a 198 x 200
        // client that the background fills.
        EXPECT_EQ(drew("FillRect (0,0,198,200) #ffffff"), c.background) << c.name;
    }
}

TEST_F(TreeCustomDraw, ARowsRecordsCarryItsRectangleItemDataAndColours) {
    customDrawAnswers = {{CDDS_PREPAINT, CDRF_NOTIFYITEMDRAW}, {CDDS_ITEMPREPAINT, CDRF_NOTIFYPOSTPAINT}};
    paintStages();
    // The five notes are the prepaint, then an item prepaint and item postpaint for alpha, then
    // the same pair for beta. So the postpaints are at indices 2 and 4.
    const std::vector<Note> after = notesOf(NM_CUSTOMDRAW);
    ASSERT_EQ(after.size(), 5u);
    // The rows are stacked from the top of the client, each one rowHeight() high and the full
    // client width.
    const int h = rowHeight();
    RECT client{};
    GetClientRect(tree, &client);
    struct Expected {
        std::size_t index;
        HTREEITEM item;
        LPARAM param;
        int top;
        UINT state;
        COLORREF text;
    };
    const Expected rows[] = {
        {2, a, 5, 0, CDIS_SELECTED | CDIS_FOCUS, GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {4, b, 6, h, 0, GetSysColor(COLOR_WINDOWTEXT)},
    };
    for (const Expected& e : rows) {
        const Note& n = after[e.index];
        EXPECT_EQ(n.stage, DWORD(CDDS_ITEMPOSTPAINT));
        EXPECT_EQ(n.newItem, e.item);
        EXPECT_EQ(n.itemParam, e.param);
        EXPECT_EQ(n.rc.left, 0);
        EXPECT_EQ(n.rc.top, e.top);
        EXPECT_EQ(n.rc.right, client.right);
        EXPECT_EQ(n.rc.bottom, e.top + h);
        EXPECT_EQ(n.itemState, e.state);
        EXPECT_EQ(n.textColour, e.text);
    }
    // Without the focus the selection stays shown (TVS_SHOWSELALWAYS) without the focus state.
    SetFocus(parent);
    paintStages();
    // Index 1 is alpha's item prepaint. Once the focus is on the parent, the text uses the window
    // text colour instead of the highlight text colour.
    EXPECT_EQ(notesOf(NM_CUSTOMDRAW).at(1).itemState, UINT(CDIS_SELECTED));
    EXPECT_EQ(notesOf(NM_CUSTOMDRAW).at(1).textColour, GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(TreeCustomDraw, TheParentPaintsOverARowAfterTheControl) {
    customDrawAnswers = {{CDDS_PREPAINT, CDRF_NOTIFYITEMDRAW}, {CDDS_ITEMPREPAINT, CDRF_NOTIFYPOSTPAINT}};
    // In each row's postpaint, the parent fills the row rectangle it was given with #123456.
    onNotify = [](const NMHDR& h) {
        const auto& cd = reinterpret_cast<const NMTVCUSTOMDRAW&>(h);
        if (h.code != NM_CUSTOMDRAW || cd.nmcd.dwDrawStage != CDDS_ITEMPOSTPAINT) return;
        const HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
        FillRect(cd.nmcd.hdc, &cd.nmcd.rc, brush);
        DeleteObject(brush);
    };
    paintStages();
    const std::size_t text = lineOf("DrawTextW \"alpha\"");
    const std::size_t over = lineOf("FillRect (0,0,198," + std::to_string(rowHeight()) + ") #123456");
    // This assertion fails if the parent's fill never reached the drawing lines, so the order
    // check below runs only on indices that were found.
    ASSERT_LT(over, lines.size());
    // The control's text for alpha is drawn before the parent's fill over the row.
    EXPECT_LT(text, over);
}

TEST_F(TreeCustomDraw, TheBackgroundColourIsSetAndAnswered) {
    // TVM_SETBKCOLOR returns the previous colour, which is CLR_INVALID while the default colour is
    // in use.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tree, TVM_SETBKCOLOR, 0, RGB(0x20, 0x30, 0x40))), CLR_INVALID);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tree, TVM_GETBKCOLOR, 0, 0)), RGB(0x20, 0x30, 0x40));
    paintStages();
    EXPECT_TRUE(drew("FillRect (0,0,198,200) #203040"));
}

TEST_F(TreeCustomDraw, AParentThatDestroysTheTreeWhilePaintingStopsThePaint) {
    customDrawAnswers = {{CDDS_PREPAINT, CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT}};
    // Clearing onNotify first keeps notifications sent during destruction from reaching this
    // handler.
    onNotify = [this](const NMHDR& h) {
        const auto& cd = reinterpret_cast<const NMTVCUSTOMDRAW&>(h);
        if (h.code == NM_CUSTOMDRAW && cd.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            onNotify = nullptr;
            DestroyWindow(tree);
        }
    };
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    EXPECT_FALSE(IsWindow(tree));
    // Notes are recorded before onNotify runs, so the item prepaint during which the tree was
    // destroyed is counted.
    EXPECT_EQ(notesOf(NM_CUSTOMDRAW).size(), 2u);  // the paint and the first row; nothing after
}

}  // namespace
