// The owner-drawn combo box of a popup menu and the subclass of the list it opens. They
// draw disabled rows grey, refuse clicks and type-ahead on them, and undo a disabled row
// the combo box accepted another way: the undo is posted to the control's own queue
// ("ZelPluginComboSelEndOK"), so it runs once the combo box has finished its notifications.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <string>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/WinMfcComboControl.h"

namespace zel::pui {

class PopupMenu;
class WinMfcPopupMenu;
class Widget;

// Row height in pixels of a combo box's list, by the kind of window the owner is placed
// in and its UI scale; 15 unscaled without a window.
std::int32_t popupRowHeight(const Widget* owner);
// How far a row's text sits in from the row's left and top edges: 2 points at the owner's
// scale.
std::int32_t popupRowInset(const Widget* owner);

// The registered message that carries the undo of a refused choice.
UINT popupSelEndOkMessage();

class WinMfcPopupMenuListBox : public ContainedWindowProc<CWnd> {
public:
    explicit WinMfcPopupMenuListBox(WinMfcPopupMenu* combo) : combo_(combo) {}

protected:
    // A release on a disabled row is swallowed: the list stays open and nothing is chosen.
    void OnLButtonUp(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    WinMfcPopupMenu* combo_;  // holds this object
};

class WinMfcPopupMenu : public WinMfcComboControl {
public:
    explicit WinMfcPopupMenu(PopupMenu* owner);
    ~WinMfcPopupMenu() override;
    WinMfcPopupMenu(const WinMfcPopupMenu&) = delete;
    WinMfcPopupMenu& operator=(const WinMfcPopupMenu&) = delete;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void PostNcDestroy() override;

    // True when there is no owner, the index is beyond its entries, or the row's record
    // is enabled.
    bool isEntryEnabled(std::int32_t index) const;
    // A choice made by code: the row the undo goes back to.
    void acceptIndex(std::int32_t index);
    // Stops calling into the owner (it is going).
    void forgetOwner() { owner_ = nullptr; }

protected:
    Widget* owner() const override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    LRESULT OnSelEndOkUndo(WPARAM, LPARAM);
    void OnSelChangeReflect();
    void OnSelEndOkReflect();
    void OnKillFocusReflect();
    int OnCharToItem(UINT ch, CListBox* list, UINT index);

    DECLARE_MESSAGE_MAP()

private:
    bool currentRowEnabled() const;

    PopupMenu* owner_;  // not owned
    std::string lastAcceptedText_;  // UTF-8
    std::int32_t lastAcceptedIndex_ = -1;  // the last enabled row chosen
    // Owned, but on the heap: a choice in the list may delete this combo box while the
    // list's own message is still being dispatched.
    WinMfcPopupMenuListBox* listBox_;
};

}  // namespace zel::pui
