// Creating windows for CWnd objects: the object is attached by a thread CBT hook while the
// window is created, before its first message, and its procedure becomes AfxWndProc.
#include "internal.h"

namespace {

constexpr const WCHAR* kDefaultClass = L"AfxWnd";

void registerDefaultClass() {
    WNDCLASSEXW existing{};
    if (GetClassInfoExW(nullptr, kDefaultClass, &existing)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kDefaultClass;
    RegisterClassExW(&wc);
}

}  // namespace

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    afximpl::ThreadState& s = afximpl::threadState();
    if (code == HCBT_CREATEWND && s.windowInCreation != nullptr) {
        CWnd* wnd = s.windowInCreation;
        s.windowInCreation = nullptr;  // windows the new one creates get no object
        wnd->takeOver(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(s.creationHook, code, wParam, lParam);
}

namespace afximpl {

CreationHook::CreationHook(CWnd* wnd) {
    ThreadState& s = threadState();
    outerHook_ = s.creationHook;
    outerWindow_ = s.windowInCreation;
    // A window created while another is (a dialog's controls in OnInitDialog) shares the
    // hook already installed: a second one would pass each call on to the first, forever.
    if (outerHook_ == nullptr)
        s.creationHook = SetWindowsHookExW(WH_CBT, &AfxCbtFilterHook, nullptr, GetCurrentThreadId());
    s.windowInCreation = wnd;
}

CreationHook::~CreationHook() {
    ThreadState& s = threadState();
    if (outerHook_ == nullptr) UnhookWindowsHookEx(s.creationHook);
    s.creationHook = outerHook_;
    s.windowInCreation = outerWindow_;
}

}  // namespace afximpl

void CWnd::takeOver(HWND hWnd) {
    Attach(hWnd);
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (previous != &AfxWndProc) m_pfnSuper = previous;
}

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd != nullptr) return FALSE;
    if (lpszClassName == nullptr) {
        registerDefaultClass();
        lpszClassName = kDefaultClass;
    }
    HWND hWnd = nullptr;
    {
        afximpl::CreationHook hook(this);
        hWnd = CreateWindowExW(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                               nIDorHMenu, nullptr, lpParam);
    }
    if (hWnd == nullptr && m_hWnd != nullptr && !IsWindow(m_hWnd)) Detach();  // refused during creation
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    const HWND hwnd = m_hWnd;
    // Through AfxWndProc, WM_NCDESTROY detaches the object and PostNcDestroy may delete
    // it: then this object must not be touched after the window is gone.
    const bool detachesItself =
        reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == &AfxWndProc;
    const BOOL destroyed = ::DestroyWindow(hwnd);
    // A window attached without AfxWndProc gives no WM_NCDESTROY to detach it.
    if (!detachesItself && !IsWindow(hwnd)) Detach();
    return destroyed;
}

CWnd::~CWnd() {
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
    Detach();
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (previous != &AfxWndProc) m_pfnSuper = previous;
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == nullptr) return nullptr;
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper ? m_pfnSuper : DefWindowProcW));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::OnNcDestroy() {
    Default();
    // Give the window back its own procedure for whatever follows, then let go of it.
    if (m_hWnd != nullptr && m_pfnSuper != nullptr &&
        reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &AfxWndProc)
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    Detach();
    PostNcDestroy();
}

void CWnd::DeleteAfterDispatch() {
    if (m_nDispatchDepth > 0) {
        m_bDeletePending = true;
        return;
    }
    delete this;
}

AfxDispatchGuard::AfxDispatchGuard(CWnd* pWnd) : m_pWnd(pWnd) {
    if (m_pWnd) ++m_pWnd->m_nDispatchDepth;
}

AfxDispatchGuard::~AfxDispatchGuard() {
    if (!m_pWnd) return;
    if (--m_pWnd->m_nDispatchDepth == 0 && m_pWnd->m_bDeletePending) delete m_pWnd;
}
