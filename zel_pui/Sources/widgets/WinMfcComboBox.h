// The owner-drawn MFC combo box of a combo box, in drop-down style, and the subclass of its
// edit field that handles the keys: Enter and Escape act on a modal dialog, Tab moves the
// focus through the window's tab order, and the key behind each value event is recorded
// on the combo box for its callback to read.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <string>

#include "zel_pui/Sources/widgets/WinMfcComboControl.h"

namespace zel::pui {

class ComboBox;

class __WinMfcComboBoxField : public ContainedWindowProc<CEdit> {
public:
    explicit __WinMfcComboBoxField(ComboBox* owner) : owner_(owner) {}
    void forgetOwner() { owner_ = nullptr; }

    // The keys are taken before the edit control's own handling.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool onKeyDown(WPARAM key);
    bool onChar(WPARAM character);
    // Runs the OK (or cancel) action of the modal dialog the owner is placed in; false
    // when it is in no modal dialog.
    bool runDialogAction(UINT command) const;
    bool inModalDialog() const;
    void moveFocus(bool backwards) const;

    ComboBox* owner_;  // not owned
};

class WinMfcComboBox : public WinMfcComboControl {
public:
    explicit WinMfcComboBox(ComboBox* owner) : owner_(owner) {}
    ~WinMfcComboBox() override;
    WinMfcComboBox(const WinMfcComboBox&) = delete;
    WinMfcComboBox& operator=(const WinMfcComboBox&) = delete;

    // Creates the control, then subclasses its edit field.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    // Null until the control exists.
    CEdit* field() const { return field_; }
    // Stops calling into the owner (it is going).
    void forgetOwner();

protected:
    Widget* owner() const override;
    void OnEditChangeReflect();
    void OnSelChangeReflect();
    void OnKillFocusReflect();

    DECLARE_MESSAGE_MAP()

private:
    void drawRow(const DRAWITEMSTRUCT& item, const std::wstring& text, COLORREF textColour, COLORREF background);

    ComboBox* owner_;  // not owned
    __WinMfcComboBoxField* field_ = nullptr;  // owned
};

}  // namespace zel::pui
