// The window manager's records, shared by its sources: window classes and the atom table
// (window_classes.cpp), windows (window_records.cpp, window_longs.cpp, window_props.cpp),
// geometry and z-order (window_geometry.cpp, window_show.cpp), per-thread message queues
// (message_queue.cpp, message_dispatch.cpp), input (input_queue.cpp, keyboard.cpp, focus.cpp,
// activation.cpp), painting (paint.cpp, nonclient.cpp) and timers (timers.cpp).
//
// One process-wide mutex guards all of it and one condition variable wakes every waiter
// (GetMessageW, cross-thread SendMessageW) on any change; window procedures and timer
// procedures are always called with the mutex released, so they may call back freely.
// The functions of a section marked "locked" expect the caller to hold the mutex, unless
// their comment says otherwise.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "internal_drawing.h"

namespace win32impl {

struct WindowClass {
    std::wstring name;  // as registered
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON iconSmall = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCWSTR menuName = nullptr;  // an int resource, or a string kept in menuNameText
    std::wstring menuNameText;
    std::vector<BYTE> classExtra;
    int windowCount = 0;
};

// The window record. Visibility and the enabled state are the WS_VISIBLE and WS_DISABLED
// bits of `style`, as on Windows.
// A cairo region that frees itself.
using Region = std::unique_ptr<cairo_region_t, win32::DrawingRelease<&win32::DrawingLibrary::cairo_region_destroy>>;
inline Region emptyRegion() { return Region(drawingLibrary().cairo_region_create()); }

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    HWND parent = nullptr;  // child windows only
    HWND owner = nullptr;   // top-level windows only
    bool messageOnly = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // in the parent's client coordinates for a child, else screen coordinates
    RECT client{};  // the client area in window coordinates (from WM_NCCALCSIZE)
    Region update = emptyRegion();  // in client coordinates
    bool erasePending = false;
    bool framePending = false;   // WM_NCPAINT is due
    bool redrawOff = false;      // WM_SETREDRAW(FALSE)
    bool paintSent = false;  // WM_PAINT was retrieved; again only after a new invalidation
    std::wstring title;
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;  // GWLP_ID: the child id (hMenu of CreateWindowEx) or the menu
    LONG_PTR userData = 0;
    std::map<std::wstring, HANDLE> props;
    std::vector<BYTE> extra;     // cbWndExtra bytes
    std::vector<HWND> children;  // z-order, topmost first
    DWORD thread = 0;
    bool destroying = false;
    int scrollPos = 0;  // SB_VERT position, within 0..scrollMax
    int scrollMax = 0;  // set by the control that scrolls (setScrollLimit)
};

struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
};

struct Queue {
    DWORD thread = 0;
    std::deque<MSG> posted;
    std::deque<MSG> input;  // mouse and key messages, after the posted ones
    std::deque<std::shared_ptr<SentMessage>> sent;
    bool quit = false;
    int quitCode = 0;
};

struct Timer {
    HWND hwnd = nullptr;  // null for a thread timer
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    std::uint64_t dueMs = 0;
    DWORD thread = 0;
    std::uint64_t seq = 0;
};

struct WindowState {
    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::uintptr_t nextWindow = 0x20000;
    std::vector<std::shared_ptr<WindowClass>> classes;
    std::map<std::wstring, ATOM> atoms;  // upper-cased name -> atom (classes and messages)
    std::map<ATOM, std::wstring> atomNames;
    ATOM nextAtom = 0xC000;  // string atoms start here, as on Windows
    std::unordered_map<DWORD, std::shared_ptr<Queue>> queues;
    std::list<Timer> timers;
    std::uint64_t nextTimerSeq = 1;
    UINT_PTR nextThreadTimerId = 0x7FF0;
    std::vector<HWND> zOrder;  // top-level windows, topmost first
    HWND focus = nullptr;
    HWND capture = nullptr;
};

// Never destroyed: threads may exit after static destructors.
WindowState& windowState();

using Lock = std::unique_lock<std::mutex>;

