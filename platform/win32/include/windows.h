// The stand-in for <windows.h>: the Win32 names, types, constants and functions the
// system's code calls, with the real names, signatures and constant values, implemented
// on Linux by the `win32` shared library. See platform/win32/MANIFEST.md for what each
// function really does here (real, partial or stub).
//
// Wide strings hold UTF-16 code units, one per wchar_t (see win32/types.h).
// Generic names (SendMessage, CreateWindowEx, ...) map to the W functions when UNICODE
// is defined, and to the A functions (where this stand-in has them) otherwise, as in the
// Windows headers. min/max are never defined as macros.
#pragma once

#include "win32/types.h"

// ---------------------------------------------------------------------------
// More basic types
// ---------------------------------------------------------------------------
#ifndef VOID
#define VOID void
#endif
typedef short SHORT;
typedef unsigned short USHORT;
typedef unsigned char UCHAR;
// BOOLEAN is one byte while BOOL is a 32-bit int, so pointers to the two cannot stand in for each
// other, and structs using them differ in layout.
typedef BYTE BOOLEAN;
typedef float FLOAT;
typedef void* PVOID;
typedef LONG* PLONG;
typedef LONG* LPLONG;
typedef BYTE* LPBYTE;
typedef BYTE* PBYTE;
typedef WORD* LPWORD;
typedef DWORD* PDWORD;
typedef UINT* PUINT;
// ATOM is 16 bits wide, the same width that MAKEINTATOM packs into the low word of a class-name
// pointer.
typedef WORD ATOM;
typedef WORD LANGID;
typedef DWORD LCID;
// A COLORREF packs a colour as 0x00BBGGRR, with red in the lowest byte, so pure red is 0x000000FF.
typedef DWORD COLORREF;
typedef const CHAR* LPCCH;
typedef const CHAR* PCSTR;
typedef CHAR* PSTR;
typedef const WCHAR* LPCWCH;
typedef const WCHAR* PCWSTR;
typedef WCHAR* PWSTR;
typedef WCHAR* LPWCH;
typedef CHAR* LPCH;
typedef SIZE_T* PSIZE_T;
// GetProcAddress answers this parameterless pointer type; cast it to the function's real type
// before calling anything that takes arguments.
typedef INT_PTR (WINAPI* FARPROC)();
typedef INT_PTR (WINAPI* NEARPROC)();
typedef INT_PTR (WINAPI* PROC)();

#ifdef UNICODE
// Under UNICODE the T types are wide, so TCHAR buffers and TEXT literals match the W functions
// that the generic names map to.
typedef WCHAR TCHAR;
typedef LPWSTR LPTSTR;
typedef LPCWSTR LPCTSTR;
#define __TEXT(quote) L##quote
#else
typedef CHAR TCHAR;
typedef LPSTR LPTSTR;
typedef LPCSTR LPCTSTR;
#define __TEXT(quote) quote
#endif
// The extra __TEXT step expands a macro argument before the L is pasted on. With #define NAME
// "abc", TEXT(NAME) becomes __TEXT("abc") and then L"abc", where pasting directly would give
// LNAME.
#define TEXT(quote) __TEXT(quote)

typedef struct tagPOINT { LONG x; LONG y; } POINT, *PPOINT, *LPPOINT;
typedef struct tagSIZE { LONG cx; LONG cy; } SIZE, *PSIZE, *LPSIZE;
// By Win32 convention a RECT's right and bottom lie just outside it, so width is right - left:
// {10, 20, 110, 70} is 100 by 50 pixels.
typedef struct tagRECT { LONG left; LONG top; LONG right; LONG bottom; } RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

// The anonymous struct and u name the same two halves of QuadPart. LowPart is unsigned and
// HighPart signed, so a QuadPart of -1 reads as LowPart 0xFFFFFFFF and HighPart -1 in the
// little-endian layout these halves assume.
typedef union _LARGE_INTEGER {
    struct { DWORD LowPart; LONG HighPart; };
    struct { DWORD LowPart; LONG HighPart; } u;
    LONGLONG QuadPart;
} LARGE_INTEGER, *PLARGE_INTEGER;

