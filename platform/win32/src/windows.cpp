// Windows, window classes, the atom table, per-thread message queues, sent and posted
// messages, the message loop and timers.
//
// One process-wide mutex guards all of it and one condition variable wakes every waiter
// (GetMessageW, cross-thread SendMessageW) on any change; window procedures and timer
// procedures are always called with the mutex released, so they may call back freely.
#include "internal.h"

#include <win32/testing.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

using win32impl::upperAscii;

// postTo refuses a message once a queue holds this many and sets ERROR_NOT_ENOUGH_QUOTA.
constexpr std::size_t kMaxPostedMessages = 10000;  // Windows' default per-queue quota
// addAtom hands out atoms upward from here and stops at 0xFFFF.
constexpr ATOM kFirstAtom = 0xC000;

// A registered class, held through shared_ptr by the class list and by each of its windows, so a
// window's cls stays valid after UnregisterClassW or resetWindows drops it from the list.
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
    // Owns the text that menuName points at when the menu name is a string.
    std::wstring menuNameText;
    // cbClsExtra bytes, zeroed at registration.
    std::vector<BYTE> classExtra;
    // Raised by CreateWindowExW and lowered by eraseWindowRecord; UnregisterClassW refuses while
    // it is above zero.
    int windowCount = 0;
};

// The window record. Visibility and the enabled state are the WS_VISIBLE and WS_DISABLED
// bits of `style`, as on Windows. Later slices add painting, focus and input state.
struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    // Copied from the class at creation; GWLP_WNDPROC changes it for this window alone.
    WNDPROC proc = nullptr;
    HWND parent = nullptr;  // child windows only
    HWND owner = nullptr;   // top-level windows only
    // Created with HWND_MESSAGE; left out of broadcasts and top-level enumeration.
    bool messageOnly = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // in the parent's client coordinates for a child, else screen coordinates
    std::wstring title;
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;  // GWLP_ID: the child id (hMenu of CreateWindowEx) or the menu
    LONG_PTR userData = 0;
    // Keyed by propKey, so string names compare without regard to ASCII case.
    std::map<std::wstring, HANDLE> props;
    std::vector<BYTE> extra;     // cbWndExtra bytes
    std::vector<HWND> children;  // z-order, topmost first
    // The creating thread: sends from other threads are queued to it, and only it may destroy the
    // window or set or kill its timers.
    DWORD thread = 0;
    // Set when WM_DESTROY is about to be sent; from then on DestroyWindow returns TRUE at once and
    // the window is left out of top-level enumeration.
    bool destroying = false;

    bool visible() const { return (style & WS_VISIBLE) != 0; }
    bool enabled() const { return (style & WS_DISABLED) == 0; }
};

// A message sent from another thread, shared by the waiting sender and the target queue; result is
// meaningful once done is true.
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    // Set by the target thread after its procedure returns, or set with result still 0 when the
    // window is gone, its thread exits or the state is reset.
    bool done = false;
};

// The message queue of one thread, created on that thread's first myQueue call.
struct Queue {
    DWORD thread = 0;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    // Set by PostQuitMessage; retrieve reports WM_QUIT only after no posted message matches, and
    // clears the flag only when removing.
    bool quit = false;
    int quitCode = 0;
};

// A timer of one thread, bound to a window or, with hwnd null, to the thread itself.
struct Timer {
    HWND hwnd = nullptr;  // null for a thread timer
    UINT_PTR id = 0;
    // Clamped by SetTimer to USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM, so the re-arm arithmetic
    // never divides by zero.
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    // The tickMillis time of the next expiry.
    std::uint64_t dueMs = 0;
    DWORD thread = 0;
    // Breaks ties between equal due times: the timer set or reset earlier fires first.
    std::uint64_t seq = 0;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    // Keyed by the handle's numeric value; the Window objects sit behind unique_ptr, so a rehash
    // does not move them.
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
    // Window handles start here and step by 2.
    std::uintptr_t nextWindow = 0x20000;
    std::vector<std::shared_ptr<WindowClass>> classes;
    // Shared by window classes and RegisterWindowMessageW.
    std::map<std::wstring, ATOM> atoms;  // upper-cased name -> atom (classes and messages)
    std::map<ATOM, std::wstring> atomNames;
    ATOM nextAtom = kFirstAtom;
    std::unordered_map<DWORD, std::shared_ptr<Queue>> queues;
    std::list<Timer> timers;
    std::uint64_t nextTimerSeq = 1;
    // The next id for a new thread timer; it wraps past 0.
    UINT_PTR nextThreadTimerId = 0x7FF0;
};

State& state() {
    static State* s = new State;  // never destroyed: threads may exit after static destructors
    return *s;
}

using Lock = std::unique_lock<std::mutex>;

// The handle's numeric value, used as the map key and as the sort key in topLevelWindows.
std::uintptr_t key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// Like the other helpers in this namespace, it expects the caller to hold state().mutex.
Window* findWindow(HWND h) {
    auto it = state().windows.find(key(h));
    return it == state().windows.end() ? nullptr : it->second.get();
}

