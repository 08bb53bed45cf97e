/*
 * Copies pixels between two widgets' controls through their device contexts.
 */
#include "zel_pui/Sources/widgets/ControlPixels.h"

#include <afxwin.h>

#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

HWND controlOf(const Widget& widget) {
    CWnd* control = widget.platformWindow();
    return control != nullptr ? control->GetSafeHwnd() : nullptr;
}

void copyShownPixels(HDC from, HDC to, const Widget& target, double scale) {
    const zel::aip::Rect frame = target.frame();
    // A frame 40.5 points wide at scale 1.5 copies 60.75 pixels, rounded to 61.
    const int width = static_cast<int>(zel::geo::roundHalfAwayFromZero(frame.size.width * scale));
    const int height = static_cast<int>(zel::geo::roundHalfAwayFromZero(frame.size.height * scale));
    // A plain one-to-one copy with no stretching.
    BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
}

void copyControlPixels(const Widget& source, const Widget& target, double scale) {
    const HWND from = controlOf(source);
    const HWND to = controlOf(target);
    if (from == nullptr || to == nullptr) return;
    const HDC fromContext = GetDC(from);
    const HDC toContext = GetDC(to);
    copyShownPixels(fromContext, toContext, target, scale);
    // Each context goes back to the window it came from, in the reverse order of taking.
    ReleaseDC(to, toContext);
    ReleaseDC(from, fromContext);
}

}  // namespace zel::pui