// Both halves are unsigned; copying a FILETIME field by field into LowPart and HighPart gives its
// 64-bit value in QuadPart, ready for arithmetic.
typedef union _ULARGE_INTEGER {
    struct { DWORD LowPart; DWORD HighPart; };
    struct { DWORD LowPart; DWORD HighPart; } u;
    ULONGLONG QuadPart;
} ULARGE_INTEGER, *PULARGE_INTEGER;

// ---------------------------------------------------------------------------
// Macros
// ---------------------------------------------------------------------------
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
// a fills the low word and b the high word, each cut to 16 bits first. MAKELONG(0, 100), the
// TBM_SETRANGE argument for a 0-to-100 range, is 100 << 16 = 0x00640000.
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// The word macros widen to DWORD_PTR first so they accept 64-bit WPARAM and LPARAM values; HIWORD
// reads bits 16 to 31 only and ignores the upper 32.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// The words come back unsigned: a packed coordinate of -1 reads as 0xFFFF, so cast it to short to
// recover the sign.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
// The DWORD cast stops sign extension into the 64-bit result: MAKELPARAM(0, 0x8000) is 0x80000000
// as a positive 64-bit value, not a negative one.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))

// MAX_PATH counts the terminating null, so a MAX_PATH buffer holds a path of at most 259
// characters.
#define MAX_PATH 260
#define INFINITE 0xFFFFFFFF

// Resource names and types: a small integer in the pointer, or a string.
#define IS_INTRESOURCE(_r) ((((ULONG_PTR)(_r)) >> 16) == 0)
// Only the low 16 bits survive, so MAKEINTRESOURCEW(0x10005) equals MAKEINTRESOURCEW(5).
// IS_INTRESOURCE above accepts any pointer value below 0x10000, null included.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))
// MAKEINTATOM follows UNICODE through LPTSTR, so an atom from class registration can be passed
// where a generic class name is expected.
#define MAKEINTATOM(i) ((LPTSTR)((ULONG_PTR)((WORD)(i))))
#ifdef UNICODE
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#else
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#endif

// The RT_ types go through the generic MAKEINTRESOURCE, so they are wide pointers only under
// UNICODE; without it, give FindResourceW MAKEINTRESOURCEW(n) instead.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_DLGINCLUDE MAKEINTRESOURCE(17)
#define RT_PLUGPLAY MAKEINTRESOURCE(19)
#define RT_VXD MAKEINTRESOURCE(20)
#define RT_ANICURSOR MAKEINTRESOURCE(21)
#define RT_ANIICON MAKEINTRESOURCE(22)
#define RT_HTML MAKEINTRESOURCE(23)
#define RT_MANIFEST MAKEINTRESOURCE(24)

// The primary language takes the low 10 bits and the sublanguage the 6 bits above them, so
// MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US) is 1 << 10 | 9 = 0x0409. The result is an int, not
// a WORD.
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
// PRIMARYLANGID(0x0409) gives 9 and SUBLANGID(0x0409) gives 1, undoing MAKELANGID.
#define PRIMARYLANGID(lgid) ((WORD)(lgid) & 0x3ff)
#define SUBLANGID(lgid) ((WORD)(lgid) >> 10)
#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01

// ---------------------------------------------------------------------------
// Error codes (winerror.h)
// ---------------------------------------------------------------------------
#define ERROR_SUCCESS 0L
// NO_ERROR is the same zero as ERROR_SUCCESS.
#define NO_ERROR 0L
// These are the values GetLastError answers. Each fits in 16 bits, so HRESULT_FROM_WIN32 maps it
// without losing bits.
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_BAD_LENGTH 24L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_CALL_NOT_IMPLEMENTED 120L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_INVALID_ADDRESS 487L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#define ERROR_NOT_FOUND 1168L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_INVALID_THREAD_ID 1444L
#define ERROR_TIMEOUT 1460L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_RESOURCE_LANG_NOT_FOUND 1815L
#define ERROR_NOT_ENOUGH_QUOTA 1816L

