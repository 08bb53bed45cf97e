/*
 * Basic pieces of the class library. AtlThrow raises a CAtlException carrying an HRESULT, and
 * Win32 error codes are mapped into HRESULTs. The file also gives the wide string's raw-buffer
 * access and the empty message map that command targets answer by default. Windows are destroyed
 * and shown through their handle, and the first application object made becomes the one AfxGetApp
 * returns.
 */
#include <afxwin.h>

namespace {
// The entry table holds only a zeroed terminator, and the base map is null, so a dispatch through
// kEmptyMap finds no handler.
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0}};
const AFX_MSGMAP kEmptyMap = {nullptr, kNoEntries};
CWinApp* currentApp = nullptr;
}  // namespace

void AtlThrow(HRESULT hr) { throw CAtlException(hr); }

HRESULT AtlHresultFromWin32(DWORD error) {
    const auto code = static_cast<HRESULT>(error);
    // Zero, and values that are already negative as an HRESULT, pass unchanged; a positive error
    // such as 5 becomes (5 & 0xFFFF) | 0x80070000 = 0x80070005.
    return code <= 0 ? code : static_cast<HRESULT>((error & 0x0000FFFFu) | 0x80070000u);
}

WCHAR* CStringW::GetBuffer(int minLength) {
    if (minLength < 0) AtlThrow(E_INVALIDARG);
    // The buffer only grows: GetBuffer(3) on a five-character string keeps all five, and
    // ReleaseBufferSetLength must then cut it to the real length.
    if (static_cast<std::size_t>(minLength) > text_.size()) text_.resize(static_cast<std::size_t>(minLength));
    return text_.data();
}

void CStringW::ReleaseBufferSetLength(int newLength) {
    if (newLength < 0) AtlThrow(E_INVALIDARG);
    text_.resize(static_cast<std::size_t>(newLength));
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return &kEmptyMap; }

CWnd::~CWnd() { DestroyWindow(); }

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    const BOOL destroyed = ::DestroyWindow(m_hWnd);
    // The handle is cleared even when the system call fails, so a second call, or the destructor,
    // returns FALSE without touching the window again.
    m_hWnd = nullptr;
    return destroyed;
}

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::InvalidateRgn(HRGN hRgn, BOOL bErase) { return ::InvalidateRgn(m_hWnd, hRgn, bErase); }

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    ShowWindow(SW_HIDE);
}

CWinApp::CWinApp(const WCHAR* appName) : m_pszAppName(appName) {
    // Only the first application object becomes current; another made while it lives is never
    // returned by AfxGetApp.
    if (currentApp == nullptr) currentApp = this;
}

CWinApp::~CWinApp() {
    if (currentApp == this) currentApp = nullptr;
}

CWinApp* AfxGetApp() { return currentApp; }
