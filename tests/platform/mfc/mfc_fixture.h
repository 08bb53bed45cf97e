// A fresh win32 stand-in for each class-library test, a visible top-level window to put
// controls in, and a record of the handlers the test windows ran.
#pragma once

#include <afxwin.h>
#include <win32/testing.h>
#include <win32/testing_gdi.h>
#include <win32/testing_input.h>
#include <win32/testing_paint.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mfc_test {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

class MfcTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::testing::reset();
        win32::testing::useManualClock(1'700'000'000'000'000);
        calls().clear();
        gdiAtStart = win32::testing::liveGdiHandles();
    }
    void TearDown() override {
        win32::testing::reset();
        EXPECT_EQ(win32::testing::liveGdiHandles(), gdiAtStart) << "GDI objects or contexts left behind";
    }

    int gdiAtStart = 0;
};

}  // namespace mfc_test