#ifndef _HRESULT_TYPEDEF_
// Each HRESULT name is guarded by #ifndef, so a header that defines it first keeps its own
// definition.
#define _HRESULT_TYPEDEF_(_sc) ((HRESULT)_sc)
#endif
#ifndef S_OK
#define S_OK ((HRESULT)0L)
#endif
#ifndef S_FALSE
// S_FALSE counts as success, so SUCCEEDED holds for it; code that must tell it from S_OK has to
// compare against S_OK directly.
#define S_FALSE ((HRESULT)1L)
#endif
#ifndef E_NOTIMPL
// Every E_ code has the top bit set, so once cast to the 32-bit HRESULT it is negative and FAILED
// holds for it.
#define E_NOTIMPL _HRESULT_TYPEDEF_(0x80004001L)
#endif
#ifndef E_NOINTERFACE
#define E_NOINTERFACE _HRESULT_TYPEDEF_(0x80004002L)
#endif
#ifndef E_POINTER
#define E_POINTER _HRESULT_TYPEDEF_(0x80004003L)
#endif
#ifndef E_ABORT
#define E_ABORT _HRESULT_TYPEDEF_(0x80004004L)
#endif
#ifndef E_FAIL
#define E_FAIL _HRESULT_TYPEDEF_(0x80004005L)
#endif
#ifndef E_UNEXPECTED
#define E_UNEXPECTED _HRESULT_TYPEDEF_(0x8000FFFFL)
#endif
#ifndef E_ACCESSDENIED
// E_ACCESSDENIED, E_HANDLE, E_OUTOFMEMORY and E_INVALIDARG equal HRESULT_FROM_WIN32 applied to
// error codes 5, 6, 14 and 87 from the list above.
#define E_ACCESSDENIED _HRESULT_TYPEDEF_(0x80070005L)
#endif
#ifndef E_HANDLE
#define E_HANDLE _HRESULT_TYPEDEF_(0x80070006L)
#endif
#ifndef E_OUTOFMEMORY
#define E_OUTOFMEMORY _HRESULT_TYPEDEF_(0x8007000EL)
#endif
#ifndef E_INVALIDARG
#define E_INVALIDARG _HRESULT_TYPEDEF_(0x80070057L)
#endif
#ifndef SUCCEEDED
// Only the sign bit decides: 0 and 1 succeed, and any value with the top bit set fails.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#endif
#ifndef FAILED
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#endif
#ifndef FACILITY_WIN32
#define FACILITY_WIN32 7
#endif
#ifndef HRESULT_FROM_WIN32
// Zero and negative values pass through unchanged, so ERROR_SUCCESS becomes S_OK. Any other value
// keeps its low 16 bits under facility 7 with the top bit set, so 5 becomes 0x80070005. The macro
// reads x twice, so pass no argument with side effects.
#define HRESULT_FROM_WIN32(x) \
    ((HRESULT)(x) <= 0 ? ((HRESULT)(x)) : ((HRESULT)(((x) & 0x0000FFFF) | (FACILITY_WIN32 << 16) | 0x80000000)))
#endif

// ---------------------------------------------------------------------------
// Code pages and conversion flags
// ---------------------------------------------------------------------------
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_SYMBOL 42
#define CP_UTF7 65000
// CP_UTF8 selects UTF-8 for both conversion functions; CP_ACP selects the active code page.
#define CP_UTF8 65001

