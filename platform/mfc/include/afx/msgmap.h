// Message maps: a static table per window class of the messages it handles, searched from
// the most derived class to CWnd. Each entry keeps its handler as a member pointer of a
// known signature, recorded in nSig, so the dispatcher can call it with decoded arguments.
#pragma once
#include <afx/object.h>

class CCmdTarget;
typedef void (CCmdTarget::*AFX_PMSG)();

// Messages a control's own map handles when its parent reflects them back to it.
#define WM_REFLECT_BASE 0xBC00
// The one map message of the WM_CTLCOLORxxx family; the handler gets the control type.
#define WM_CTLCOLOR 0x0019
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define CN_COMMAND 0

// The handler signatures the dispatcher knows.
enum AfxSig : int {
    AfxSig_end = 0,
    AfxSig_bD,         // BOOL (CDC*)
    AfxSig_vv,         // void ()
    AfxSig_vOWNER,     // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vMEASUREID, // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_vwp,        // void (UINT, CPoint)
    AfxSig_vbNCCALC,   // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_hDWw,       // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_hDw,        // HBRUSH (CDC*, UINT), reflected
    AfxSig_vMEASURE,   // void (LPMEASUREITEMSTRUCT), reflected
    AfxSig_lwl,        // LRESULT (WPARAM, LPARAM)
    AfxSig_iwWw,       // int (UINT, CListBox*, UINT)
    AfxSig_vwwW,       // void (UINT, UINT, CScrollBar*)
    AfxSig_vww,        // void (UINT, UINT), reflected
    AfxSigCmd_v,       // void (), a command or a reflected control notification
    AfxSigCmd_b,       // BOOL (), a reflected control notification the parent may also see
    AfxSigNotify_v,    // void (NMHDR*, LRESULT*), reflected
    AfxSigNotify_b,    // BOOL (NMHDR*, LRESULT*), reflected; the parent may also see it
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;              // 0 with AfxSig_end marks the end of the map
    UINT nCode;                 // control notification code, or 0
    UINT nID;                   // first control id, or 0
    UINT nLastID;               // last control id, or 0
    int nSig;                   // AfxSig
    const UINT* pRegistered;    // a registered message's number, for ON_REGISTERED_MESSAGE
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                             \
protected:                                                \
    static const AFX_MSGMAP* GetThisMessageMap();         \
    const AFX_MSGMAP* GetMessageMap() const override;     \
                                                          \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }  \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
        typedef theClass ThisClass;                                                     \
        typedef baseClass TheBaseClass;                                                 \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                     \
    {0, 0, 0, 0, AfxSig_end, nullptr, nullptr}                                \
    };                                                                        \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                              \
    }

// A handler of a given member signature, stored type-erased.
#define AFX_HANDLER(type, fn) reinterpret_cast<AFX_PMSG>(static_cast<type>(fn))
#define AFX_ENTRY(msg, code, id, last, sig, type, fn) \
    {msg, code, id, last, sig, nullptr, AFX_HANDLER(type, fn)},

#define ON_WM_ERASEBKGND() AFX_ENTRY(WM_ERASEBKGND, 0, 0, 0, AfxSig_bD, BOOL (CWnd::*)(CDC*), &ThisClass::OnEraseBkgnd)
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnPaint)
#define ON_WM_NCPAINT() AFX_ENTRY(WM_NCPAINT, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnNcPaint)
#define ON_WM_NCCALCSIZE() \
    AFX_ENTRY(WM_NCCALCSIZE, 0, 0, 0, AfxSig_vbNCCALC, void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), &ThisClass::OnNcCalcSize)
#define ON_WM_CLOSE() AFX_ENTRY(WM_CLOSE, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnClose)
#define ON_WM_NCDESTROY() AFX_ENTRY(WM_NCDESTROY, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnNcDestroy)
#define ON_WM_DRAWITEM() \
    AFX_ENTRY(WM_DRAWITEM, 0, 0, 0, AfxSig_vOWNER, void (CWnd::*)(int, LPDRAWITEMSTRUCT), &ThisClass::OnDrawItem)
