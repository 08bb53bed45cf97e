// Stand-in for the MFC classes the framework derives from and calls: the application
// object chain, the window and dialog base classes and the wide string class.
#pragma once
#include <windows.h>

#include <string>

// The exception the string class and conversions raise, carrying an HRESULT.
class CAtlException {
public:
    explicit CAtlException(HRESULT hr) : m_hr(hr) {}
    operator HRESULT() const { return m_hr; }
    HRESULT m_hr;
};

[[noreturn]] void AtlThrow(HRESULT hr);
// An HRESULT made from a Windows error code, as HRESULT_FROM_WIN32 does.
HRESULT AtlHresultFromWin32(DWORD error);

#ifndef E_FAIL
#define E_FAIL static_cast<HRESULT>(0x80004005u)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057u)
#define E_OUTOFMEMORY static_cast<HRESULT>(0x8007000Eu)
#endif

// A wide string of UTF-16 code units.
class CStringW {
public:
    CStringW() = default;
    CStringW(const WCHAR* text) : text_(text == nullptr ? L"" : text) {}
    CStringW(const WCHAR* text, int length) : text_(text, static_cast<std::size_t>(length)) {}

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    const WCHAR* GetString() const { return text_.c_str(); }
    operator const WCHAR*() const { return text_.c_str(); }
    WCHAR GetAt(int index) const { return text_.at(static_cast<std::size_t>(index)); }
    void Empty() { text_.clear(); }

    // A writable buffer of at least minLength units (plus a terminator); raises
    // CAtlException(E_INVALIDARG) for a negative length.
    WCHAR* GetBuffer(int minLength);
    // Ends GetBuffer: the string keeps exactly newLength units.
    void ReleaseBufferSetLength(int newLength);

    bool operator==(const CStringW& other) const { return text_ == other.text_; }
    bool operator!=(const CStringW& other) const { return text_ != other.text_; }

private:
    std::wstring text_;
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 marks the end of the map
};
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CObject {
public:
    virtual ~CObject() = default;
};

class CCmdTarget : public CObject {
public:
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CWinThread : public CCmdTarget {
public:
    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }
};

// A window object over a native window; m_hWnd is null while no window is attached.
class CWnd : public CCmdTarget {
public:
    ~CWnd() override;  // destroys an attached window
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Destroys the attached window and detaches it.
    virtual BOOL DestroyWindow();
    BOOL ShowWindow(int nCmdShow);
    BOOL InvalidateRgn(HRGN hRgn, BOOL bErase = TRUE);

    HWND m_hWnd = nullptr;
};

// A dialog window without a modal loop: ending a dialog records its result and hides it.
class CDialog : public CWnd {
public:
    virtual void EndDialog(int nResult);

    int m_nModalResult = -1;
};

// The application object of a module; one per module, created at load.
class CWinApp : public CWinThread {
public:
    explicit CWinApp(const WCHAR* appName = nullptr);
    ~CWinApp() override;
    BOOL InitInstance() override { return TRUE; }
    const WCHAR* m_pszAppName;
};

// The module's application object, or null.
CWinApp* AfxGetApp();
