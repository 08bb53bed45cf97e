// The trackbar control of a slider. It paints the whole slider itself (the trackbar's own
// painting, and so its custom-draw stages, never runs), reports every scroll notification
// as the slider's value-changing event, and passes the mouse, focus and click to the
// slider's mix-ins around the trackbar's default handling. Without its slider it does
// default processing only.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class Slider;

class WinMfcSlider : public ContainedWindowProc<CSliderCtrl> {
public:
    explicit WinMfcSlider(Slider* slider) : widget_(slider) {}

protected:
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void HScroll(UINT code, UINT pos);
    void VScroll(UINT code, UINT pos);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    LRESULT OnSetFocus(WPARAM, LPARAM);
    LRESULT OnKillFocus(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool controlSurvivesDefault();

    Slider* widget_;  // not owned
};

// How the slider looks (SliderPainting.cpp): drawn whole on the control's window context.
void paintSlider(Slider& slider, HWND control);
// The answer to the trackbar's custom-draw record, drawing the post-paint stage itself.
LRESULT customDrawSlider(Slider& slider, CSliderCtrl& control, const NMCUSTOMDRAW& record);

}  // namespace zel::pui
