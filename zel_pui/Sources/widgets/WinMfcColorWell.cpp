#include "zel_pui/Sources/widgets/WinMfcColorWell.h"

#include <cmath>

#include "aip/AppContextScope.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/ColorText.h"
#include "zel_pui/Sources/widgets/ColorWell.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcColorWell, WinMfcDropButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

WinMfcColorWell::WinMfcColorWell(ColorWell* well) : WinMfcDropButton(well), well_(well) {}

void WinMfcColorWell::OnLButtonDown(UINT flags, CPoint point) {
    if (well_ == nullptr || uiGlobals() == nullptr) {
        Default();
        return;
    }
    well_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
    // The picker that the release opens takes the activation from the pop-up holding the well.
    if (well_ != nullptr && well_->window() != nullptr && well_->window()->type() == kBorderlessPanelWindow)
        BorderlessPanel::keepVisibleOpenThroughDeactivation();
}

void WinMfcColorWell::OnLButtonUp(UINT flags, CPoint) {
    if (well_ == nullptr) {
        Default();
        return;
    }
    // The picker runs a modal loop in which a callback may drop the last handle of the
    // well: the scope keeps it until this handler is done with it.
    Widget::EventScope scope(well_);
    well_->mouseUp(mouseModifiers(flags));
    Default();
    {
        const zel::aip::AppContextScope context;
        well_->pickColor();
    }
    if (m_hWnd != nullptr) ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

void WinMfcColorWell::OnRButtonDown(UINT flags, CPoint point) {
    if (well_ != nullptr) well_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcColorWell::OnRButtonUp(UINT flags, CPoint) {
    if (well_ != nullptr) well_->mouseUp(mouseModifiers(flags));
    Default();
}

void WinMfcColorWell::OnMouseMove(UINT flags, CPoint point) {
    const bool moved = well_ != nullptr && trackMouseMove(*well_, *well_, m_hWnd, flags, point);
    Default();
    if (moved) dragIfMoved();
}

void WinMfcColorWell::OnMouseLeave() {
    if (well_ != nullptr) trackMouseLeave(*well_, *well_);
    Default();
}

void WinMfcColorWell::dragIfMoved() {
    if (!well_->mouseIsDown() || !well_->draggable()) return;
    zel::aip::Point down, current;
    zel::aip::Rect frame;
    well_->mouseInfo(down, current, frame);
    const double least = 2 * well_->uiScale(well_->window());
    if (std::fabs(current.x - down.x) < least || std::fabs(current.y - down.y) < least) return;
    const std::optional<std::string> text = colorText(well_->color());
    if (!text) return;
    // The drag runs a modal loop, in which a drop may drop the last handle of the well.
    Widget::EventScope scope(well_);
    dragPressed(*well_, *text);
}

}  // namespace zel::pui
