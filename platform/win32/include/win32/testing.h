// Test hooks of the win32 stand-in. Tests (and the simulated host's test helpers) use
// these to drive the one clock, pump the calling thread's message queue, and read what
// the code wrote with OutputDebugString. Nothing here exists on Windows.
#pragma once

#include <cstdint>
#include <string>

namespace win32::testing {

// ---- The clock --------------------------------------------------------------------
// One clock feeds GetSystemTime, GetLocalTime, GetSystemTimeAsFileTime, GetTickCount(64),
// QueryPerformanceCounter, GetTimeZoneInformation (current standard/daylight state),
// timers and Sleep. It follows real time until a test switches it to manual.

// Switches to a manual clock that reads `unixMicroseconds` (microseconds since
// 1970-01-01 UTC) and stands still until advanceClock. The tick count (GetTickCount64)
// carries on from where it was, so it never goes backwards. The calling thread becomes
// the clock's controller: its own Sleep(ms) advances the clock by ms instead of waiting.
// Calling it again while manual resets the wall time (the tick count stays).
void useManualClock(std::int64_t unixMicroseconds);

// Back to real time. The tick count stays monotonic (it never goes back below the
// manual value). Threads waiting in Sleep on the manual clock are released.
void useRealClock();

// True while the clock is manual.
bool isManualClock();

// Advances the manual clock (wall time and tick count) by `milliseconds` (>= 0); no effect
// on the real clock. Wakes every thread blocked in GetMessageW (so a due timer is delivered
// through that thread's loop) and every Sleep whose wake time has been reached. Timers of
// the calling thread are not dispatched by this call: pump with pumpMessages() or run a
// message loop. A timer that became due several times over one advance fires once (as
// Windows coalesces WM_TIMER) and is re-armed on its period's schedule after "now".
void advanceClock(std::int64_t milliseconds);

// The clock's wall time in microseconds since 1970-01-01 UTC (manual or real).
std::int64_t nowUnixMicroseconds();

// ---- Message loop -----------------------------------------------------------------
// Dispatches (as PeekMessageW(PM_REMOVE) + TranslateMessage + DispatchMessageW would)
// everything currently due on the calling thread's queue: messages sent from other
// threads, posted messages (including ones posted while pumping) and due timers. Stops
// without removing it at WM_QUIT (see quitPosted). Returns how many messages it dispatched.
// Never blocks.
int pumpMessages();

// Runs the calling thread's message loop over `milliseconds` of manual clock: pumps, then
// repeatedly advances the clock to the next due time of one of the calling thread's timers
// (or to the end of the span) and pumps again, so a 100 ms timer fires 10 times over 1000 ms.
// Returns how many messages it dispatched. On the real clock it only pumps once.
int runMessagesFor(std::int64_t milliseconds);

// True if PostQuitMessage was called on the calling thread and GetMessageW has not yet
// retrieved the WM_QUIT; `exitCode` (optional) receives its code.
bool quitPosted(int* exitCode = nullptr);

// Number of windows alive in the process (all threads).
int liveWindowCount();

// ---- Sleep on the manual clock ----------------------------------------------------
// A thread in Sleep on the manual clock is asleep until the clock reaches its wake time (or
// goes back to real time), then waking until it has run again: on a busy machine a woken
// thread may wait a long while for a processor, and advancing the clock meanwhile moves
// time on without it.

// Waits (in real time, at most `realTimeoutMilliseconds`) until at least `count` threads
// are asleep on the manual clock; lets a test advance the clock only after a worker has
// gone to sleep. Returns false on timeout.
bool waitForSleepers(int count, std::int64_t realTimeoutMilliseconds = 10000);

// Number of threads asleep on the manual clock: blocked in Sleep, their wake time not come.
int sleepingThreads();

// Number of threads whose Sleep on the manual clock the clock has ended but that have not
// yet run again.
int wakingThreads();

// While held, a thread whose wake time the manual clock has reached stays waking, as a busy
// machine may keep it from the processor; released, it runs. Leaving the manual clock lets
// every sleeper go, held or not, and reset() releases the hold.
void holdWakingThreads(bool held);

// ---- Debug output -----------------------------------------------------------------
// Everything written by OutputDebugStringA/W since the start or the last clear, as UTF-8,
// in the order it was written. (It also goes to stderr when ZEL_DEBUG_OUTPUT is set.)
std::string debugOutput();
void clearDebugOutput();

// ---- Reset ------------------------------------------------------------------------
// Puts the stand-in back as at start for the next test in the same process: clears the
// debug output and the draw record, returns to the real clock (releasing sleepers and the
// hold on waking threads), drops every window (no messages are sent), window class, timer,
// queued or sent message and quit request, puts the pointer, focus and capture back
// (win32/testing_input.h), looks for the stand-ins' own libraries beside libwin32.so again
// (win32/testing_system.h), empties the registry and unmaps every drive
// (win32/testing_registry.h), and clears the calling thread's last error. Handles are still never reused. Kept: the atom table
// (registered window messages keep their ids, as code caches them in statics), module
// resource tables and loaded libraries (they belong to loaded modules).
void reset();

}  // namespace win32::testing