// What a string comparison answers
#define CSTR_LESS_THAN 1
// Subtracting 2 from a CSTR_ answer gives a strcmp-style -1, 0 or 1 (CSTR_LESS_THAN becomes -1);
// check for the failure answer 0 before subtracting.
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
// Under the Win32 contract, MB_ERR_INVALID_CHARS makes an invalid input sequence fail the
// conversion with ERROR_NO_UNICODE_TRANSLATION instead of being replaced.
#define MB_ERR_INVALID_CHARS 0x00000008

#define WC_COMPOSITECHECK 0x00000200
#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
// WC_ERR_INVALID_CHARS does the same for an unpaired UTF-16 surrogate. Under the Win32 contract,
// CP_UTF8 takes no flags other than these two and no default character.
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_NO_BEST_FIT_CHARS 0x00000400

// ---------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------
typedef struct _FILETIME {
    // The two halves of one 64-bit value, low half first. A FILETIME is only 4-byte aligned, so
    // copy it into a ULARGE_INTEGER rather than reading it through a 64-bit pointer.
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *PFILETIME, *LPFILETIME;

typedef struct _SYSTEMTIME {
    // wDayOfWeek sits between wMonth and wDay, so initialise a SYSTEMTIME by field name rather
    // than by position.
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME, *PSYSTEMTIME, *LPSYSTEMTIME;

typedef struct _TIME_ZONE_INFORMATION {
    // By the Win32 contract UTC is local time plus Bias in minutes, with StandardBias or
    // DaylightBias added in its season; a zone one hour east of UTC has Bias -60.
    LONG Bias;
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
} TIME_ZONE_INFORMATION, *PTIME_ZONE_INFORMATION, *LPTIME_ZONE_INFORMATION;

#define TIME_ZONE_ID_UNKNOWN 0
#define TIME_ZONE_ID_STANDARD 1
#define TIME_ZONE_ID_DAYLIGHT 2
// This is the all-ones DWORD that GetTimeZoneInformation answers on failure, distinct from the
// three zone ids above.
#define TIME_ZONE_ID_INVALID ((DWORD)0xFFFFFFFF)

// ---------------------------------------------------------------------------
// Memory and modules
// ---------------------------------------------------------------------------
typedef struct _MEMORY_BASIC_INFORMATION {
    // With 8-byte pointers and SIZE_T, AllocationProtect sits at offset 16 and PartitionId at 20,
    // followed by two padding bytes. RegionSize is at 24, and State, Protect and Type at 32, 36
    // and 40, for 48 bytes in all.
    PVOID BaseAddress;
    PVOID AllocationBase;
    DWORD AllocationProtect;
    WORD PartitionId;
    SIZE_T RegionSize;
    DWORD State;
    DWORD Protect;
    DWORD Type;
} MEMORY_BASIC_INFORMATION, *PMEMORY_BASIC_INFORMATION;

#define PAGE_NOACCESS 0x01
#define PAGE_READONLY 0x02
#define PAGE_READWRITE 0x04
#define PAGE_WRITECOPY 0x08
#define PAGE_EXECUTE 0x10
#define PAGE_EXECUTE_READ 0x20
#define PAGE_EXECUTE_READWRITE 0x40
#define PAGE_EXECUTE_WRITECOPY 0x80
// PAGE_GUARD is a modifier ORed onto one of the single-bit protections above, so Protect is tested
// with &.
#define PAGE_GUARD 0x100
// State holds one of MEM_COMMIT, MEM_RESERVE or MEM_FREE, and Type holds one of MEM_PRIVATE,
// MEM_MAPPED or MEM_IMAGE.
#define MEM_COMMIT 0x00001000
#define MEM_RESERVE 0x00002000
#define MEM_FREE 0x00010000
#define MEM_PRIVATE 0x00020000
#define MEM_MAPPED 0x00040000
#define MEM_IMAGE 0x01000000

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
// With FROM_ADDRESS, GetModuleHandleExW reads lpModuleName as an address inside the module rather
// than as a name.
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004

// ---------------------------------------------------------------------------
// Windows, classes, messages
// ---------------------------------------------------------------------------
typedef LRESULT (CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef VOID (CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

typedef struct tagWNDCLASSEXW {
    // The Win32 contract expects cbSize set to sizeof(WNDCLASSEXW) before RegisterClassExW or
    // GetClassInfoExW.
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXW, *PWNDCLASSEXW, *LPWNDCLASSEXW;

typedef struct tagWNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
} WNDCLASSW, *PWNDCLASSW, *LPWNDCLASSW;

typedef struct tagCREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // cy, cx, y and x come in the reverse order of CreateWindowExW's X, Y, nWidth and nHeight, so
    // read them by name.
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTW, *LPCREATESTRUCTW;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
    DWORD lPrivate;
} MSG, *PMSG, *LPMSG;

#ifdef UNICODE
// Under UNICODE the generic struct names alias the wide structs that the W functions take.
typedef WNDCLASSEXW WNDCLASSEX;
typedef WNDCLASSW WNDCLASS;
typedef CREATESTRUCTW CREATESTRUCT;
typedef LPCREATESTRUCTW LPCREATESTRUCT;
#endif

// HWND_DESKTOP and HWND_TOP are both null: as a parent it means no parent window, and as an
// insert-after value it means the top of the z-order.
#define HWND_DESKTOP ((HWND)0)
// Giving HWND_MESSAGE as the parent makes a message-only window, which receives messages but is
// not shown.
#define HWND_MESSAGE ((HWND)-3)
// HWND_BROADCAST is a send or post target meaning every top-level window, not a window of its own.
#define HWND_BROADCAST ((HWND)0xffff)
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
// HWND_TOPMOST, HWND_NOTOPMOST and HWND_BOTTOM are z-order insert-after values, not windows, so
// messages are never sent to them.
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

// CW_USEDEFAULT is INT_MIN, a value no real position or size uses; on Windows only the X and
// nWidth arguments of an overlapped window honour it.
#define CW_USEDEFAULT ((int)0x80000000)

// Window styles
#define WS_OVERLAPPED 0x00000000L
// WS_OVERLAPPED is zero, so style & WS_OVERLAPPED is always false; a window is overlapped when it
// has neither WS_POPUP nor WS_CHILD.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// WS_CAPTION is WS_BORDER | WS_DLGFRAME (0x800000 | 0x400000), so test for a caption with (style &
// WS_CAPTION) == WS_CAPTION, not merely a nonzero result.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// WS_MINIMIZEBOX shares its bit with WS_GROUP, and WS_MAXIMIZEBOX shares its bit with WS_TABSTOP.
// The kind of window decides the reading: caption boxes for a top-level window, dialog navigation
// for a child.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
// 0x00C00000 | 0x00080000 | 0x00040000 | 0x00020000 | 0x00010000 gives 0x00CF0000.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_RIGHT 0x00001000L
// WS_EX_LEFT, WS_EX_LTRREADING and WS_EX_RIGHTSCROLLBAR are zero; they name defaults and cannot be
// tested with &.
#define WS_EX_LEFT 0x00000000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_LTRREADING 0x00000000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_RIGHTSCROLLBAR 0x00000000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)
#define WS_EX_PALETTEWINDOW (WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOINHERITLAYOUT 0x00100000L
#define WS_EX_LAYOUTRTL 0x00400000L
#define WS_EX_COMPOSITED 0x02000000L
#define WS_EX_NOACTIVATE 0x08000000L

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
// Under Win32 a window receives double-click messages only when its class has CS_DBLCLKS.
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000
// CS_DROPSHADOW is the one class style listed here above 16 bits.
#define CS_DROPSHADOW 0x00020000

// GetWindowLongPtr indices
#define GWLP_WNDPROC (-4)
// Negative indices select built-in fields of the window; nonnegative ones are byte offsets into
// the cbWndExtra bytes.
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
// The GWL_ names carry the same indices as their GWLP_ twins.
#define GWL_ID (-12)
#define GWL_USERDATA (-21)
// The DWLP_ values are byte offsets into a dialog's extra bytes, 8 apart because each slot holds a
// 64-bit LRESULT or pointer.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16

// PeekMessage options
#define PM_NOREMOVE 0x0000
// PM_REMOVE takes the message off the queue. With PM_NOREMOVE it stays, and the next GetMessageW
// or PeekMessageW sees it again; PM_NOYIELD is ORed onto either.
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// Timers
#define USER_TIMER_MAXIMUM 0x7FFFFFFF
// These are the bounds of a timer interval in milliseconds, and Win32 clamps SetTimer's uElapse
// into this range.
#define USER_TIMER_MINIMUM 0x0000000A

// Window messages
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_SETTINGCHANGE 0x001A
// WM_SETTINGCHANGE and WM_WININICHANGE are one value, so a switch can list only one of them.
#define WM_WININICHANGE 0x001A
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_GETOBJECT 0x003D
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_COPYDATA 0x004A
// WM_NOTIFY carries the sender's control id in wParam, and in lParam an NMHDR* or a larger record
// that starts with one, such as NMTREEVIEWW.
#define WM_NOTIFY 0x004E
#define WM_INPUTLANGCHANGE 0x0051
#define WM_HELP 0x0053
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_DISPLAYCHANGE 0x007E
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
// WM_KEYFIRST to WM_KEYLAST, and WM_MOUSEFIRST to WM_MOUSELAST further down, bound the keyboard
// and mouse messages as ranges for the filter arguments of GetMessageW and PeekMessageW.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_UNICHAR 0x0109
#define WM_KEYLAST 0x0109
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
// A trackbar sends its parent WM_HSCROLL with one of the TB_ scroll codes.
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define WM_CHANGEUISTATE 0x0127
#define WM_UPDATEUISTATE 0x0128
#define WM_QUERYUISTATE 0x0129
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_XBUTTONDOWN 0x020B
#define WM_XBUTTONUP 0x020C
#define WM_XBUTTONDBLCLK 0x020D
#define WM_MOUSEHWHEEL 0x020E
#define WM_MOUSELAST 0x020E
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_SIZING 0x0214
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_DROPFILES 0x0233
#define WM_MOUSEHOVER 0x02A1
#define WM_NCMOUSELEAVE 0x02A2
#define WM_MOUSELEAVE 0x02A3
#define WM_DPICHANGED 0x02E0
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_HOTKEY 0x0312
#define WM_PRINT 0x0317
#define WM_PRINTCLIENT 0x0318
#define WM_THEMECHANGED 0x031A
// Messages from WM_USER upward belong to a window class, as the trackbar's TBM_ messages at
// WM_USER + n do; the same number means different things to different classes.
#define WM_USER 0x0400
// WM_APP up to 0xBFFF is free for an application's own messages across all its windows.
#define WM_APP 0x8000

// Virtual keys
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
// VK_MENU is the Alt key. Letter and digit keys have no VK_ names and use their upper-case ASCII
// codes, 'A' to 'Z' and '0' to '9'.
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_MBUTTON 0x04
// VK_PRIOR is Page Up and VK_NEXT is Page Down.
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F2 0x71
#define VK_F4 0x73

// ---------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------
extern "C" {

// Errors, threads, process
DWORD WINAPI GetLastError(void);
// Per the Win32 contract the last-error value belongs to the calling thread, so read it right
// after the failing call, before another call can change it.
VOID WINAPI SetLastError(DWORD dwErrCode);
DWORD WINAPI GetCurrentThreadId(void);
DWORD WINAPI GetCurrentProcessId(void);

// Strings
int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar);
// For both conversions, a source length of -1 means a null-terminated string whose count includes
// the terminator, and a destination size of 0 asks only for the size needed. Convert twice: once
// to size the buffer, then to fill it.
int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCCH lpDefaultChar,
                               LPBOOL lpUsedDefaultChar);
// CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN by code unit; 0 on a bad argument.
int WINAPI CompareStringOrdinal(LPCWCH lpString1, int cchCount1, LPCWCH lpString2, int cchCount2, BOOL bIgnoreCase);

// Debug output
VOID WINAPI OutputDebugStringA(LPCSTR lpOutputString);
VOID WINAPI OutputDebugStringW(LPCWSTR lpOutputString);

// Time (one clock feeds all of these; see win32/testing.h)
VOID WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime);
VOID WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime);
VOID WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime);
VOID WINAPI GetSystemTimePreciseAsFileTime(LPFILETIME lpSystemTimeAsFileTime);
// GetTickCount is a DWORD of milliseconds and so wraps, but unsigned subtraction still gives the
// elapsed time across one wrap: 0x00000100 - 0xFFFFFF00 is 0x200, or 512 ms.
DWORD WINAPI GetTickCount(void);
ULONGLONG WINAPI GetTickCount64(void);
// Elapsed seconds are the counter difference divided by the frequency. Scale the remainder
// separately rather than multiplying the raw difference by a million, which can overflow 64 bits
// over long spans.
BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);
BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);
DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION lpTimeZoneInformation);
VOID WINAPI Sleep(DWORD dwMilliseconds);
BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime);
BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime);
BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime);
BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime);
BOOL WINAPI SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                            const SYSTEMTIME* lpUniversalTime, LPSYSTEMTIME lpLocalTime);
BOOL WINAPI TzSpecificLocalTimeToSystemTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                            const SYSTEMTIME* lpLocalTime, LPSYSTEMTIME lpUniversalTime);
// CompareFileTime answers -1, 0 or 1 as the first time is earlier than, equal to or later than the
// second.
LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2);

