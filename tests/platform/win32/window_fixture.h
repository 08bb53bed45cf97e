// A fixture for the window manager's tests: a fresh stand-in, one window class whose
// procedure logs every message and can be given a handler, and a check that each test
// gives back the GDI objects and contexts it took.
#pragma once

#include <windows.h>
#include <win32/testing.h>
#include <win32/testing_gdi.h>
#include <win32/testing_input.h>
#include <win32/testing_paint.h>
#include <win32/testing_system.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace winmgr_test {

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<Logged>& messageLog() {
    static std::vector<Logged> log;
    return log;
}

// Answers a message instead of DefWindowProcW when it returns true.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;
inline Handler& handler() {
    static Handler h;
    return h;
}

inline LRESULT CALLBACK loggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    messageLog().push_back({hwnd, message, wParam, lParam});
    LRESULT result = 0;
    if (handler() && handler()(hwnd, message, wParam, lParam, &result)) return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowTest : public ::testing::Test {
protected:
    static constexpr const wchar_t* kClass = L"WinmgrTest";
    static constexpr const wchar_t* kDoubleClickClass = L"WinmgrDbl";

    void SetUp() override {
        win32::testing::reset();
        win32::testing::releaseAllKeys();
        win32::testing::useManualClock(1'700'000'000'000'000);
        messageLog().clear();
        handler() = nullptr;
        gdiAtStart = win32::testing::liveGdiHandles();
        registerClass(kClass, 0, GetSysColorBrush(COLOR_WINDOW));
        registerClass(kDoubleClickClass, CS_DBLCLKS, nullptr);
    }

    void TearDown() override {
        handler() = nullptr;
        win32::testing::reset();
        win32::testing::releaseAllKeys();
        EXPECT_EQ(win32::testing::liveGdiHandles(), gdiAtStart) << "GDI objects or contexts left behind";
    }

    static void registerClass(const wchar_t* name, UINT style, HBRUSH background) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = style;
        wc.lpfnWndProc = loggingProc;
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassExW(&wc), 0);
    }

    static HWND topLevel(RECT r, DWORD style = WS_POPUP | WS_VISIBLE, const wchar_t* cls = kClass) {
        return CreateWindowExW(0, cls, L"top", style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                               nullptr, nullptr, nullptr);
    }

    static HWND child(HWND parent, RECT r, int id, DWORD style = WS_CHILD | WS_VISIBLE, const wchar_t* cls = kClass) {
        return CreateWindowExW(0, cls, L"child", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    // The messages in the log (of one window, or of all), in order, from `first` on.
    static std::vector<UINT> messages(HWND only = nullptr, std::size_t first = 0) {
        std::vector<UINT> out;
        for (std::size_t i = first; i < messageLog().size(); ++i)
            if (!only || messageLog()[i].hwnd == only) out.push_back(messageLog()[i].message);
        return out;
    }

    // The log entries of one message.
    static std::vector<Logged> logged(UINT message) {
        std::vector<Logged> out;
        for (const Logged& l : messageLog())
            if (l.message == message) out.push_back(l);
        return out;
    }

    int gdiAtStart = 0;
};

}  // namespace winmgr_test