Window* findWindowOrFail(HWND h) {
    Window* w = findWindow(h);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

bool isDescendant(HWND ancestor, HWND h) {
    Window* w = findWindow(h);
    while (w && w->parent) {
        if (w->parent == ancestor) return true;
        w = findWindow(w->parent);
    }
    return false;
}

// A null procedure falls back to DefWindowProcW.
LRESULT callProc(WNDPROC proc, HWND h, UINT m, WPARAM wp, LPARAM lp) {
    return proc ? proc(h, m, wp, lp) : DefWindowProcW(h, m, wp, lp);
}

// ---- per-thread queues ----

void dropThread(DWORD thread);

// Its thread_local copy is destroyed when its thread exits; if that thread ever made a queue, its
// id goes to dropThread.
struct QueueHolder {
    DWORD thread = 0;
    ~QueueHolder() {
        if (thread) dropThread(thread);
    }
};

thread_local QueueHolder t_queueHolder;

// Creates the calling thread's queue on first use and records the thread for cleanup at exit; the
// caller holds the mutex.
Queue& myQueue() {
    const DWORD me = GetCurrentThreadId();
    auto& slot = state().queues[me];
    if (!slot) {
        slot = std::make_shared<Queue>();
        slot->thread = me;
        t_queueHolder.thread = me;
    }
    return *slot;
}

// Null for a thread that has no queue: it never called myQueue, or it has already exited.
std::shared_ptr<Queue> queueOf(DWORD thread) {
    auto it = state().queues.find(thread);
    return it == state().queues.end() ? nullptr : it->second;
}

void eraseWindowRecord(HWND h);

// The thread is ending: its queue, its timers and its windows go (no messages are sent).
void dropThread(DWORD thread) {
    State& s = state();
    Lock lock(s.mutex);
    auto it = s.queues.find(thread);
    if (it != s.queues.end()) {
        // Pending sends to this thread are completed with result 0, so their senders stop waiting.
        for (auto& item : it->second->sent) item->done = true;
        s.queues.erase(it);
    }
    s.timers.remove_if([&](const Timer& t) { return t.thread == thread; });
    std::vector<HWND> mine;
    for (auto& [k, w] : s.windows)
        if (w->thread == thread) mine.push_back(w->handle);
    // A handle already removed as part of an earlier window's subtree is skipped by the miss check
    // in eraseWindowRecord.
    for (HWND h : mine) eraseWindowRecord(h);
    s.changed.notify_all();
}

// Removes a window and its whole subtree from the records, without messages.
void eraseWindowRecord(HWND h) {
    State& s = state();
    Window* w = findWindow(h);
    if (!w) return;
    // Copied because each child's erasure edits this vector.
    const std::vector<HWND> children = w->children;
    for (HWND c : children) eraseWindowRecord(c);
    w = findWindow(h);
    if (!w) return;
    if (w->parent) {
        if (Window* p = findWindow(w->parent)) {
            auto& v = p->children;
            v.erase(std::remove(v.begin(), v.end(), h), v.end());
        }
    }
    for (auto& [k, other] : s.windows)
        if (other->owner == h) other->owner = nullptr;
    // The window's timers go with it, so nextDueTimer never yields a WM_TIMER for a dead handle.
    s.timers.remove_if([&](const Timer& t) { return t.hwnd == h; });
    // Keeps UnregisterClassW's count of live windows correct.
    if (w->cls) --w->cls->windowCount;
    s.windows.erase(key(h));
}

// ---- atoms ----

ATOM addAtom(std::wstring_view name) {
    State& s = state();
    const std::wstring upper = upperAscii(name);
    auto it = s.atoms.find(upper);
    if (it != s.atoms.end()) return it->second;
    if (s.nextAtom == 0xFFFF) return 0;
    const ATOM atom = s.nextAtom++;
    s.atoms.emplace(upper, atom);
    // The upper-cased name is stored, so an atom and its name string map to the same property key.
    s.atomNames.emplace(atom, upper);
    return atom;
}

// The key under which a property is stored: its name (case-insensitive), or its atom.
std::wstring propKey(LPCWSTR name) {
    // An atom passed as IS_INTRESOURCE is keyed by its name when it has one; this key matches the
    // upper-cased string.
    if (IS_INTRESOURCE(name)) {
        const ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        auto it = state().atomNames.find(atom);
        if (it != state().atomNames.end()) return it->second;
        // An atom with no name gets U+0001 followed by its decimal value, e.g. 0xC005 gives U+0001
        // then "49157".
        return std::wstring(1, L'\x1') + std::to_wstring(atom);
    }
    return upperAscii(name);
}

// ---- classes ----

std::shared_ptr<WindowClass> findClass(LPCWSTR name, HINSTANCE instance, bool lenient) {
    State& s = state();
    if (!name) return nullptr;
    if (IS_INTRESOURCE(name)) {
        const ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        for (auto& c : s.classes)
            if (c->atom == atom && (c->instance == instance || (c->style & CS_GLOBALCLASS) || lenient)) return c;
        return nullptr;
    }
    for (auto& c : s.classes)
        if (win32impl::equalsNoCase(c->name, name) && c->instance == instance) return c;
    for (auto& c : s.classes)
        if (win32impl::equalsNoCase(c->name, name) && (c->style & CS_GLOBALCLASS)) return c;
    if (lenient)
        for (auto& c : s.classes)
            if (win32impl::equalsNoCase(c->name, name)) return c;
    return nullptr;
}

ATOM registerClass(const WNDCLASSEXW& wc) {
    State& s = state();
    Lock lock(s.mutex);
    // Needs a string name of 1 to 255 units and non-negative extra byte counts.
    if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || wc.lpszClassName[0] == 0 || wc.cbClsExtra < 0 ||
        wc.cbWndExtra < 0 || win32impl::wideLength(wc.lpszClassName) > 255) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A clash means the same name under the same instance, or under any instance when either class
    // is global; the same name under another instance is allowed.
    for (auto& c : s.classes) {
        if (win32impl::equalsNoCase(c->name, wc.lpszClassName) &&
            (c->instance == wc.hInstance || (c->style & CS_GLOBALCLASS) || (wc.style & CS_GLOBALCLASS))) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    }
    auto c = std::make_shared<WindowClass>();
    c->name = wc.lpszClassName;
    // Two classes of one name under different instances get the same atom, since addAtom returns
    // the existing one.
    c->atom = addAtom(c->name);
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->clsExtra = wc.cbClsExtra;
    c->wndExtra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->iconSmall = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuNameText = wc.lpszMenuName;
        // Points into menuNameText, which lives as long as the class.
        c->menuName = c->menuNameText.c_str();
    } else {
        c->menuName = wc.lpszMenuName;
    }
    c->classExtra.assign(static_cast<std::size_t>(wc.cbClsExtra), 0);
    s.classes.push_back(c);
    return c->atom;
}

