// The Windows box: a titled group frame, or (with the divider flag) a thin etched line.
// Its control is a transparent child window that paints everything while erasing its
// background, takes no focus and no input but a click, which closes the open pop-ups.
#pragma once
#include <string>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class Box : public Widget, public CustomEventsWidget {
public:
    // A box; clients read back the frame they gave, while the control is one point wider
    // and taller so that its right and bottom lines fall inside it.
    Box(const zel::aip::Rect& frame, const std::string& title);
    // A divider of the length, 2 points thick; its control sits one point right and down.
    Box(const zel::aip::Point& origin, double length, bool horizontal);
    // Frame, title, flags and adjustment; no control, window or id.
    Box(const Box& source);
    Box& operator=(const Box&) = delete;

    Widget* clone() const override { return new Box(*this); }
    // The stored title, never read back from the control.
    std::string text() override { return title_; }
    void setText(const std::string& text) override;
    // A box is always enabled.
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
    void updateFont() override {}
    void attachToWindow(Window* window) override;

    virtual bool isDivider() const { return divider_; }
    virtual bool isHorizontal() const { return horizontal_; }
    virtual bool isVertical() const { return !horizontal_; }

private:
    bool divider_ = false;
    bool horizontal_ = false;
    std::string title_;
};

// The control: paints its box in the erase step.
class WinMfcBox : public ContainedWindowProc<CWnd> {
public:
    explicit WinMfcBox(Box* box) : box_(box) {}
    Box* box() const { return box_; }

protected:
    BOOL OnEraseBkgnd(CDC* dc);
    // Closes the open pop-ups, unless the box sits in one of them.
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    Box* box_;  // not owned
};

}  // namespace zel::pui
