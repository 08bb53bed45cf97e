// Per-thread message queues: posting, the quit flag, and retrieving messages in Windows'
// order (GetMessageW, PeekMessageW and the test hooks that pump them).
#include "internal.h"
#include "internal_windows.h"

#include <win32/testing.h>

#include <chrono>

using namespace win32impl;

namespace {

// postTo refuses a post once the queue holds this many messages, returning FALSE with
// ERROR_NOT_ENOUGH_QUOTA.
constexpr std::size_t kMaxPostedMessages = 10000;  // Windows' default per-queue quota

// The thread is ending: its queue, its timers and its windows go (no messages are sent).
void dropThread(DWORD thread) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    auto it = s.queues.find(thread);
    if (it != s.queues.end()) {
        // Pending sent messages are marked done so their senders, woken by the notify below, stop
        // waiting; they get no result.
        for (auto& item : it->second->sent) item->done = true;
        s.queues.erase(it);
    }
    removeTimersOfThread(thread);
    // Handles are collected first so eraseWindowRecord does not run while s.windows is being
    // iterated.
    std::vector<HWND> mine;
    for (auto& [k, w] : s.windows)
        if (w->thread == thread) mine.push_back(w->handle);
    for (HWND h : mine) eraseWindowRecord(h);
    s.changed.notify_all();
}

// Its destructor runs at thread exit; thread is set only when myQueue creates the thread's queue,
// so a thread that never had a queue drops nothing.
struct QueueHolder {
    DWORD thread = 0;
    ~QueueHolder() {
        if (thread) dropThread(thread);
    }
};

thread_local QueueHolder t_queueHolder;

// Both bounds zero means no filter; otherwise the range is inclusive, so min 0x100 and max 0x108
// match both 0x100 and 0x108, and min above max matches nothing.
bool rangeMatches(UINT min, UINT max, UINT m) { return (min == 0 && max == 0) || (m >= min && m <= max); }

MSG makeMsg(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    MSG msg{};
    msg.hwnd = h;
    msg.message = m;
    msg.wParam = wp;
    msg.lParam = lp;
    // Time and pointer position are taken when the message is made, so a posted message carries
    // the moment of posting, not of retrieval.
    msg.time = static_cast<DWORD>(tickMillis());
    msg.pt = pointerPosition();
    return msg;
}

// One message for the calling thread, in Windows' order: messages sent from other threads
// are handled first (and counted in *sentHandled); then posted messages; then input (mouse
// and keys); then WM_QUIT; then WM_PAINT for a window that needs painting; then due timers. Called and returns with the lock held.
bool retrieve(Lock& lock, MSG* out, HWND filter, UINT min, UINT max, bool remove, bool includeQuit,
              int* sentHandled) {
    Queue* q = &myQueue();
    while (processOneSent(lock, *q)) {
        if (sentHandled) ++*sentHandled;
        // The queue is looked up again because the lock was released while each sent message's
        // procedure ran.
        q = &myQueue();
    }
    for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
        // The first matching message is taken; messages skipped by the filter stay queued in their
        // order, and without remove the match stays too.
        if (!rangeMatches(min, max, it->message) || !hwndMatches(filter, it->hwnd)) continue;
        *out = *it;
        if (remove) q->posted.erase(it);
        return true;
    }
    for (auto it = q->input.begin(); it != q->input.end(); ++it) {
        if (!rangeMatches(min, max, it->message) || !hwndMatches(filter, it->hwnd)) continue;
        *out = *it;
        if (remove) q->input.erase(it);
        return true;
    }
    // includeQuit is false for the test pumps, so they never consume WM_QUIT; a peek without
    // remove leaves the flag set.
    if (includeQuit && q->quit && rangeMatches(min, max, WM_QUIT)) {
        *out = makeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(q->quitCode), 0);
        if (remove) q->quit = false;
        return true;
    }
    if (rangeMatches(min, max, WM_PAINT)) {
        if (Window* w = nextWindowToPaint(q->thread, filter)) {
            *out = makeMsg(w->handle, WM_PAINT, 0, 0);
            // WM_PAINT stays due until the window validates; one that does not gets it
            // again only after its next invalidation, so a loop never spins on it.
            if (remove) w->paintSent = true;
            return true;
        }
    }
    if (rangeMatches(min, max, WM_TIMER)) {
        const std::uint64_t now = tickMillis();
        if (Timer* t = nextDueTimer(q->thread, filter, now)) {
            *out = makeMsg(t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc));
            // Only removal rearms the timer; a peek without remove leaves it due.
            if (remove) rearmTimer(*t, now);
            return true;
        }
    }
    return false;
}

bool validFilter(HWND filter) {
    // Null means any window, -1 means thread messages only (see hwndMatches), and anything else
    // must be an existing window.
    return filter == nullptr || filter == reinterpret_cast<HWND>(-1) || findWindow(filter) != nullptr;
}

// The lock is held only around retrieve, so procedures run unlocked. The count covers sent
// messages handled plus messages dispatched: one cross-thread send and two posts give 3. Pumping
// stops when nothing is due, and WM_QUIT is left in place.
int pumpCurrentThread() {
    int count = 0;
    for (;;) {
        MSG msg;
        {
            Lock lock(windowState().mutex);
            if (!retrieve(lock, &msg, nullptr, 0, 0, true, false, &count)) break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ++count;
    }
    return count;
}

}  // namespace

