#include "aip/events/ScheduledCallbacks.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "aip/Illustrator.h"
#include "aip/events/PlatformEntry.h"
#include "core/detail/ProcessState.h"
#include "core/utils/Map.h"

namespace zel::aip {

namespace {

// Posted to the timer window by other threads: start the timer of the pending id
// (wParam) with its delay in milliseconds (lParam). A thread cannot set a timer on
// another thread's window, so the window's own thread does it.
constexpr UINT kStartTimerMessage = WM_APP + 1;

// HTTP worker threads schedule too, so everything here is read and changed under the lock.
struct Scheduler {
    std::mutex lock;
    HWND window = nullptr;
    DWORD windowThread = 0;
    std::uint64_t lastId = 0;
    // The callbacks not yet run, by id; a cancelled id keeps a null entry.
    utils::Map<std::uint64_t, utils::Callback*> pending;

    ~Scheduler() {
        for (auto& entry : pending) delete entry.second;
    }
};

Scheduler scheduler;

HWND timerWindow() {
    std::lock_guard guard(scheduler.lock);
    return scheduler.window;
}

// Takes a callback out of the table to run or drop it; a cancelled id keeps its entry.
utils::Callback* detach(std::uint64_t id) {
    std::lock_guard guard(scheduler.lock);
    utils::Callback* callback = nullptr;
    if (!scheduler.pending.find(id, callback) || callback == nullptr) return nullptr;
    scheduler.pending.remove(id);
    return callback;
}

UINT delayMilliseconds(double seconds) {
    const double delay = std::fabs(seconds) < 1e-6 ? 0.001 : std::fabs(seconds);
    const double milliseconds = delay * 1000.0;
    // Also catches NaN and delays too long for the conversion.
    if (!(milliseconds < USER_TIMER_MAXIMUM)) return USER_TIMER_MAXIMUM;
    return static_cast<UINT>(milliseconds);
}

void startPostedTimer(HWND window, std::uint64_t id, UINT milliseconds) {
    {
        std::lock_guard guard(scheduler.lock);
        utils::Callback* callback = nullptr;
        if (!scheduler.pending.find(id, callback) || callback == nullptr) return;
        if (SetTimer(window, id, milliseconds, onScheduledTimer) != 0) return;
    }
    delete detach(id);
}

HINSTANCE moduleInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&timerWindowProc), &module);
    return module;
}

// Unique per module, so every plug-in built on the framework has a class of its own.
std::wstring timerWindowClassName(HINSTANCE instance) {
    return L"ZelTimerWindow_" + std::to_wstring(reinterpret_cast<std::uintptr_t>(instance));
}

// The scheduler's handle on a helper. It owns the helper, so a helper whose callback is
// cancelled or cannot be scheduled is deleted with it, not only after it ran.
class HelperCallback : public utils::__Callback<ScheduledCallbackHelper> {
public:
    explicit HelperCallback(ScheduledCallbackHelper* helper)
        : utils::__Callback<ScheduledCallbackHelper>(helper, &ScheduledCallbackHelper::run) {}
    ~HelperCallback() override { delete target(); }
};

}  // namespace

void createTimerWindow() {
    if (timerWindow() != nullptr) return;
    HINSTANCE instance = moduleInstance();
    const std::wstring className = timerWindowClassName(instance);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = timerWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className.c_str();
    if (RegisterClassExW(&windowClass) == 0) return;
    HWND window = CreateWindowExW(0, className.c_str(), className.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, nullptr);
    std::lock_guard guard(scheduler.lock);
    scheduler.window = window;
    scheduler.windowThread = GetCurrentThreadId();
}

std::uint64_t scheduleCallback(utils::Callback* callback, double seconds) {
    if (callback == nullptr) return 0;
    // Declared before the lock, so a callback that cannot be scheduled is deleted unlocked.
    std::unique_ptr<utils::Callback> owned(callback);
    const UINT milliseconds = delayMilliseconds(seconds);
    std::unique_lock guard(scheduler.lock);
    if (scheduler.window == nullptr) return 0;
    const std::uint64_t id = ++scheduler.lastId;
    if (GetCurrentThreadId() == scheduler.windowThread) {
        if (SetTimer(scheduler.window, id, milliseconds, onScheduledTimer) == 0) return 0;
        scheduler.pending.insert(id, owned.release());
        return id;
    }
    scheduler.pending.insert(id, owned.release());
    HWND window = scheduler.window;
    guard.unlock();
    if (PostMessageW(window, kStartTimerMessage, id, milliseconds)) return id;
    delete detach(id);
    return 0;
}

bool cancelScheduledCallback(std::uint64_t id) {
    if (id == 0) return false;
    utils::Callback* cancelled = nullptr;
    {
        std::lock_guard guard(scheduler.lock);
        utils::Map<std::uint64_t, utils::Callback*>::iterator entry;
        if (!scheduler.pending.find(id, entry)) return false;
        cancelled = entry->second;
        entry->second = nullptr;
    }
    delete cancelled;
    return true;
}

std::uint64_t runCallbackAfter(utils::Callback* callback, double seconds) {
    if (callback == nullptr) return 0;
    return scheduleCallback(new HelperCallback(new ScheduledCallbackHelper(callback)), seconds);
}

LRESULT CALLBACK timerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == nullptr) return 0;
    if (message != kStartTimerMessage) return DefWindowProcW(window, message, wParam, lParam);
    enterFromPlatform("timer window", [&] { startPostedTimer(window, wParam, static_cast<UINT>(lParam)); });
    return 0;
}

VOID CALLBACK onScheduledTimer(HWND window, UINT message, UINT_PTR id, DWORD time) {
    if (window == nullptr || window != timerWindow()) return;
    KillTimer(window, id);
    // Out of the table before it runs: a callback that cancels its own id finds nothing to delete.
    std::unique_ptr<utils::Callback> due(detach(id));
    if (due) enterFromPlatform("scheduled callback", [&] { due->execute(); });
}

void ScheduledCallbackHelper::run() {
    if (callback_ != nullptr && Illustrator::instance() != nullptr) callback_->execute();
}

HWND timerWindowHandle() { return timerWindow(); }

}  // namespace zel::aip

namespace zel::core::testing {

void resetScheduledCallbacks() {
    utils::Map<std::uint64_t, utils::Callback*> pending;
    HWND window = nullptr;
    {
        std::lock_guard guard(aip::scheduler.lock);
        pending = aip::scheduler.pending;
        aip::scheduler.pending.clear();
        window = std::exchange(aip::scheduler.window, nullptr);
        aip::scheduler.windowThread = 0;
    }
    for (auto& entry : pending) delete entry.second;
    if (window == nullptr) return;
    const HINSTANCE instance = aip::moduleInstance();
    DestroyWindow(window);
    UnregisterClassW(aip::timerWindowClassName(instance).c_str(), instance);
}

}  // namespace zel::core::testing
