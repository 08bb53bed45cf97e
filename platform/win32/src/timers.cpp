// Timers of windows and threads: set, killed, found due on the one clock and fired.
// The message loop (message_queue.cpp) synthesizes WM_TIMER for a due timer when the
// thread's queue has nothing posted.
#include "internal.h"
#include "internal_windows.h"

#include <algorithm>
#include <cstdio>

using namespace win32impl;

namespace win32impl {

// Of the calling thread's timers that are already due and whose window passes the filter, picks
// the earliest due; on a tie the lower seq wins. For example, with two timers both due at 100 and
// seqs 5 and 7, and now at 120, the timer with seq 5 is returned.
Timer* nextDueTimer(DWORD thread, HWND filter, std::uint64_t nowMs) {
    Timer* best = nullptr;
    for (Timer& t : windowState().timers) {
        if (t.thread != thread || t.dueMs > nowMs || !hwndMatches(filter, t.hwnd)) continue;
        if (!best || t.dueMs < best->dueMs || (t.dueMs == best->dueMs && t.seq < best->seq)) best = &t;
    }
    return best;
}

// Moves the due time forward by whole periods until it is past now, so missed periods are dropped
// rather than fired back to back. For example, with elapse 50, due 100 and now 260, the first step
// gives 150; then ((260-150)/50+1)*50 = 150 more gives 300.
void rearmTimer(Timer& timer, std::uint64_t nowMs) {
    const std::uint64_t period = timer.elapse;
    timer.dueMs += period;
    if (timer.dueMs <= nowMs) timer.dueMs += ((nowMs - timer.dueMs) / period + 1) * period;
}

// Finds the earliest due time among all the thread's timers, due or not, for any window. When the
// thread has no timers it returns false and leaves *dueMs untouched.
bool earliestTimer(DWORD thread, std::uint64_t* dueMs) {
    bool any = false;
    for (const Timer& t : windowState().timers) {
        if (t.thread != thread) continue;
        if (!any || t.dueMs < *dueMs) *dueMs = t.dueMs;
        any = true;
    }
    return any;
}

bool isLiveTimerProc(DWORD thread, TIMERPROC proc) {
    const auto& timers = windowState().timers;
    return std::any_of(timers.begin(), timers.end(),
                       [&](const Timer& t) { return t.thread == thread && t.proc == proc; });
}

void removeTimersOfWindow(HWND h) {
    windowState().timers.remove_if([&](const Timer& t) { return t.hwnd == h; });
}

void removeTimersOfThread(DWORD thread) {
    windowState().timers.remove_if([&](const Timer& t) { return t.thread == thread; });
}

// An exception thrown by the procedure is not passed back to the caller; it goes to
// abortOnEscapedException with a description of the timer.
void callTimerProcedure(TIMERPROC proc, HWND h, UINT_PTR id, DWORD timeMs) {
    try {
        proc(h, WM_TIMER, id, timeMs);
    } catch (...) {
        char where[96];
        std::snprintf(where, sizeof where, "the timer procedure of timer %llu (window %p)",
                      static_cast<unsigned long long>(id), static_cast<void*>(h));
        abortOnEscapedException(where);
    }
}

}  // namespace win32impl

// ---------------------------------------------------------------------------
extern "C" {

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    const DWORD me = GetCurrentThreadId();
    if (hWnd) {
        Window* w = findWindowOrFail(hWnd);
        if (!w) return 0;
        // A window timer may only be set by the thread that owns the window.
        if (w->thread != me) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    // The clamp keeps elapse at or above USER_TIMER_MINIMUM, which gives rearmTimer a nonzero
    // period to divide by.
    uElapse = std::clamp<UINT>(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    myQueue();
    const std::uint64_t due = tickMillis() + uElapse;
    Timer* existing = nullptr;
    // A timer is reused only if it has the same thread, window and id. A thread timer asked for
    // with id 0 never matches an existing one, so it always becomes a new timer.
    for (Timer& t : s.timers) {
        if (t.thread == me && t.hwnd == hWnd && t.id == nIDEvent && (hWnd || nIDEvent != 0)) existing = &t;
    }
    UINT_PTR id = nIDEvent;
    if (!existing && !hWnd) {
        // A new thread timer gets an id of its own (nIDEvent is ignored).
        auto taken = [&](UINT_PTR candidate) {
            for (const Timer& t : s.timers)
                if (t.hwnd == nullptr && t.id == candidate) return true;
            return false;
        };
        // The counter skips 0 when it wraps. Any id still held by a thread timer of any thread is
        // passed over.
        do {
            id = s.nextThreadTimerId++;
            if (s.nextThreadTimerId == 0) s.nextThreadTimerId = 1;
        } while (id == 0 || taken(id));
    }
    // Resetting an existing timer replaces its procedure, period, due time and seq, so it restarts
    // from now.
    Timer& t = existing ? *existing : s.timers.emplace_back();
    t.hwnd = hWnd;
    t.id = id;
    t.elapse = uElapse;
    t.proc = lpTimerFunc;
    t.dueMs = due;
    t.thread = me;
    t.seq = s.nextTimerSeq++;
    // Wakes the threads waiting on the shared state so they can take the new due time into
    // account.
    s.changed.notify_all();
    // A window timer stored with id 0 still reports 1, so the caller gets a nonzero result.
    return hWnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    const DWORD me = GetCurrentThreadId();
    if (hWnd) {
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        if (w->thread != me) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    // Only the calling thread's timer with this exact window and id is removed.
    for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
        if (it->hwnd == hWnd && it->id == uIDEvent && it->thread == me) {
            s.timers.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

}  // extern "C"