// ---- sending ----

// Processes one message sent to the calling thread from another thread, if any.
// Called and returns with the lock held; releases it around the window procedure.
bool processOneSent(Lock& lock, Queue& q) {
    if (q.sent.empty()) return false;
    std::shared_ptr<SentMessage> item = q.sent.front();
    q.sent.pop_front();
    Window* w = findWindow(item->hwnd);
    // A window gone, or no longer of this thread, completes the send with result 0 so the sender
    // stops waiting.
    if (!w || w->thread != q.thread) {
        item->done = true;
        state().changed.notify_all();
        return true;
    }
    // Read under the lock; the procedure then runs unlocked so it can call back into the API.
    const WNDPROC proc = w->proc;
    lock.unlock();
    const LRESULT r = callProc(proc, item->hwnd, item->message, item->wParam, item->lParam);
    lock.lock();
    item->result = r;
    item->done = true;
    state().changed.notify_all();
    return true;
}

// A call on the window's own thread is direct; a call from another thread is queued to that thread
// and waits for its result.
LRESULT sendMessage(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    State& s = state();
    Lock lock(s.mutex);
    Window* w = findWindowOrFail(h);
    if (!w) return 0;
    const DWORD me = GetCurrentThreadId();
    // Same thread: the procedure is called at once, with the lock released.
    if (w->thread == me) {
        const WNDPROC proc = w->proc;
        lock.unlock();
        return callProc(proc, h, m, wp, lp);
    }
    // Another thread's window: queue it there and wait, handling messages sent to us.
    std::shared_ptr<Queue> target = queueOf(w->thread);
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Shared, since the sender and the target queue each hold it and either may let go first.
    auto item = std::make_shared<SentMessage>(SentMessage{h, m, wp, lp});
    target->sent.push_back(item);
    s.changed.notify_all();
    Queue& mine = myQueue();
    // While waiting, this thread serves sends aimed at itself, so two threads sending to each
    // other do not deadlock.
    while (!item->done) {
        if (processOneSent(lock, mine)) continue;
        // Wakes on any notify_all and checks done again.
        s.changed.wait(lock);
    }
    return item->result;
}

// ---- retrieving ----

bool hwndMatches(HWND filter, HWND h) {
    if (filter == nullptr) return true;
    if (filter == reinterpret_cast<HWND>(-1)) return h == nullptr;
    return h == filter || isDescendant(filter, h);
}

// A range of 0 to 0 means no filter.
bool rangeMatches(UINT min, UINT max, UINT m) { return (min == 0 && max == 0) || (m >= min && m <= max); }

MSG makeMsg(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    MSG msg{};
    msg.hwnd = h;
    msg.message = m;
    msg.wParam = wp;
    msg.lParam = lp;
    msg.time = static_cast<DWORD>(win32impl::tickMillis());
    return msg;
}

// Among this thread's due timers matching the filter, the earliest due wins, then the lowest seq.
Timer* nextDueTimer(DWORD thread, HWND filter, std::uint64_t now) {
    Timer* best = nullptr;
    for (Timer& t : state().timers) {
        if (t.thread != thread || t.dueMs > now || !hwndMatches(filter, t.hwnd)) continue;
        if (!best || t.dueMs < best->dueMs || (t.dueMs == best->dueMs && t.seq < best->seq)) best = &t;
    }
    return best;
}

