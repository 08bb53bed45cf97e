// GDI objects owned by C++ objects.
#include "internal.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr) {
    // A null window gives a null handle to BeginPaint.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    // The device context is detached first, because EndPaint, not the object, releases the
    // painting context.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    // Attach never replaces a held object, and a null handle is refused.
    if (hObject == nullptr || m_hObject != nullptr) return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    const HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    // The handle is cleared before the GDI object is deleted, so the wrapper never keeps a deleted
    // handle.
    return ::DeleteObject(Detach());
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* lpLogFont) { return Attach(::CreateFontIndirectW(lpLogFont)); }

CFont* CFont::FromHandle(HFONT hFont) {
    if (hFont == nullptr) return nullptr;
    // One wrapper per font handle is reused until freeTemporaries detaches it; the wrapper never
    // owns the font.
    auto& slot = afximpl::threadState().temporaryFonts[hFont];
    if (!slot) {
        slot = std::make_unique<CFont>();
        slot->m_hObject = hFont;
    }
    return slot.get();
}

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