// Modules and memory
BOOL WINAPI GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule);
// GetModuleHandleW(nullptr) names the executable's own module; that handle carries no load count,
// so it is not passed to FreeLibrary.
HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName);
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);
DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
SIZE_T WINAPI VirtualQuery(LPCVOID lpAddress, PMEMORY_BASIC_INFORMATION lpBuffer, SIZE_T dwLength);
HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName);
HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName);
// lpProcName is narrow in every build; an ordinal is passed in as MAKEINTRESOURCEA(n).
FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL WINAPI FreeLibrary(HMODULE hLibModule);

// Resources
HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType);
// FindResourceW takes the name before the type, while FindResourceExW takes the type before the
// name, followed by a MAKELANGID language.
HRSRC WINAPI FindResourceExW(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, WORD wLanguage);
// The steps run in order: FindResourceW gives an HRSRC, LoadResource turns it into an HGLOBAL, and
// LockResource gives a pointer to SizeofResource bytes.
HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID WINAPI LockResource(HGLOBAL hResData);
DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
BOOL WINAPI FreeResource(HGLOBAL hResData);

// Window classes
ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpwcx);
// Both registrations answer an ATOM, or 0 on failure.
ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass);
BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance);
BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx);

// Windows
HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X,
                            int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam);