// One message for the calling thread, in Windows' order: messages sent from other threads
// are handled first (and counted in *sentHandled); then posted messages; then WM_QUIT;
// then due timers. Called and returns with the lock held.
bool retrieve(Lock& lock, MSG* out, HWND filter, UINT min, UINT max, bool remove, bool includeQuit,
              int* sentHandled) {
    // Each handled send may release the lock, so the queue reference is fetched again after each
    // one.
    Queue* q = &myQueue();
    while (processOneSent(lock, *q)) {
        if (sentHandled) ++*sentHandled;
        q = &myQueue();
    }
    for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
        if (!rangeMatches(min, max, it->message) || !hwndMatches(filter, it->hwnd)) continue;
        *out = *it;
        // The iterator is not used after erase; the function returns at once.
        if (remove) q->posted.erase(it);
        return true;
    }
    // includeQuit is false for pumpCurrentThread, so its loop leaves a pending quit in place.
    if (includeQuit && q->quit && rangeMatches(min, max, WM_QUIT)) {
        *out = makeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(q->quitCode), 0);
        if (remove) q->quit = false;
        return true;
    }
    if (rangeMatches(min, max, WM_TIMER)) {
        const std::uint64_t now = win32impl::tickMillis();
        if (Timer* t = nextDueTimer(q->thread, filter, now)) {
            *out = makeMsg(t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc));
            // With PM_NOREMOVE the timer stays due and the same WM_TIMER is seen again.
            if (remove) {
                // Re-arm on the period's schedule; expirations missed meanwhile coalesce.
                const std::uint64_t period = t->elapse;
                t->dueMs += period;
                // e.g. period 100, due 1000, now 1350: due becomes 1100, still past, so (1350 -
                // 1100) / 100 + 1 = 3 periods more give 1400, the first time after now.
                if (t->dueMs <= now) t->dueMs += ((now - t->dueMs) / period + 1) * period;
            }
            return true;
        }
    }
    return false;
}

// Sets any to false and returns 0 when the thread has no timers; the due time may already lie in
// the past.
std::uint64_t earliestTimer(DWORD thread, bool& any) {
    any = false;
    std::uint64_t best = 0;
    for (const Timer& t : state().timers) {
        if (t.thread != thread) continue;
        if (!any || t.dueMs < best) best = t.dueMs;
        any = true;
    }
    return best;
}

// A non-null filter other than -1 must name a live window.
bool validFilter(HWND filter) {
    return filter == nullptr || filter == reinterpret_cast<HWND>(-1) || findWindow(filter) != nullptr;
}

// Key messages to characters, without keyboard state (later slices add input).
WCHAR charForKey(WPARAM vk) {
    if (vk >= '0' && vk <= '9') return static_cast<WCHAR>(vk);
    if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(vk - 'A' + 'a');
    switch (vk) {
    case VK_SPACE: return L' ';
    case VK_RETURN: return L'\r';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_ESCAPE: return 27;
    default: return 0;
    }
}

// Appends to the back of the queue and wakes every waiter; the caller holds the mutex.
BOOL postTo(Queue& q, HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (q.posted.size() >= kMaxPostedMessages) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    q.posted.push_back(makeMsg(h, m, wp, lp));
    state().changed.notify_all();
    return TRUE;
}

