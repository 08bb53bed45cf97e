// Painting in the msctls_trackbar32 class: the custom-draw stages the parent is asked in,
// the parts each item record names, and how its answers leave the paint, or a part, to it.
#include "trackbar_fixture.h"

#include <algorithm>

using namespace trackbar_test;

namespace {

class TrackbarCustomDraw : public TrackbarTest {
protected:
    // The stages of one repaint, and the draw record lines it left.
    std::vector<Stage> paintStages() {
        // The records are cleared so that only this repaint's custom-draw stages and rectangles
        // are returned.
        stages.clear();
        stageRects.clear();
        lines = win32::testing::repaint(trackbar, false);
        return stages;
    }
    bool drew(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }

    std::vector<std::string> lines;
};

// The control's own fills: the background, the channel, a tic and the thumb at position 0.
constexpr const char* kBackground = "FillRect (0,0,116,30)";
// These are for the 116 x 30 trackbar at position 0. The thumb spans 3..14 around x = 8, and at
// position 50 it moves by 50 to 53..64.
constexpr const char* kChannel = "FillRect (8,13,108,17)";
constexpr const char* kTic = "FillRect (8,26,9,29)";
constexpr const char* kThumb = "FillRect (3,5,14,25)";

TEST_F(TrackbarCustomDraw, TheParentsAnswersChooseTheStagesAndWhatTheControlDraws) {
    const Stage pre{CDDS_PREPAINT, 0}, post{CDDS_POSTPAINT, 0};
    const Stage channel{CDDS_ITEMPREPAINT, TBCD_CHANNEL}, tics{CDDS_ITEMPREPAINT, TBCD_TICS},
        thumb{CDDS_ITEMPREPAINT, TBCD_THUMB};
    const Stage channelAfter{CDDS_ITEMPOSTPAINT, TBCD_CHANNEL}, ticsAfter{CDDS_ITEMPOSTPAINT, TBCD_TICS},
        thumbAfter{CDDS_ITEMPOSTPAINT, TBCD_THUMB};
    struct Case {
        const char* name;
        DWORD style;
        LRESULT prepaint, itemPrepaint;
        std::vector<Stage> stages;
        bool partsDrawn, ticsDrawn, background;
    };
    // With CDRF_SKIPDEFAULT at the item stages, no channel, tic or thumb fill is drawn but the
    // background still is. With CDRF_SKIPDEFAULT at the prepaint stage, nothing is drawn and
    // nothing more is asked.
    const Case cases[] = {
        {"default", kStyle, CDRF_DODEFAULT, CDRF_DODEFAULT, {pre}, true, true, true},
        {"item notifications", kStyle, CDRF_NOTIFYITEMDRAW, CDRF_DODEFAULT, {pre, channel, tics, thumb}, true, true, true},
        {"after each part",
         kStyle,
         CDRF_NOTIFYITEMDRAW,
         CDRF_NOTIFYPOSTPAINT,
         {pre, channel, channelAfter, tics, ticsAfter, thumb, thumbAfter},
         true,
         true,
         true},
        {"parts left to the parent",
         kStyle,
         CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT,
         CDRF_SKIPDEFAULT,
         {pre, channel, tics, thumb, post},
         false,
         false,
         true},
        {"no tics", kStyle | TBS_NOTICKS, CDRF_NOTIFYITEMDRAW, CDRF_DODEFAULT, {pre, channel, thumb}, true, false, true},
        {"a transparent background", kStyle | TBS_TRANSPARENTBKGND, CDRF_DODEFAULT, CDRF_DODEFAULT, {pre}, true, true, false},
        {"after the paint", kStyle, CDRF_NOTIFYPOSTPAINT, CDRF_DODEFAULT, {pre, post}, true, true, true},
        {"everything left to the parent", kStyle, CDRF_SKIPDEFAULT, CDRF_DODEFAULT, {pre}, false, false, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own style, so the trackbar is made afresh. Stages missing from
        // answers get CDRF_DODEFAULT.
        DestroyWindow(trackbar);
        trackbar = makeTrackbar(c.style);
        answers = {{CDDS_PREPAINT, c.prepaint}, {CDDS_ITEMPREPAINT, c.itemPrepaint}};
        EXPECT_EQ(paintStages(), c.stages) << c.name;
        EXPECT_EQ(drew(kChannel), c.partsDrawn) << c.name;
        EXPECT_EQ(drew(kThumb), c.partsDrawn) << c.name;
        EXPECT_EQ(drew(kTic), c.ticsDrawn) << c.name;
        EXPECT_EQ(drew(kBackground), c.background) << c.name;
    }
}

TEST_F(TrackbarCustomDraw, ItemRecordsCarryThePartsRectangles) {
    send(TBM_SETPOS, FALSE, 50);
    answers = {{CDDS_PREPAINT, CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT}};
    paintStages();
    // There are five records: the prepaint, the channel, the tics, the thumb and the postpaint. No
    // item postpaint is asked, because the item answer is the default.
    ASSERT_EQ(stageRects.size(), 5u);
    EXPECT_EQ(edges(stageRects[0]), (std::vector<LONG>{0, 0, 116, 30})) << "the paint: the client area";
    EXPECT_EQ(edges(stageRects[1]), (std::vector<LONG>{8, 13, 108, 17})) << "the channel";
    // The tics record carries the whole client rectangle, not a tic's own box.
    EXPECT_EQ(edges(stageRects[2]), (std::vector<LONG>{0, 0, 116, 30})) << "the tics";
    EXPECT_EQ(edges(stageRects[3]), (std::vector<LONG>{53, 5, 64, 25})) << "the thumb";
    EXPECT_EQ(edges(stageRects[4]), (std::vector<LONG>{0, 0, 116, 30})) << "after the paint";
}

TEST_F(TrackbarCustomDraw, AFocusedTrackbarShowsItsFocus) {
    EXPECT_FALSE(drew("DrawFocusRect"));
    SetFocus(trackbar);
    paintStages();
    // The focus rectangle covers the whole 116 x 30 client area.
    EXPECT_TRUE(drew("DrawFocusRect (0,0,116,30)"));
}

TEST_F(TrackbarCustomDraw, AParentThatDestroysTheTrackbarWhileItPaintsEndsThePaint) {
    const Handler recording = handler();
    for (const DWORD stage : {DWORD(CDDS_PREPAINT), DWORD(CDDS_ITEMPREPAINT), DWORD(CDDS_ITEMPOSTPAINT)}) {
        // The new lambda replaces handler(), so it calls a saved copy of the recording handler
        // rather than handler(), which would now be itself. That keeps the stages recorded before
        // the trackbar is destroyed at the chosen stage.
        handler() = [this, stage, keep = recording](HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT* r) {
            const bool answered = keep(h, m, wp, lp, r);
            if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == NM_CUSTOMDRAW &&
                reinterpret_cast<NMCUSTOMDRAW*>(lp)->dwDrawStage == stage)
                DestroyWindow(trackbar);
            return answered;
        };
        answers = {{CDDS_PREPAINT, CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT}, {CDDS_ITEMPREPAINT, CDRF_NOTIFYPOSTPAINT}};
        paintStages();
        EXPECT_FALSE(IsWindow(trackbar)) << stage;
        // The last recorded stage is the one during which the trackbar was destroyed.
        EXPECT_EQ(stages.back().stage, stage) << "nothing is asked after the destruction";
        // A fresh trackbar is made for the next stage's run.
        trackbar = makeTrackbar();
    }
}

}  // namespace
