// The text field's edit control: it wants every key, so it handles Enter, Escape and Tab
// itself (a modal dialog's OK and Cancel, focus moves, commits), records the key for the
// field's events, centres the text line by shrinking its client area, and takes drops.
#pragma once
#include "zel_pui/Sources/widgets/TextEntry.h"
#include "zel_pui/Sources/widgets/WinMfcTextEntry.h"

namespace zel::pui {

class TextField;
class WinMfcDragDropTarget;

class WinMfcTextField : public WinMfcTextEntry {
public:
    explicit WinMfcTextField(TextField* field);
    ~WinMfcTextField() override;

    // Creates the edit window and registers it as the field's drop target.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The client area: the text line centred vertically, inset left and right.
    void shrinkClient(RECT& proposed);
    // True when the key was handled here.
    bool keyDown(WPARAM key);
    bool character(WPARAM unit);
    // Runs the OK (or Cancel) command of the modal dialog the field sits in; false outside one.
    bool runDialogCommand(int command);
    void moveFocus(bool backwards);

    TextField* field_;                           // not owned
    WinMfcDragDropTarget* dropTarget_ = nullptr;  // owned
    TypedCharacter typed_;
};

}  // namespace zel::pui
