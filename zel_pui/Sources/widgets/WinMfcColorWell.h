// The owner-drawn control of a colour well: paints the swatch, turns the mouse into the
// well's press, drag and picker, and takes dropped colour texts through its drop target.
#pragma once
#include "zel_pui/Sources/widgets/WinMfcDropButton.h"

namespace zel::pui {

class ColorWell;

class WinMfcColorWell : public WinMfcDropButton {
public:
    explicit WinMfcColorWell(ColorWell* well);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    // A press held and moved at least two points (at the window's scale) both across and
    // down drags the colour's text.
    void dragIfMoved();

    ColorWell* well_;  // not owned
};

}  // namespace zel::pui
