// Completions and events reach the code through the message loop of the thread that asked,
// as the engine's do: each is kept under a number and a hidden window of that thread gets
// a posted message (no latency) or a timer (latency on the one clock) naming it. So they
// also arrive inside modal loops, and never during the call that asked.
#include "internal.h"

#include <map>
#include <mutex>

namespace webview2impl {

namespace {

constexpr const wchar_t* kQueueClass = L"ZelWebView2Queue";
constexpr UINT kDeliver = WM_APP + 0x2f2;

struct Deliveries {
    std::mutex mutex;
    std::map<UINT_PTR, std::function<void()>> waiting;
    UINT_PTR next = 1;
};

Deliveries& deliveries() {
    static auto* instance = new Deliveries;
    return *instance;
}

void deliver(UINT_PTR number) {
    std::function<void()> work;
    {
        Deliveries& d = deliveries();
        std::lock_guard lock(d.mutex);
        const auto found = d.waiting.find(number);
        if (found == d.waiting.end()) return;  // dropped by a reset
        work = std::move(found->second);
        d.waiting.erase(found);
    }
    work();
}

LRESULT CALLBACK queueProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDeliver) {
        deliver(static_cast<UINT_PTR>(wParam));
        return 0;
    }
    if (message == WM_TIMER) {
        KillTimer(window, wParam);
        deliver(static_cast<UINT_PTR>(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The calling thread's hidden window, made again after the window manager was reset.
HWND queueWindow() {
    thread_local HWND window = nullptr;
    if (window != nullptr && IsWindow(window)) return window;
    WNDCLASSW queueClass{};
    queueClass.lpfnWndProc = queueProc;
    queueClass.lpszClassName = kQueueClass;
    RegisterClassW(&queueClass);
    window = CreateWindowExW(0, kQueueClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    return window;
}

}  // namespace

void post(int latency, std::function<void()> work) {
    const HWND window = queueWindow();
    if (window == nullptr) return;
    UINT_PTR number = 0;
    {
        Deliveries& d = deliveries();
        std::lock_guard lock(d.mutex);
        number = d.next++;
        d.waiting.emplace(number, std::move(work));
    }
    if (latency > 0) {
        SetTimer(window, number, static_cast<UINT>(latency), nullptr);
    } else {
        PostMessageW(window, kDeliver, number, 0);
    }
}

void dropDeliveries() {
    std::map<UINT_PTR, std::function<void()>> dropped;
    {
        Deliveries& d = deliveries();
        std::lock_guard lock(d.mutex);
        dropped.swap(d.waiting);
    }
    // Released here, outside the lock: the work may hold the last reference of an object.
}

int deliveriesPending() {
    Deliveries& d = deliveries();
    std::lock_guard lock(d.mutex);
    return static_cast<int>(d.waiting.size());
}

}  // namespace webview2impl