// ---------------------------------------------------------------------------
namespace win32impl {

// Creates the calling thread's queue on first use and registers the thread for cleanup at exit; it
// inserts into the queue map, so windowState().mutex must be held.
Queue& myQueue() {
    const DWORD me = GetCurrentThreadId();
    auto& slot = windowState().queues[me];
    if (!slot) {
        slot = std::make_shared<Queue>();
        slot->thread = me;
        t_queueHolder.thread = me;
    }
    return *slot;
}

// Never creates a queue: a thread that has not yet made one gets null, so posts and sends to its
// windows fail.
std::shared_ptr<Queue> queueOf(DWORD thread) {
    auto& queues = windowState().queues;
    auto it = queues.find(thread);
    return it == queues.end() ? nullptr : it->second;
}

bool hwndMatches(HWND filter, HWND h) {
    if (filter == nullptr) return true;
    if (filter == reinterpret_cast<HWND>(-1)) return h == nullptr;
    // A window filter also accepts messages for the window's descendants.
    return h == filter || isDescendant(filter, h);
}

BOOL postTo(Queue& q, HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (q.posted.size() >= kMaxPostedMessages) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    q.posted.push_back(makeMsg(h, m, wp, lp));
    // Wakes threads blocked in GetMessageW and senders waiting in sendMessage, which share this
    // condition.
    windowState().changed.notify_all();
    return TRUE;
}

// Lets GetMessageW waiters recheck timers after the clock is moved.
void onClockChanged() {
    Lock lock(windowState().mutex);
    windowState().changed.notify_all();
}

}  // namespace win32impl

// ---------------------------------------------------------------------------
namespace win32::testing {

int pumpMessages() { return pumpCurrentThread(); }

int runMessagesFor(std::int64_t milliseconds) {
    int count = pumpCurrentThread();
    // With the real clock, or with no time to run, it pumps once and returns.
    if (!isManualClock() || milliseconds <= 0) return count;
    const std::uint64_t end = tickMillis() + static_cast<std::uint64_t>(milliseconds);
    for (;;) {
        const std::uint64_t now = tickMillis();
        if (now >= end) break;
        bool any = false;
        std::uint64_t next = 0;
        {
            Lock lock(windowState().mutex);
            any = earliestTimer(GetCurrentThreadId(), &next);
        }
        // The manual clock steps to the earliest timer due before end, otherwise straight to end,
        // and the thread is pumped after each step. Example: run for 100 from 0 with a timer due
        // at 30 steps to 30, pumps, then goes on from there.
        const std::uint64_t target = (any && next > now && next < end) ? next : end;
        advanceClock(static_cast<std::int64_t>(target - now));
        count += pumpCurrentThread();
    }
    return count;
}

bool quitPosted(int* exitCode) {
    Lock lock(windowState().mutex);
    Queue& q = myQueue();
    // The flag is reported but not cleared, and the queue is created if the thread has none.
    if (q.quit && exitCode) *exitCode = q.quitCode;
    return q.quit;
}

}  // namespace win32::testing

// ---------------------------------------------------------------------------
extern "C" {

BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    // A null window posts a thread message to the caller's own queue.
    if (hWnd == nullptr) return postTo(myQueue(), nullptr, Msg, wParam, lParam);
    if (hWnd == HWND_BROADCAST) {
        for (auto& [k, w] : s.windows) {
            // Broadcast reaches only top-level windows that are not message-only and whose thread
            // has a queue; quota failures are ignored and TRUE is returned regardless.
            if (w->parent || w->messageOnly) continue;
            if (auto q = queueOf(w->thread)) postTo(*q, w->handle, Msg, wParam, lParam);
        }
        return TRUE;
    }
    Window* w = findWindowOrFail(hWnd);
    if (!w) return FALSE;
    std::shared_ptr<Queue> q = queueOf(w->thread);
    if (!q) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return postTo(*q, hWnd, Msg, wParam, lParam);
}

BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Lock lock(windowState().mutex);
    std::shared_ptr<Queue> q = queueOf(idThread);
    if (!q) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return postTo(*q, nullptr, Msg, wParam, lParam);
}

VOID WINAPI PostQuitMessage(int nExitCode) {
    Lock lock(windowState().mutex);
    Queue& q = myQueue();
    // A later call overwrites the exit code; only one WM_QUIT is delivered, because retrieve
    // clears the flag when it removes it.
    q.quit = true;
    q.quitCode = nExitCode;
    windowState().changed.notify_all();
}

BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (!validFilter(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    for (;;) {
        // Returns FALSE for WM_QUIT, -1 for bad arguments, and otherwise blocks until a message
        // arrives.
        if (retrieve(lock, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true, true, nullptr))
            return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        // Nothing yet: wait for a post, a send, a clock change, or (real clock) the next timer.
        std::uint64_t due = 0;
        if (earliestTimer(GetCurrentThreadId(), &due) && !clockIsManual()) {
            const std::uint64_t now = tickMillis();
            // Example: a timer due at 105 with now 100 waits 6 ms; an overdue timer waits 1 ms.
            // With a manual clock the wait has no timeout and ends only on a notify, such as from
            // onClockChanged.
            const std::uint64_t wait = due > now ? due - now : 0;
            s.changed.wait_for(lock, std::chrono::milliseconds(wait + 1));
        } else {
            s.changed.wait(lock);
        }
    }
}

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    Lock lock(windowState().mutex);
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!validFilter(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Never blocks; only the PM_REMOVE bit of wRemoveMsg is read, and WM_QUIT can be peeked like
    // any other message.
    return retrieve(lock, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0, true, nullptr)
               ? TRUE
               : FALSE;
}

}  // extern "C"
