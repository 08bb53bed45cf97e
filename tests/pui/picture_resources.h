// PNG pictures registered as this test program's own "PNGI" resources, each a square
// whose colour carries its id, so a test can tell which picture a cursor shows; SVG markup
// under the type names of SVG resources; and the active window whose screen scale the
// cursors follow.
#pragma once
#include <windows.h>
#include <win32/resources.h>
#include <win32/testing.h>
#include <win32/testing_clipboard.h>
#include <win32/testing_cursors.h>
#include <win32/testing_gdi.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "support/png_bytes.h"

namespace zel_test {

// Any address inside this program names it as the module that owns the resources.
inline const char kModuleAnchor = 0;

class PictureResources {
public:
    PictureResources() = default;
    PictureResources(const PictureResources&) = delete;
    PictureResources& operator=(const PictureResources&) = delete;
    ~PictureResources() {
        if (installed_) ZelUnregisterModuleResources(&kModuleAnchor);
    }

    // An opaque square `size` pixels wide.
    void add(std::uint16_t id, int size) { addBytes(id, testpng::square(size, 0xFF000000u | id)); }
    void addBytes(std::uint16_t id, std::string bytes) { addResource("PNGI", id, std::move(bytes)); }
    // SVG markup under one of the type names resource tools give it ("SVG ", "SVG_", ...).
    void addSvg(std::uint16_t id, std::string markup, const char* type = "SVG ") {
        addResource(type, id, std::move(markup));
    }
    void addResource(const char* type, std::uint16_t id, std::string bytes) {
        bytes_.push_back(std::move(bytes));
        table_.push_back({type, id, nullptr, reinterpret_cast<const unsigned char*>(bytes_.back().data()),
                          bytes_.back().size()});
    }
    // Makes everything added so far readable.
    void install() {
        ZelRegisterModuleResources(&kModuleAnchor, table_.data(), table_.size());
        installed_ = true;
    }

    // The id of the picture a cursor shows.
    static std::uint16_t idShown(const win32::testing::CursorImage& image) { return image.pixels.at(0) & 0xFFFF; }

private:
    std::deque<std::string> bytes_;
    std::vector<ZelResource> table_;
    bool installed_ = false;
};

// The image of the current cursor, or an empty one when there is none.
inline win32::testing::CursorImage currentCursor() {
    return win32::testing::cursorImage(GetCursor()).value_or(win32::testing::CursorImage{});
}

// No windows and the screen at scale 1, whatever an earlier test in this process left.
inline void resetScreen() {
    win32::testing::reset();
    win32::testing::setScreenDpi(96);
}

// A window of this thread, made the active one.
inline HWND activateWindow() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"ZelCursorTestWindow";
    RegisterClassExW(&wc);
    HWND window = CreateWindowExW(0, L"ZelCursorTestWindow", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    SetActiveWindow(window);
    return window;
}

}  // namespace zel_test
