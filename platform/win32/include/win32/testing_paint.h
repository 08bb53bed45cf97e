// Test hooks of the win32 stand-in: the draw record and pictures of windows. Nothing here
// exists on Windows.
//
// Every GDI (and GDI+) call on a device context adds one line to a process-wide record,
// in call order: the window the context draws on, labelled by class and control id
// ("Button#4", memory contexts "mem#<n>"), the call and its arguments. Rectangles are
// "(l,t,r,b)", GDI colours "#rrggbb", GDI+ colours "#aarrggbb", fonts
// "Face/height/weight/i<italic>", texts quoted UTF-8. Example:
//     Button#4 FrameRect (0,0,82,21) #8e8e8e
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace win32::testing {

std::vector<std::string> drawLog();
void clearDrawLog();

// Invalidates the window (its frame too, and with `withChildren` its descendants), paints
// it at once through the window procedures, and returns the record lines of that window
// (and its descendants) the painting wrote.
std::vector<std::string> repaint(HWND hwnd, bool withChildren = true);

// Finishes pending painting of the window's top-level window, then writes what it shows
// as a PNG file: the top-level surface with the visible owned pop-ups that overlap it,
// cropped to the window when it is a child. False when the window is dead or the file
// cannot be written.
bool snapshot(HWND hwnd, const std::string& path);
// The same picture as PNG bytes (empty for a dead window).
std::vector<std::uint8_t> snapshotPng(HWND hwnd);
// Finishes pending painting, then writes the screen as a PNG file: every visible top-level
// window, bottom of the z-order first, on a #404040 desktop, cropped to the union of their
// rectangles (so a pop-up shows over the panel that opened it). False when no window is
// shown or the file cannot be written.
bool snapshotScreen(const std::string& path);
std::vector<std::uint8_t> snapshotScreenPng();

// The same picture as pixels: 0xAARRGGBB (premultiplied), rows top-down; empty for a dead window.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};
Pixels snapshotPixels(HWND hwnd);
// The screen's picture (snapshotScreen) as pixels; empty when no window is shown.
Pixels snapshotScreenPixels();

}  // namespace win32::testing