// Retrieves and dispatches until nothing matches, without waiting; the count includes sends
// handled from other threads. WM_QUIT is left in place.
int pumpCurrentThread() {
    int count = 0;
    for (;;) {
        MSG msg;
        {
            Lock lock(state().mutex);
            // The lock is held only while retrieving; translation and dispatch run unlocked.
            if (!retrieve(lock, &msg, nullptr, 0, 0, true, false, &count)) break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ++count;
    }
    return count;
}

// WM_DESTROY to the window and then, window by window, to its children (while they all
// still exist); then WM_NCDESTROY children first, and the records go.
void sendDestroy(HWND h) {
    // destroying is set before WM_DESTROY, so a DestroyWindow call from the handler returns TRUE
    // at once.
    std::vector<HWND> children;
    {
        Lock lock(state().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        w->destroying = true;
    }
    // Sent unlocked, so the handler may call back into the window functions.
    sendMessage(h, WM_DESTROY, 0, 0);
    {
        Lock lock(state().mutex);
        // Read after WM_DESTROY, so children the handler created or destroyed are counted as they
        // now stand.
        if (Window* w = findWindow(h)) children = w->children;
    }
    for (HWND c : children) sendDestroy(c);
}

// Post-order: every child gets WM_NCDESTROY and loses its record before the parent.
void freeWindow(HWND h) {
    std::vector<HWND> children;
    {
        Lock lock(state().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        children = w->children;
    }
    for (HWND c : children) freeWindow(c);
    // Sent while the record still exists, so the handler can still query the window.
    sendMessage(h, WM_NCDESTROY, 0, 0);
    Lock lock(state().mutex);
    // Also removes any child created under h after the snapshot.
    eraseWindowRecord(h);
    state().changed.notify_all();
}

// Owned windows of this thread not yet being destroyed go first; then WM_DESTROY runs top-down and
// WM_NCDESTROY bottom-up.
void destroyWindow(HWND h) {
    // Owned windows go first.
    std::vector<HWND> owned;
    {
        Lock lock(state().mutex);
        const DWORD me = GetCurrentThreadId();
        for (auto& [k, w] : state().windows)
            if (w->owner == h && w->thread == me && !w->destroying) owned.push_back(w->handle);
    }
    // Through DestroyWindow, which checks each handle again, since earlier destructions may
    // already have removed it.
    for (HWND o : owned) DestroyWindow(o);
    sendDestroy(h);
    freeWindow(h);
}

}  // namespace

// ---------------------------------------------------------------------------
namespace win32impl {

// Wakes GetMessageW waiters so they check their timers against the new clock.
void onClockChanged() {
    Lock lock(state().mutex);
    state().changed.notify_all();
}

// Atoms, the atom counter and the handle counter survive a reset; queues are kept but emptied, and
// pending sends are completed with their current results.
void resetWindows() {
    State& s = state();
    Lock lock(s.mutex);
    s.windows.clear();
    s.classes.clear();
    s.timers.clear();
    for (auto& [tid, q] : s.queues) {
        q->posted.clear();
        for (auto& item : q->sent) item->done = true;
        q->sent.clear();
        q->quit = false;
        q->quitCode = 0;
    }
    s.changed.notify_all();
}

}  // namespace win32impl

// ---------------------------------------------------------------------------
namespace win32::testing {

// Dispatches whatever is ready now; the count includes sends handled from other threads.
int pumpMessages() { return pumpCurrentThread(); }

// With a manual clock, it moves the clock forward in steps to each next timer of this thread
// before the end and pumps at each step. e.g. 250 ms with a 100 ms timer: steps to 100, 200, then
// 250.
int runMessagesFor(std::int64_t milliseconds) {
    int count = pumpCurrentThread();
    // With a real clock or a non-positive time, only the first pump happens.
    if (!isManualClock() || milliseconds <= 0) return count;
    const std::uint64_t end = win32impl::tickMillis() + static_cast<std::uint64_t>(milliseconds);
    for (;;) {
        const std::uint64_t now = win32impl::tickMillis();
        if (now >= end) break;
        bool any = false;
        std::uint64_t next;
        {
            Lock lock(state().mutex);
            next = earliestTimer(GetCurrentThreadId(), any);
        }
        // Jumps to the next timer if it falls strictly between now and end, and otherwise straight
        // to end.
        const std::uint64_t target = (any && next > now && next < end) ? next : end;
        advanceClock(static_cast<std::int64_t>(target - now));
        count += pumpCurrentThread();
    }
    return count;
}

// Reports the pending quit without clearing it.
bool quitPosted(int* exitCode) {
    Lock lock(state().mutex);
    Queue& q = myQueue();
    if (q.quit && exitCode) *exitCode = q.quitCode;
    return q.quit;
}

// Counts every record, message-only and mid-destruction windows included.
int liveWindowCount() {
    Lock lock(state().mutex);
    return static_cast<int>(state().windows.size());
}

// Ends with ERROR_SUCCESS so no reset step's error stays as the last error.
void reset() {
    win32impl::resetWindows();
    win32impl::resetClock();
    win32impl::resetDebugOutput();
    SetLastError(ERROR_SUCCESS);
}

}  // namespace win32::testing

// ---------------------------------------------------------------------------
extern "C" {

// ---- classes ----

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpwcx) {
    // cbSize must match the structure exactly.
    if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return registerClass(*lpwcx);
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass) {
    if (!lpWndClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Converted to the extended form with hIconSm left null.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = lpWndClass->style;
    wc.lpfnWndProc = lpWndClass->lpfnWndProc;
    wc.cbClsExtra = lpWndClass->cbClsExtra;
    wc.cbWndExtra = lpWndClass->cbWndExtra;
    wc.hInstance = lpWndClass->hInstance;
    wc.hIcon = lpWndClass->hIcon;
    wc.hCursor = lpWndClass->hCursor;
    wc.hbrBackground = lpWndClass->hbrBackground;
    wc.lpszMenuName = lpWndClass->lpszMenuName;
    wc.lpszClassName = lpWndClass->lpszClassName;
    return registerClass(wc);
}

BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
    State& s = state();
    Lock lock(s.mutex);
    // A null hInstance makes the lookup lenient, so a class of any instance with that name can be
    // found.
    std::shared_ptr<WindowClass> c = findClass(lpClassName, hInstance, hInstance == nullptr);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Refused while any window of the class still exists.
    if (c->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    s.classes.erase(std::remove(s.classes.begin(), s.classes.end(), c), s.classes.end());
    return TRUE;
}

BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx) {
    State& s = state();
    Lock lock(s.mutex);
    // A null hInstance makes the lookup lenient.
    std::shared_ptr<WindowClass> c = findClass(lpszClass, hInstance, hInstance == nullptr);
    if (!c || !lpwcx) {
        SetLastError(c ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    lpwcx->cbSize = sizeof(WNDCLASSEXW);
    lpwcx->style = c->style;
    lpwcx->lpfnWndProc = c->proc;
    lpwcx->cbClsExtra = c->clsExtra;
    lpwcx->cbWndExtra = c->wndExtra;
    lpwcx->hInstance = c->instance;
    lpwcx->hIcon = c->icon;
    lpwcx->hCursor = c->cursor;
    lpwcx->hbrBackground = c->background;
    lpwcx->lpszMenuName = c->menuName;
    // Gives back the caller's own pointer, not the stored name.
    lpwcx->lpszClassName = lpszClass;
    lpwcx->hIconSm = c->iconSmall;
    // The class atom is returned as the BOOL, so success is nonzero.
    return c->atom;
}

// ---- windows ----

HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X,
                            int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
    State& s = state();
    Lock lock(s.mutex);
    // Lenient: after the exact and global matches, a class of any instance with that name is
    // accepted.
    std::shared_ptr<WindowClass> cls = findClass(lpClassName, hInstance, true);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool messageOnly = hWndParent == HWND_MESSAGE;
    Window* parentWindow = nullptr;
    if (hWndParent && !messageOnly) {
        parentWindow = findWindow(hWndParent);
        if (!parentWindow) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
    }
    const bool child = (dwStyle & WS_CHILD) != 0;
    // WS_CHILD with no parent fails, except for a message-only window.
    if (child && !parentWindow && !messageOnly) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }

    auto w = std::make_unique<Window>();
    const HWND h = reinterpret_cast<HWND>(s.nextWindow);
    // The counter only rises and is not reset by resetWindows.
    s.nextWindow += 2;
    w->handle = h;
    w->cls = cls;
    w->proc = cls->proc;
    w->messageOnly = messageOnly;
    w->style = dwStyle;
    w->exStyle = dwExStyle;
    w->instance = hInstance;
    w->thread = GetCurrentThreadId();
    w->extra.assign(static_cast<std::size_t>(cls->wndExtra), 0);
    if (lpWindowName && !IS_INTRESOURCE(lpWindowName)) w->title = lpWindowName;
    // CW_USEDEFAULT in X places the window at 0,0 and ignores Y; in nWidth it gives an overlapped
    // window 800 by 600 and a child or popup 0 by 0, ignoring nHeight.
    const bool useDefaultPos = X == CW_USEDEFAULT;
    const bool useDefaultSize = nWidth == CW_USEDEFAULT;
    const LONG x = useDefaultPos ? 0 : X;
    const LONG y = useDefaultPos ? 0 : Y;
    LONG cx = nWidth, cy = nHeight;
    if (useDefaultSize) {
        const bool overlapped = !child && !(dwStyle & WS_POPUP);
        cx = overlapped ? 800 : 0;
        cy = overlapped ? 600 : 0;
    }
    w->rect = RECT{x, y, x + cx, y + cy};
    if (child) {
        w->parent = hWndParent;
        w->id = reinterpret_cast<LONG_PTR>(hMenu);
        parentWindow->children.push_back(h);  // a new child goes to the bottom of the z-order
    } else {
        w->id = reinterpret_cast<LONG_PTR>(hMenu);
        if (parentWindow) {  // the owner is the top-level window of hWndParent
            Window* top = parentWindow;
            // A missing parent record stops the climb at the last window found.
            while (top->parent)
                if (Window* p = findWindow(top->parent)) top = p; else break;
            w->owner = top->handle;
        }
    }
    ++cls->windowCount;
    // Gives the creating thread a queue before any message is sent or posted to the new window.
    myQueue();
    s.windows.emplace(key(h), std::move(w));

    CREATESTRUCTW cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = messageOnly ? HWND_MESSAGE : hWndParent;
    cs.cy = static_cast<int>(cy);
    cs.cx = static_cast<int>(cx);
    cs.y = static_cast<int>(y);
    cs.x = static_cast<int>(x);
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;
    // Unlocked before the first message, so the procedure can call back into the API.
    lock.unlock();

    // A WM_NCCREATE result of 0 frees the window with WM_NCDESTROY only, and creation fails.
    if (!sendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (IsWindow(h)) freeWindow(h);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    // A WM_CREATE result of -1 runs the whole destruction and creation fails; the IsWindow checks
    // cover handlers that destroyed the window themselves.
    if (sendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow(h)) destroyWindow(h);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    return h;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
    {
        Lock lock(state().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        // Only the creating thread may destroy a window.
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // Already being destroyed: success, without destroying twice.
        if (w->destroying) return TRUE;
    }
    destroyWindow(hWnd);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) {
    Lock lock(state().mutex);
    return findWindow(hWnd) != nullptr ? TRUE : FALSE;
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
    Lock lock(state().mutex);
    return isDescendant(hWndParent, hWnd) ? TRUE : FALSE;
}

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    switch (Msg) {
    // TRUE lets creation go on for a window with no procedure.
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SETTEXT: {
        Lock lock(state().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        w->title = text ? std::wstring(text) : std::wstring();
        return TRUE;
    }
    case WM_GETTEXTLENGTH: {
        Lock lock(state().mutex);
        Window* w = findWindowOrFail(hWnd);
        return w ? static_cast<LRESULT>(w->title.size()) : 0;
    }
    case WM_GETTEXT: {
        Lock lock(state().mutex);
        Window* w = findWindowOrFail(hWnd);
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        if (!w || !buffer || wParam == 0) return 0;
        // Copies at most wParam - 1 units plus a terminator; e.g. title "Hello" with wParam 4
        // gives "Hel" and returns 3.
        const std::size_t n = std::min<std::size_t>(w->title.size(), wParam - 1);
        std::copy(w->title.begin(), w->title.begin() + static_cast<std::ptrdiff_t>(n), buffer);
        buffer[n] = 0;
        return static_cast<LRESULT>(n);
    }
    default:
        return 0;
    }
}

LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    // A null procedure gives 0, unlike callProc, which falls back to DefWindowProcW.
    return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    switch (nIndex) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    // A child reports its parent; any other window reports its owner.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWLP_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA: return w->userData;
    default:
        // Non-negative indexes read the extra bytes; e.g. with 16 extra bytes and an 8-byte
        // LONG_PTR, indexes 0 to 8 are valid.
        if (nIndex >= 0 && static_cast<std::size_t>(nIndex) + sizeof(LONG_PTR) <= w->extra.size()) {
            LONG_PTR v;
            std::memcpy(&v, w->extra.data() + nIndex, sizeof v);
            return v;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    LONG_PTR old = 0;
    switch (nIndex) {
    case GWLP_WNDPROC:
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(dwNewLong);
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(dwNewLong);
        return old;
    case GWLP_HWNDPARENT:
        if (w->style & WS_CHILD) {  // as on Windows, this does not reparent a child
            return reinterpret_cast<LONG_PTR>(w->parent);
        }
        old = reinterpret_cast<LONG_PTR>(w->owner);
        // Sets the owner directly, with no check that the handle names a window.
        w->owner = reinterpret_cast<HWND>(dwNewLong);
        return old;
    case GWLP_ID:
        old = w->id;
        w->id = dwNewLong;
        return old;
    case GWL_STYLE:
        old = static_cast<LONG>(w->style);
        // The visible and disabled bits change with no message sent.
        w->style = static_cast<DWORD>(dwNewLong);
        return old;
    case GWL_EXSTYLE:
        old = static_cast<LONG>(w->exStyle);
        w->exStyle = static_cast<DWORD>(dwNewLong);
        return old;
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = dwNewLong;
        return old;
    default:
        // The same bounds as the read: index plus sizeof(LONG_PTR) must fit in the extra bytes.
        if (nIndex >= 0 && static_cast<std::size_t>(nIndex) + sizeof(LONG_PTR) <= w->extra.size()) {
            std::memcpy(&old, w->extra.data() + nIndex, sizeof old);
            std::memcpy(w->extra.data() + nIndex, &dwNewLong, sizeof dwNewLong);
            return old;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex) {
    // Pointer-sized fields can only be read through GetWindowLongPtrW.
    if (nIndex == GWLP_WNDPROC || nIndex == GWLP_HINSTANCE || nIndex == GWLP_HWNDPARENT) {
        SetLastError(ERROR_INVALID_INDEX);  // pointer-sized: GetWindowLongPtrW only on 64-bit
        return 0;
    }
    if (nIndex >= 0) {
        Lock lock(state().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return 0;
        // Four bytes must fit: with 8 extra bytes, index 4 is valid and index 5 is not.
        if (static_cast<std::size_t>(nIndex) + sizeof(LONG) > w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG v;
        std::memcpy(&v, w->extra.data() + nIndex, sizeof v);
        return v;
    }
    // Negative indexes go through the pointer-sized read and are cut to LONG.
    return static_cast<LONG>(GetWindowLongPtrW(hWnd, nIndex));
}

LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
    if (nIndex == GWLP_WNDPROC || nIndex == GWLP_HINSTANCE || nIndex == GWLP_HWNDPARENT) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (nIndex >= 0) {
        Lock lock(state().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return 0;
        if (static_cast<std::size_t>(nIndex) + sizeof(LONG) > w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG old;
        std::memcpy(&old, w->extra.data() + nIndex, sizeof old);
        std::memcpy(w->extra.data() + nIndex, &dwNewLong, sizeof dwNewLong);
        return old;
    }
    // Negative indexes go through the pointer-sized write; the old value is cut to LONG.
    return static_cast<LONG>(SetWindowLongPtrW(hWnd, nIndex, dwNewLong));
}

BOOL WINAPI SetPropW(HWND hWnd, LPCWSTR lpString, HANDLE hData) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return FALSE;
    // A string name must be non-empty; any nonzero atom is accepted.
    if (!lpString || (!IS_INTRESOURCE(lpString) && lpString[0] == 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Replaces the handle already stored under the same key.
    w->props[propKey(lpString)] = hData;
    return TRUE;
}

HANDLE WINAPI GetPropW(HWND hWnd, LPCWSTR lpString) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpString) return nullptr;
    auto it = w->props.find(propKey(lpString));
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE WINAPI RemovePropW(HWND hWnd, LPCWSTR lpString) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpString) return nullptr;
    auto it = w->props.find(propKey(lpString));
    if (it == w->props.end()) return nullptr;
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

HWND WINAPI GetParent(HWND hWnd) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return nullptr;
    // A child reports its parent and a popup its owner; an overlapped window reports null even
    // when owned.
    if (w->style & WS_CHILD) return w->parent;
    if (w->style & WS_POPUP) return w->owner;
    return nullptr;
}

DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
    Lock lock(state().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    // Every window belongs to this process.
    if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
    return w->thread;
}

// ---- messages ----

LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return sendMessage(hWnd, Msg, wParam, lParam);
}

BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    State& s = state();
    Lock lock(s.mutex);
    // A null window posts a thread message to the caller's own queue.
    if (hWnd == nullptr) return postTo(myQueue(), nullptr, Msg, wParam, lParam);
    if (hWnd == HWND_BROADCAST) {
        // Goes to every top-level, non-message-only window whose thread has a queue; a full queue
        // skips that window and the call still returns TRUE.
        for (auto& [k, w] : s.windows) {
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
    State& s = state();
    Lock lock(s.mutex);
    std::shared_ptr<Queue> q = queueOf(idThread);
    if (!q) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return postTo(*q, nullptr, Msg, wParam, lParam);
}

VOID WINAPI PostQuitMessage(int nExitCode) {
    Lock lock(state().mutex);
    Queue& q = myQueue();
    // A flag, not a queued message: a second call replaces the exit code.
    q.quit = true;
    q.quitCode = nExitCode;
    state().changed.notify_all();
}

BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    State& s = state();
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
        // Returns FALSE only for WM_QUIT; bad arguments give -1.
        if (retrieve(lock, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true, true, nullptr))
            return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        // Nothing yet: wait for a post, a send, a clock change, or (real clock) the next timer.
        bool any = false;
        const std::uint64_t due = earliestTimer(GetCurrentThreadId(), any);
        if (any && !win32impl::clockIsManual()) {
            const std::uint64_t now = win32impl::tickMillis();
            const std::uint64_t wait = due > now ? due - now : 0;
            // The extra millisecond makes the timer due when the wait ends.
            s.changed.wait_for(lock, std::chrono::milliseconds(wait + 1));
        } else {
            // With no timers, or a manual clock, it waits until some change is signalled, such as
            // a post, a send or onClockChanged.
            s.changed.wait(lock);
        }
    }
}

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    Lock lock(state().mutex);
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!validFilter(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Never waits; PM_REMOVE decides whether the message is taken.
    return retrieve(lock, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0, true, nullptr)
               ? TRUE
               : FALSE;
}

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg) return FALSE;
    const UINT m = lpMsg->message;
    // Returns TRUE for any key message, even one that yields no character.
    if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) return FALSE;
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
        const WCHAR c = charForKey(lpMsg->wParam);
        if (c) {
            Lock lock(state().mutex);
            if (Window* w = findWindow(lpMsg->hwnd)) {
                // The character message goes to the back of the window's thread queue.
                if (auto q = queueOf(w->thread))
                    postTo(*q, lpMsg->hwnd, m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, c, lpMsg->lParam);
            }
        }
    }
    return TRUE;
}

LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    State& s = state();
    Lock lock(s.mutex);
    const DWORD me = GetCurrentThreadId();
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        // Only a TIMERPROC of a live timer of this thread is called (as Windows checks).
        const auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        bool valid = false;
        for (const Timer& t : s.timers)
            if (t.thread == me && t.proc == proc) valid = true;
        if (!valid) return 0;
        lock.unlock();
        // The fourth argument is the current tick count.
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, static_cast<DWORD>(win32impl::tickMillis()));
        return 0;
    }
    if (lpMsg->hwnd == nullptr) return 0;  // a thread message: nothing to dispatch to
    Window* w = findWindowOrFail(lpMsg->hwnd);
    if (!w) return 0;
    // A message for another thread's window is not dispatched.
    if (w->thread != me) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    const WNDPROC proc = w->proc;
    lock.unlock();
    return callProc(proc, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

UINT WINAPI RegisterWindowMessageW(LPCWSTR lpString) {
    if (!lpString || IS_INTRESOURCE(lpString) || lpString[0] == 0 || win32impl::wideLength(lpString) > 255) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Lock lock(state().mutex);
    // Shares the class atom table, so a registered class name gives back the class's atom.
    const ATOM atom = addAtom(lpString);
    if (!atom) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return atom;
}

// ---- timers ----

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    State& s = state();
    Lock lock(s.mutex);
    const DWORD me = GetCurrentThreadId();
    if (hWnd) {
        Window* w = findWindowOrFail(hWnd);
        if (!w) return 0;
        if (w->thread != me) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    // Clamped, so an elapse of 0 becomes USER_TIMER_MINIMUM.
    uElapse = std::clamp<UINT>(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    myQueue();
    const std::uint64_t due = win32impl::tickMillis() + uElapse;
    Timer* existing = nullptr;
    for (Timer& t : s.timers) {
        // A window timer is matched by window and id; a thread timer is matched by id only when
        // nIDEvent is nonzero.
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
        do {
            id = s.nextThreadTimerId++;
            // Wraps past 0 so 0 is never handed out as an id.
            if (s.nextThreadTimerId == 0) s.nextThreadTimerId = 1;
        } while (id == 0 || taken(id));
    }
    // Resetting an existing timer restarts its period and gives it a new seq.
    Timer& t = existing ? *existing : s.timers.emplace_back();
    t.hwnd = hWnd;
    t.id = id;
    t.elapse = uElapse;
    t.proc = lpTimerFunc;
    t.dueMs = due;
    t.thread = me;
    t.seq = s.nextTimerSeq++;
    s.changed.notify_all();
    // A window timer set with id 0 reports 1; a thread timer reports its own id.
    return hWnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    State& s = state();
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
    for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
        // Needs an exact match of window, id and thread.
        if (it->hwnd == hWnd && it->id == uIDEvent && it->thread == me) {
            s.timers.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

}  // extern "C"

// ---- the window tree, read by the enumeration functions (window_tree.cpp) ----

namespace win32impl {

std::vector<HWND> topLevelWindows() {
    State& s = state();
    Lock lock(s.mutex);
    std::vector<HWND> result;
    for (auto& [k, w] : s.windows)
        if (!w->parent && !w->messageOnly && !w->destroying) result.push_back(w->handle);
    // Handles grow with creation, so this is creation order.
    std::sort(result.begin(), result.end(), [](HWND a, HWND b) { return key(a) < key(b); });
    return result;
}

std::vector<HWND> childWindows(HWND parent) {
    State& s = state();
    Lock lock(s.mutex);
    Window* w = findWindow(parent);
    // Returned by copy so the caller can walk it unlocked; an unknown parent gives an empty list.
    return w ? w->children : std::vector<HWND>{};
}

bool windowClassName(HWND h, std::wstring* name) {
    State& s = state();
    Lock lock(s.mutex);
    Window* w = findWindowOrFail(h);
    if (!w) return false;
    *name = w->cls->name;
    return true;
}

}  // namespace win32impl