inline std::uintptr_t windowKey(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// ---- window_classes.cpp (locked) ----
// The atom of a name (case-insensitive), added when new; 0 when the table is full.
ATOM addAtom(std::wstring_view name);
// The upper-cased name of an atom, or null.
const std::wstring* atomName(ATOM atom);
// A class by name or atom: same instance, then global; with `lenient` any class of that name.
std::shared_ptr<WindowClass> findClass(LPCWSTR name, HINSTANCE instance, bool lenient);

// ---- window_records.cpp (locked) ----
Window* findWindow(HWND h);
// As findWindow, with ERROR_INVALID_WINDOW_HANDLE when there is none.
Window* findWindowOrFail(HWND h);
bool isDescendant(HWND ancestor, HWND h);
// Removes a window and its whole subtree from the records (and their timers), without messages.
void eraseWindowRecord(HWND h);

// ---- window_geometry.cpp (locked) ----
// The window rectangle and the client rectangle in screen coordinates.
RECT windowRectOnScreen(const Window& w);
RECT clientRectOnScreen(const Window& w);
// The top-level window of `h` (itself for a top-level window).
Window* topLevelOf(Window* w);
// Visible: the window and each ancestor have WS_VISIBLE.
bool isVisible(const Window& w);
// The default frame of a style: its thickness at each side (the caption in `top`).
RECT defaultInsets(DWORD style, DWORD exStyle);

// ---- paint.cpp (locked) ----
// Which children an invalidation reaches: by default those of a window without
// WS_CLIPCHILDREN, as on Windows.
enum class Children { Default, All, None };
// Adds a rectangle (client coordinates; null: the whole client area) to the update region,
// and the same area to the children it reaches.
void invalidate(Window& w, const RECT* rect, bool erase, Children children);
// Whether the window has something to paint and may be painted now.
bool needsPaint(const Window& w);
// The first window of `thread` passing the filter that needs painting: parents before
// their children, top-level windows bottom to top.
Window* nextWindowToPaint(DWORD thread, HWND filter);

// ---- z-order (window_geometry.cpp, locked) ----
void raiseTopLevel(HWND h);

// ---- window_geometry.cpp (not locked) ----
// Sizes a new window's client area (WM_NCCALCSIZE); CreateWindowExW calls it between
// WM_NCCREATE and WM_CREATE.
void setInitialClient(HWND h);

// ---- hooks.cpp ----
// Calls the calling thread's CBT hooks with HCBT_CREATEWND; true when they refuse the window.
bool creationHooksRefuse(HWND h, CREATESTRUCTW* cs);

// ---- default window procedure helpers (not locked): true when the message is theirs ----
bool defaultGeometry(HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT* result);  // window_geometry.cpp
bool defaultPaint(HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT* result);     // paint.cpp
bool defaultInput(HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT* result);     // focus.cpp
// Draws the frame, caption and close box of a window (nonclient.cpp).
void paintFrame(HWND h);

// ---- scroll_position.cpp (not locked) ----
// The highest vertical scroll position of a window; a position above it comes down to it.
void setScrollLimit(HWND h, int maxPos);

// ---- message_queue.cpp (locked) ----
// The calling thread's queue, made when it first needs one.
Queue& myQueue();
std::shared_ptr<Queue> queueOf(DWORD thread);
// Whether a message of window `h` passes the hwnd filter of GetMessageW/PeekMessageW.
bool hwndMatches(HWND filter, HWND h);
BOOL postTo(Queue& queue, HWND h, UINT message, WPARAM wParam, LPARAM lParam);

// ---- input_queue.cpp (locked) ----
// Puts a mouse or key message in the input queue of the window's thread.
void postInput(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// The pointer position (screen pixels), for MSG.pt.
POINT pointerPosition();

// ---- message_dispatch.cpp ----
// SendMessageW: to a window of this thread directly, else through its thread's queue.
LRESULT sendMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// Handles one message sent to `queue`'s thread from another thread, if any. Called and
// returns with the lock held; releases it around the window procedure.
bool processOneSent(Lock& lock, Queue& queue);
// Calls a window procedure (DefWindowProcW when there is none), with the lock released.
// An exception that escapes it stops the process with a message naming the class and the
// message, rather than unwinding through the message loop that called it.
LRESULT callWindowProcedure(WNDPROC proc, const WindowClass& cls, HWND h, UINT message, WPARAM wParam,
                            LPARAM lParam);
// Called in a handler of the exception that escaped `where` (a window or timer procedure):
// writes what escaped where to stderr and aborts.
[[noreturn]] void abortOnEscapedException(const std::string& where);

// ---- timers.cpp (locked) ----
// The timer of `thread` (passing the hwnd filter) due at `nowMs` that fires first, or null.
Timer* nextDueTimer(DWORD thread, HWND filter, std::uint64_t nowMs);
// Sets a fired timer's next due time on its period's schedule; expirations missed meanwhile coalesce.
void rearmTimer(Timer& timer, std::uint64_t nowMs);
// The earliest due time of `thread`'s timers; false when it has none.
bool earliestTimer(DWORD thread, std::uint64_t* dueMs);
bool isLiveTimerProc(DWORD thread, TIMERPROC proc);
void removeTimersOfWindow(HWND h);
void removeTimersOfThread(DWORD thread);
// Fires a timer's TIMERPROC (with the lock released); an exception that escapes it stops
// the process as one from a window procedure does.
void callTimerProcedure(TIMERPROC proc, HWND h, UINT_PTR id, DWORD timeMs);

}  // namespace win32impl
