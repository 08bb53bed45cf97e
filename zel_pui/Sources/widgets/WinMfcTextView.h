// The text view's multi-line edit control: Tab inserts nothing, Control+A selects all,
// typed characters are recorded for the view's events, and the client area is inset to
// leave room for the frame.
#pragma once
#include "zel_pui/Sources/widgets/TextEntry.h"
#include "zel_pui/Sources/widgets/WinMfcTextEntry.h"

namespace zel::pui {

class TextView;

class WinMfcTextView : public WinMfcTextEntry {
public:
    explicit WinMfcTextView(TextView* view);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void insetClient(RECT& proposed);
    // True when the character was handled here.
    bool character(WPARAM unit);

    TextView* view_;  // not owned
    TypedCharacter typed_;
};

}  // namespace zel::pui
