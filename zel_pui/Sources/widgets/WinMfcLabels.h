// The owner-drawn controls of labels: one paints the text, one the picture. Both turn
// mouse and focus messages into the label's events and read everything they paint from
// the label at paint time.
#pragma once
#include "zel_pui/Sources/widgets/WinMfcDropButton.h"

namespace zel::pui {

class Label;

// What both controls share: the message handlers.
class WinMfcLabelBase : public WinMfcDropButton {
public:
    WinMfcLabelBase(Label* label, bool image);

    Label* label() const { return label_; }

protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    void repaint();
    // A drag of the label's drag data, or of its text when there is none.
    void drag();

    Label* label_;  // not owned
    bool image_;    // the image control repaints on hover changes, the text one does not
};

class WinMfcTextLabel : public WinMfcLabelBase {
public:
    explicit WinMfcTextLabel(Label* label) : WinMfcLabelBase(label, false) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class WinMfcImageLabel : public WinMfcLabelBase {
public:
    explicit WinMfcImageLabel(Label* label) : WinMfcLabelBase(label, true) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};

}  // namespace zel::pui