BOOL WINAPI DestroyWindow(HWND hWnd);
BOOL WINAPI IsWindow(HWND hWnd);
BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd);
LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// CallWindowProcW is how a subclass passes a message on to the window procedure it replaced
// through SetWindowLongPtrW with GWLP_WNDPROC.
LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex);
LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
// The LONG versions are 32 bits wide and would cut a 64-bit pointer in half, so GWLP_WNDPROC,
// GWLP_USERDATA and other pointer slots go through the Ptr versions.
LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex);
LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong);
// A property is one HANDLE per window and name; RemovePropW hands back the stored value so its
// owner can release it.
BOOL WINAPI SetPropW(HWND hWnd, LPCWSTR lpString, HANDLE hData);
HANDLE WINAPI GetPropW(HWND hWnd, LPCWSTR lpString);
HANDLE WINAPI RemovePropW(HWND hWnd, LPCWSTR lpString);
HWND WINAPI GetParent(HWND hWnd);
DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);

// Messages
LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// SendMessageW runs the target's procedure and returns its answer, but PostMessageW only queues
// the message, so anything lParam points to must outlive the call.
BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
VOID WINAPI PostQuitMessage(int nExitCode);
// GetMessageW answers 0 for WM_QUIT and -1 on error, so a message loop tests for > 0 rather than
// treating the result as true or false.
BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
BOOL WINAPI TranslateMessage(const MSG* lpMsg);
LRESULT WINAPI DispatchMessageW(const MSG* lpMsg);
// Registering the same string again answers the same id, between 0xC000 and 0xFFFF, so two windows
// can agree on a message by name.
UINT WINAPI RegisterWindowMessageW(LPCWSTR lpString);

