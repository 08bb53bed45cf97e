// A parent window with a "msctls_trackbar32" control in it: the scroll notifications and
// custom-draw records the parent got, its answers to the records, and the pointer moved in
// the trackbar's client pixels. The trackbar is 116 x 30 pixels, so with the default range
// of 0 to 100 the thumb's centre stands at x = 8 + position.
#pragma once

#include "window_fixture.h"

#include <commctrl.h>
#include <win32/testing_trackbar.h>

#include <functional>
#include <map>
#include <vector>

namespace trackbar_test {

using namespace winmgr_test;

// A rectangle as its four edges, for comparing.
inline std::vector<LONG> edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// One WM_HSCROLL: the scroll code and the position it carries.
struct Scroll {
    int code;
    int pos;
    bool operator==(const Scroll&) const = default;
};

// One NM_CUSTOMDRAW: the stage and, for item stages, the part.
struct Stage {
    DWORD stage;
    DWORD_PTR part;
    bool operator==(const Stage&) const = default;
};

class TrackbarTest : public WindowTest {
protected:
    static constexpr int kId = 7;
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | TBS_HORZ;

    void SetUp() override {
        WindowTest::SetUp();
        handler() = [this](HWND, UINT m, WPARAM wp, LPARAM lp, LRESULT* r) {
            if (m == WM_HSCROLL) {
                EXPECT_EQ(reinterpret_cast<HWND>(lp), trackbar);
                scrolls.push_back({LOWORD(wp), HIWORD(wp)});
                if (onScroll) onScroll();
                *r = 0;
                return true;
            }
            if (m != WM_NOTIFY || reinterpret_cast<NMHDR*>(lp)->code != NM_CUSTOMDRAW) return false;
            const auto* cd = reinterpret_cast<NMCUSTOMDRAW*>(lp);
            EXPECT_EQ(cd->hdr.hwndFrom, trackbar);
            EXPECT_EQ(cd->hdr.idFrom, UINT_PTR(kId));
            stages.push_back({cd->dwDrawStage, cd->dwDrawStage & CDDS_ITEM ? cd->dwItemSpec : 0});
            stageRects.push_back(cd->rc);
            const auto it = answers.find(cd->dwDrawStage);
            *r = it == answers.end() ? CDRF_DODEFAULT : it->second;
            return true;
        };
        parent = topLevel({100, 100, 400, 300});
        trackbar = makeTrackbar();
    }

    HWND makeTrackbar(DWORD style = kStyle) {
        return CreateWindowExW(0, TRACKBAR_CLASSW, nullptr, style, 10, 10, 116, 30, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr, nullptr);
    }

    LRESULT send(UINT message, WPARAM wp = 0, LPARAM lp = 0) { return SendMessageW(trackbar, message, wp, lp); }
    int pos() { return static_cast<int>(send(TBM_GETPOS)); }
    RECT thumb() {
        RECT r{};
        send(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    bool tracking() { return win32::testing::trackbarState(trackbar).value_or(win32::testing::TrackbarState{}).tracking; }

    // The pointer over a point of the trackbar's client area.
    void pointAt(int x, int y) {
        POINT p{x, y};
        ClientToScreen(trackbar, &p);
        win32::testing::movePointer(p);
    }
    void pressAt(int x, int y) {
        pointAt(x, y);
        win32::testing::pressButton(win32::testing::Button::Left);
    }
    void release() { win32::testing::releaseButton(win32::testing::Button::Left); }

    HWND parent = nullptr;
    HWND trackbar = nullptr;
    std::vector<Scroll> scrolls;
    std::vector<Stage> stages;
    std::vector<RECT> stageRects;
    std::map<DWORD, LRESULT> answers;  // the parent's answer per custom-draw stage (else CDRF_DODEFAULT)
    std::function<void()> onScroll;    // runs inside the parent's handling of WM_HSCROLL
};

}  // namespace trackbar_test