#define ON_WM_MEASUREITEM()                                                                   \
    AFX_ENTRY(WM_MEASUREITEM, 0, 0, 0, AfxSig_vMEASUREID, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), \
              &ThisClass::OnMeasureItem)
#define ON_WM_CTLCOLOR() \
    AFX_ENTRY(WM_CTLCOLOR, 0, 0, 0, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), &ThisClass::OnCtlColor)
#define AFX_MOUSE_ENTRY(msg, fn) AFX_ENTRY(msg, 0, 0, 0, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::fn)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// The row a typed character leads to in a list (-1: the list's own search; -2: none).
#define ON_WM_CHARTOITEM() \
    AFX_ENTRY(WM_CHARTOITEM, 0, 0, 0, AfxSig_iwWw, int (CWnd::*)(UINT, CListBox*, UINT), &ThisClass::OnCharToItem)
#define ON_WM_MOUSELEAVE() AFX_ENTRY(WM_MOUSELEAVE, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnMouseLeave)
// A scroll request from a scroll bar or a control (a trackbar); the scroll bar only when
// a CScrollBar object is attached to it.
#define ON_WM_HSCROLL() \
    AFX_ENTRY(WM_HSCROLL, 0, 0, 0, AfxSig_vwwW, void (CWnd::*)(UINT, UINT, CScrollBar*), &ThisClass::OnHScroll)
#define ON_WM_VSCROLL() \
    AFX_ENTRY(WM_VSCROLL, 0, 0, 0, AfxSig_vwwW, void (CWnd::*)(UINT, UINT, CScrollBar*), &ThisClass::OnVScroll)

// Reflected to the control that sent them.
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_ENTRY(WM_CTLCOLOR + WM_REFLECT_BASE, 0, 0, 0, AfxSig_hDw, HBRUSH (CWnd::*)(CDC*, UINT), &ThisClass::CtlColor)
#define ON_WM_MEASUREITEM_REFLECT()                                                            \
    AFX_ENTRY(WM_MEASUREITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vMEASURE, void (CWnd::*)(LPMEASUREITEMSTRUCT), \
              &ThisClass::MeasureItem)
#define ON_WM_HSCROLL_REFLECT() \
    AFX_ENTRY(WM_HSCROLL + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vww, void (CWnd::*)(UINT, UINT), &ThisClass::HScroll)
#define ON_WM_VSCROLL_REFLECT() \
    AFX_ENTRY(WM_VSCROLL + WM_REFLECT_BASE, 0, 0, 0, AfxSig_vww, void (CWnd::*)(UINT, UINT), &ThisClass::VScroll)
#define ON_CONTROL_REFLECT(code, fn) \
    AFX_ENTRY(WM_COMMAND + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0, AfxSigCmd_v, void (CCmdTarget::*)(), &ThisClass::fn)
#define ON_CONTROL_REFLECT_EX(code, fn) \
    AFX_ENTRY(WM_COMMAND + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0, AfxSigCmd_b, BOOL (CCmdTarget::*)(), &ThisClass::fn)
#define ON_NOTIFY_REFLECT(code, fn)                                                             \
    AFX_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0, AfxSigNotify_v,         \
              void (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::fn)
#define ON_NOTIFY_REFLECT_EX(code, fn)                                                          \
    AFX_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0, AfxSigNotify_b,         \
              BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::fn)

// Commands (a menu item, an accelerator, or BN_CLICKED from a control) by id.
#define ON_COMMAND(id, fn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSigCmd_v, void (CCmdTarget::*)(), &ThisClass::fn)
#define ON_MESSAGE(msg, fn) AFX_ENTRY(msg, 0, 0, 0, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), &ThisClass::fn)
#define ON_REGISTERED_MESSAGE(var, fn) \
    {0xC000, 0, 0, 0, AfxSig_lwl, &var, AFX_HANDLER(LRESULT (CWnd::*)(WPARAM, LPARAM), &ThisClass::fn)},