// Timers
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
// KillTimer takes the id SetTimer answered; for a null hWnd that id is a new one rather than
// nIDEvent.
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent);

}  // extern "C"

// ---------------------------------------------------------------------------
// Generic names
// ---------------------------------------------------------------------------
#define CreateWindowW(lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu, hInstance, \
                      lpParam)                                                                                 \
    CreateWindowExW(0L, lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu, hInstance, \
                    lpParam)

#ifdef UNICODE
// Under UNICODE each generic function name maps to its W function, so TCHAR strings and the
// generic calls agree.
#define OutputDebugString OutputDebugStringW
#define GetModuleHandle GetModuleHandleW
#define GetModuleHandleEx GetModuleHandleExW
#define GetModuleFileName GetModuleFileNameW
#define LoadLibrary LoadLibraryW
#define FindResource FindResourceW
#define FindResourceEx FindResourceExW
#define RegisterClassEx RegisterClassExW
#define RegisterClass RegisterClassW
#define UnregisterClass UnregisterClassW
#define GetClassInfoEx GetClassInfoExW
#define CreateWindowEx CreateWindowExW
// CreateWindow ends up as CreateWindowExW with extended style 0, through the CreateWindowW macro
// above.
#define CreateWindow CreateWindowW
#define DefWindowProc DefWindowProcW
#define CallWindowProc CallWindowProcW
#define GetWindowLongPtr GetWindowLongPtrW
#define SetWindowLongPtr SetWindowLongPtrW
#define GetWindowLong GetWindowLongW
#define SetWindowLong SetWindowLongW
#define SetProp SetPropW
#define GetProp GetPropW
#define RemoveProp RemovePropW
#define SendMessage SendMessageW
#define PostMessage PostMessageW
#define PostThreadMessage PostThreadMessageW
#define GetMessage GetMessageW
#define PeekMessage PeekMessageW
#define DispatchMessage DispatchMessageW
#define RegisterWindowMessage RegisterWindowMessageW
#else
// Without UNICODE, these four generic names map to their A functions, and the window and message
// names in this block get no generic form.
#define OutputDebugString OutputDebugStringA
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA
#define LoadLibrary LoadLibraryA
#endif
#include <win32/files.h>
#include <win32/clipboard.h>
#include <win32/system.h>
#include <win32/threads.h>
#include <win32/gdi_dc.h>
#include <win32/gdi_fonts.h>
#include <win32/activation.h>
#include <win32/cursors.h>
#include <win32/window_tree.h>
#include <win32/painting.h>
#include <win32/geometry.h>
#include <win32/input.h>
#include <win32/gdi_draw.h>
#include <win32/hooks.h>
#include <win32/format_message.h>
#include <win32/controls.h>
#include <win32/edit.h>
#include <win32/combo_box.h>
#include <win32/dialogs.h>
#include <win32/scroll.h>
#include <win32/registry.h>
