// Callbacks run once, after a delay, on the host's main thread and outside any host
// call: one Windows timer each, on a hidden message-only window whose timers the host's
// message loop delivers. Scheduling and cancelling may be called from any thread. Each
// callback runs as an entry from the platform (aip/events/PlatformEntry.h): inside a host
// application context, with anything it throws written to the debug output.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/utils/Callback.h"

namespace zel::aip {

// Creates the hidden window once, on the calling thread, which then runs every callback.
void createTimerWindow();
// The hidden window, or null while it has not been made.
HWND timerWindowHandle();

// Runs the callback once, `seconds` from now (a delay within 1e-6 of zero is 1 ms, a
// negative one counts as positive). Takes ownership. Returns the callback's id, or 0 when
// it cannot be scheduled; the callback is then already deleted.
std::uint64_t scheduleCallback(utils::Callback* callback, double seconds);

// Deletes the callback of a scheduled id that has not started running. True when there
// was one, and again for every later cancel of that id.
bool cancelScheduledCallback(std::uint64_t id);

// Like scheduleCallback, but the callback runs only while the application object exists.
std::uint64_t runCallbackAfter(utils::Callback* callback, double seconds);

LRESULT CALLBACK timerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
VOID CALLBACK onScheduledTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

// What runCallbackAfter schedules: the client's callback, run only while the application
// object exists.
class ScheduledCallbackHelper {
public:
    explicit ScheduledCallbackHelper(utils::Callback* callback) : callback_(callback) {}
    virtual ~ScheduledCallbackHelper() { delete callback_; }
    ScheduledCallbackHelper(const ScheduledCallbackHelper&) = delete;
    ScheduledCallbackHelper& operator=(const ScheduledCallbackHelper&) = delete;

    void run();

private:
    utils::Callback* callback_;  // owned
};

}  // namespace zel::aip
