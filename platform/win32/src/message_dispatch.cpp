// Calling window procedures: sent messages (within a thread and across threads),
// dispatched messages and timers, and the default window procedure.
#include "internal.h"
#include "internal_windows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace win32impl;

namespace win32impl {

// Must run inside a catch handler, since it rethrows the current exception to tell a
// std::exception (its what() text is reported) from anything else; stderr is flushed before abort
// so the message is not lost, and the function never returns.
void abortOnEscapedException(const std::string& where) {
    std::string what = "an exception that is not a std::exception";
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        what = std::string("std::exception \"") + e.what() + "\"";
    } catch (...) {
    }
    std::fprintf(stderr, "win32: %s escaped %s; the process stops\n", what.c_str(), where.c_str());
    std::fflush(stderr);
    std::abort();
}

// No exception leaves this function: one thrown by the procedure aborts the process with the class
// name, the message padded to four hex digits (message 15 gives "0x000F") and the handle. A null
// procedure falls back to DefWindowProcW.
LRESULT callWindowProcedure(WNDPROC proc, const WindowClass& cls, HWND h, UINT m, WPARAM wp, LPARAM lp) {
    try {
        return proc ? proc(h, m, wp, lp) : DefWindowProcW(h, m, wp, lp);
    } catch (...) {
        char message[64];
        std::snprintf(message, sizeof message, "message 0x%04X (window %p)", m, static_cast<void*>(h));
        abortOnEscapedException("the window procedure of class \"" + utf16ToUtf8(cls.name) + "\" handling " +
                                message);
    }
}

// Entered and left with the lock held; returns true whenever it took a message, false only when
// q.sent is empty. A message whose window is gone or now belongs to another thread is completed
// without setting its result.
bool processOneSent(Lock& lock, Queue& q) {
    if (q.sent.empty()) return false;
    std::shared_ptr<SentMessage> item = q.sent.front();
    q.sent.pop_front();
    Window* w = findWindow(item->hwnd);
    if (!w || w->thread != q.thread) {
        item->done = true;
        windowState().changed.notify_all();
        return true;
    }
    // The procedure and class are copied before unlocking, because the window record may change or
    // be erased while the procedure runs; the shared_ptr keeps the class alive for the call.
    const WNDPROC proc = w->proc;
    const std::shared_ptr<WindowClass> cls = w->cls;
    lock.unlock();
    const LRESULT r = callWindowProcedure(proc, *cls, item->hwnd, item->message, item->wParam, item->lParam);
    lock.lock();
    item->result = r;
    item->done = true;
    // Wakes the sender, which waits on the same condition in sendMessage until done is set.
    windowState().changed.notify_all();
    return true;
}

LRESULT sendMessage(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    Window* w = findWindowOrFail(h);
    if (!w) return 0;
    const DWORD me = GetCurrentThreadId();
    // On the window's own thread the procedure is called directly, with the lock released so it
    // can call back into these functions.
    if (w->thread == me) {
        const WNDPROC proc = w->proc;
        const std::shared_ptr<WindowClass> cls = w->cls;
        lock.unlock();
        return callWindowProcedure(proc, *cls, h, m, wp, lp);
    }
    // Another thread's window: queue it there and wait, handling messages sent to us.
    std::shared_ptr<Queue> target = queueOf(w->thread);
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    auto item = std::make_shared<SentMessage>(SentMessage{h, m, wp, lp});
    target->sent.push_back(item);
    s.changed.notify_all();
    Queue& mine = myQueue();
    // While waiting, this thread serves messages sent to its own queue, so two threads sending to
    // each other both make progress; each wake-up rechecks done.
    while (!item->done) {
        if (processOneSent(lock, mine)) continue;
        s.changed.wait(lock);
    }
    return item->result;
}

}  // namespace win32impl


// ---------------------------------------------------------------------------
extern "C" {

LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return sendMessage(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Lock lock(windowState().mutex);
    const DWORD me = GetCurrentThreadId();
    // WM_TIMER with a non-zero lParam goes to the timer procedure, never to the window procedure,
    // and is passed the tick count truncated to a DWORD.
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        // Only a TIMERPROC of a live timer of this thread is called (as Windows checks).
        const auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        if (!isLiveTimerProc(me, proc)) return 0;
        lock.unlock();
        callTimerProcedure(proc, lpMsg->hwnd, lpMsg->wParam, static_cast<DWORD>(tickMillis()));
        return 0;
    }
    if (lpMsg->hwnd == nullptr) return 0;  // a thread message: nothing to dispatch to
    Window* w = findWindowOrFail(lpMsg->hwnd);
    if (!w) return 0;
    // Messages for another thread's window are refused here, not forwarded.
    if (w->thread != me) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    const WNDPROC proc = w->proc;
    const std::shared_ptr<WindowClass> cls = w->cls;
    lock.unlock();
    return callWindowProcedure(proc, *cls, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

// Calls the procedure directly, without the exception guard of callWindowProcedure, and returns 0
// for a null procedure instead of using DefWindowProcW.
LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The geometry, paint and input handlers are tried in that order; the first that claims the
    // message supplies the result, and messages none of them claim fall to the switch below.
    if (defaultGeometry(hWnd, Msg, wParam, lParam, &result) || defaultPaint(hWnd, Msg, wParam, lParam, &result) ||
        defaultInput(hWnd, Msg, wParam, lParam, &result))
        return result;
    switch (Msg) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SETTEXT: {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        // A null lParam clears the title.
        w->title = text ? std::wstring(text) : std::wstring();
        return TRUE;
    }
    case WM_GETTEXTLENGTH: {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        return w ? static_cast<LRESULT>(w->title.size()) : 0;
    }
    case WM_GETTEXT: {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        if (!w || !buffer || wParam == 0) return 0;
        // wParam is the buffer size in characters including the terminator: a title "Hello" with
        // wParam 4 copies "Hel", terminates it and returns 3.
        const std::size_t n = std::min<std::size_t>(w->title.size(), wParam - 1);
        std::copy(w->title.begin(), w->title.begin() + static_cast<std::ptrdiff_t>(n), buffer);
        buffer[n] = 0;
        return static_cast<LRESULT>(n);
    }
    default:
        return 0;
    }
}

}  // extern "C"
