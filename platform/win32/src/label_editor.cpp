/*
 * Subclasses an EDIT child for in-place label editing. The edit's own procedure and an end
 * callback are kept as window properties. The replacement procedure sends Enter, Escape and loss
 * of focus to that callback, and passes everything else on to the edit.
 */
#include "internal_label_editor.h"

namespace win32impl {

namespace {

// The edit's own procedure and the control's end of an edit, kept on the edit while the
// subclass is in place.
constexpr const WCHAR* kEditProcProperty = L"win32impl.labelEditor.editProc";
constexpr const WCHAR* kEndProperty = L"win32impl.labelEditor.end";

// Both properties are read on every message; if either is missing, the message goes to
// DefWindowProcW instead of the edit's procedure.
LRESULT CALLBACK labelEditorProc(HWND editor, UINT m, WPARAM wp, LPARAM lp) {
    const auto editProc = reinterpret_cast<WNDPROC>(GetPropW(editor, kEditProcProperty));
    const auto end = reinterpret_cast<EndLabelEdit>(GetPropW(editor, kEndProperty));
    if (!editProc || !end) return DefWindowProcW(editor, m, wp, lp);
    switch (m) {
    // DLGC_WANTALLKEYS keeps a dialog from taking Enter or Escape before they reach WM_CHAR below.
    case WM_GETDLGCODE: return CallWindowProcW(editProc, editor, m, wp, lp) | DLGC_WANTALLKEYS;
    case WM_CHAR:
        if (wp != VK_RETURN && wp != VK_ESCAPE) break;
        // Enter ends the edit as accepted (true) and Escape as cancelled (false); the character is
        // swallowed and never reaches the edit.
        end(editor, wp == VK_RETURN);
        return 0;
    case WM_KILLFOCUS: {
        // The edit handles its own focus loss first, and only then is the edit ended as accepted.
        const LRESULT result = CallWindowProcW(editProc, editor, m, wp, lp);
        end(editor, true);
        return result;
    }
    case WM_NCDESTROY:
        RemovePropW(editor, kEditProcProperty);
        RemovePropW(editor, kEndProperty);
        // While the window is destroyed, the properties are removed and the edit's own procedure
        // is put back; the message still reaches that procedure at the end.
        SetWindowLongPtrW(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
        break;
    default: break;
    }
    return CallWindowProcW(editProc, editor, m, wp, lp);
}

}  // namespace

HWND createLabelEditor(HWND control, const std::wstring& text, HFONT font, EndLabelEdit end) {
    const HWND editor = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                        control, nullptr, nullptr, nullptr);
    if (!editor) return nullptr;
    // Both properties are set before the procedure is swapped, so labelEditorProc finds them from
    // its first message onward.
    const LONG_PTR editProc = GetWindowLongPtrW(editor, GWLP_WNDPROC);
    SetPropW(editor, kEditProcProperty, reinterpret_cast<HANDLE>(editProc));
    SetPropW(editor, kEndProperty, reinterpret_cast<HANDLE>(end));
    SetWindowLongPtrW(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(labelEditorProc));
    SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return editor;
}

}  // namespace win32impl
