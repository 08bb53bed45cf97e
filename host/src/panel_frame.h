// The windows of a host panel: the frame (class "aihost panel"), which draws the title bar
// and the border, and the client child the plug-in fills (class "aihost panel client").
#pragma once
#include <cstdint>
#include <string>

#include <windows.h>

#include <sdk/ai_panel.h>

namespace aihost::panel_frame {

// Where the client sits in its frame at a window scale: round(2 s) pixels of border
// across (the left half rounded down), round(30 s) pixels of title bar and border down
// (the bottom border as wide as the right one).
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
Insets insetsAt(double scale);

// A hidden frame with the title as its text, and its client child of the given pixel size.
// The frame knows its panel, to pass posted sizes and the close box on to it.
struct Windows {
    HWND frame = nullptr;
    HWND client = nullptr;
};
Windows create(AIPanelRef panel, const std::string& titleUtf8, int width, int height, double scale);
// Sizes the frame around a client of the given pixel size.
void resize(const Windows& windows, int width, int height, double scale);
// Posts the message that makes the frame apply the panel's pending size.
void postPendingSize(HWND frame);

}  // namespace aihost::panel_frame
