// CSliderCtrl: the member wrappers over the trackbar's messages, and the trackbar's
// WM_HSCROLL (and a WM_VSCROLL from a control) reflected to the control's
// ON_WM_HSCROLL_REFLECT / ON_WM_VSCROLL_REFLECT entries before the parent's own handling.
#include "mfc_fixture.h"

using namespace mfc_test;

namespace {

class Slider : public CSliderCtrl {
protected:
    void HScroll(UINT code, UINT pos) { calls().push_back("hscroll " + std::to_string(code) + " " + std::to_string(pos)); }
    void VScroll(UINT code, UINT pos) { calls().push_back("vscroll " + std::to_string(code) + " " + std::to_string(pos)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Slider, CSliderCtrl)
    ON_WM_HSCROLL_REFLECT()
    ON_WM_VSCROLL_REFLECT()
END_MESSAGE_MAP()

// A parent with its own scroll handler, which hands the message on to CWnd's.
class View : public CWnd {
public:
    bool reflect = true;

protected:
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
        calls().push_back("parent hscroll " + std::to_string(code) + " " + std::to_string(pos) +
                          (bar != nullptr ? " bar" : ""));
        if (reflect) CWnd::OnHScroll(code, pos, bar);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(View, CWnd)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

class SliderCtrl : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, L"view", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_FIXEDLENGTH, CRect(10, 10, 126, 40), &view, 12));
        win32::testing::pumpMessages();
        calls().clear();
    }
    void TearDown() override {
        view.DestroyWindow();
        MfcTest::TearDown();
    }
    View view;
    Slider slider;
};

TEST_F(SliderCtrl, MembersSendTheTrackbarsMessages) {
    int min = -1, max = -1;
    slider.GetRange(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
    slider.SetRange(10, 74, TRUE);
    EXPECT_EQ(slider.GetRangeMin(), 10);
    EXPECT_EQ(slider.GetRangeMax(), 74);
    slider.SetRangeMin(0);
    slider.SetRangeMax(64);
    slider.SetPos(32);
    EXPECT_EQ(slider.GetPos(), 32);
    slider.SetPos(99);
    EXPECT_EQ(slider.GetPos(), 64);
    slider.SetThumbLength(28);
    RECT thumb{}, channel{};
    slider.GetThumbRect(&thumb);
    slider.GetChannelRect(&channel);
    EXPECT_EQ(CRect(thumb), CRect(103, 1, 114, 29));
    EXPECT_EQ(CRect(channel), CRect(8, 13, 108, 17));
    EXPECT_TRUE(calls().empty());  // setting the position notifies nobody
}

TEST_F(SliderCtrl, TheTrackbarsScrollsReachTheControlThroughItsParent) {
    slider.SetFocus();
    win32::testing::pressKey(VK_RIGHT);
    EXPECT_EQ(calls(), (std::vector<std::string>{"parent hscroll 1 0", "hscroll 1 0", "parent hscroll 8 0", "hscroll 8 0"}));
    calls().clear();
    view.reflect = false;  // a parent that does not hand it on keeps it
    win32::testing::pressKey(VK_END);
    EXPECT_EQ(calls(), (std::vector<std::string>{"parent hscroll 7 0", "parent hscroll 8 0"}));
    calls().clear();
    win32::testing::click(slider.m_hWnd, {108, 15});  // the thumb at the end
    view.reflect = true;
    win32::testing::click(slider.m_hWnd, {108, 15});
    EXPECT_EQ(calls(), (std::vector<std::string>{"parent hscroll 4 100", "parent hscroll 8 0", "parent hscroll 4 100",
                                                 "hscroll 4 100", "parent hscroll 8 0", "hscroll 8 0"}));
}

TEST_F(SliderCtrl, VerticalScrollsOfAControlAreReflectedByCWndsOwnHandling) {
    // The parent has no map entry for WM_VSCROLL: CWnd's reflects it.
    view.SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 12), reinterpret_cast<LPARAM>(slider.m_hWnd));
    // A control without reflection entries, and a scroll without a control: default handling.
    CSliderCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD, CRect(0, 60, 100, 80), &view, 13));
    view.SendMessage(WM_VSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(plain.m_hWnd));
    view.SendMessage(WM_VSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"vscroll 5 12"}));
}

}  // namespace
