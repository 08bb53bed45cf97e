// The timer schedule and the host loop's delivery of due timers.
#include <aihost/timers.h>

#include <algorithm>
#include <stdexcept>

#include <sdk/ai_timer.h>

#include <aihost/utf.h>

#include "platform_bridge.h"

namespace aihost {

namespace {

// A zero or negative period counts as one tick. The period is therefore always positive, and rearm
// never divides by zero.
std::int64_t periodUnits(const HostTimer& timer) {
    return std::max<std::int64_t>(timer.period, 1) * kTimeUnitsPerTick;
}

}  // namespace

// Turns the platform's millisecond tick count into time units, the scale every due time uses.
std::int64_t Timers::now() { return static_cast<std::int64_t>(platform::tickCount()) * kTimeUnitsPerMillisecond; }

// New timers start active, with their first due time one period from now.
AITimerHandle Timers::add(SPPluginRef plugin, std::string name, std::int32_t period) {
    HostTimer timer{plugin, std::move(name), period, true, 0};
    timer.due = now() + periodUnits(timer);
    return table_.add<AITimerHandle>(std::move(timer));
}

// Only switching an inactive timer on restarts its period from now. Switching a timer off, or
// switching an active timer on again, keeps its due time.
void Timers::setActive(HostTimer& timer, bool active) {
    if (active && !timer.active) timer.due = now() + periodUnits(timer);
    timer.active = active;
}

// Restarts the period from now whether or not the timer is active.
void Timers::setPeriod(HostTimer& timer, std::int32_t period) {
    timer.period = period;
    timer.due = now() + periodUnits(timer);
}

// Returns the earliest due time among active timers, or nullopt when none is active.
std::optional<std::int64_t> Timers::nextDue() const {
    std::optional<std::int64_t> next;
    for (const auto& [id, timer] : table_.live())
        if (timer.active && (!next || timer.due < *next)) next = timer.due;
    return next;
}

// Sorting the pairs orders timers by due time, and an equal due time puts the timer added first
// ahead.
std::vector<AITimerHandle> Timers::dueAt(std::int64_t time) const {
    std::vector<std::pair<std::int64_t, std::uint64_t>> due;  // (due time, id): ids count in the order added
    for (const auto& [id, timer] : table_.live())
        if (timer.active && timer.due <= time) due.emplace_back(timer.due, id);
    std::sort(due.begin(), due.end());
    std::vector<AITimerHandle> out;
    for (const auto& [when, id] : due) out.push_back(table_.handleOf<AITimerHandle>(id));
    return out;
}

// Moves due to the first step of the period strictly after time, skipping missed firings rather
// than catching up. Example: period 10, due 5, time 27 gives (22/10+1)*10 = 30, so due becomes 35
// and the timer fires once.
void Timers::rearm(HostTimer& timer, std::int64_t time) {
    const std::int64_t period = periodUnits(timer);
    if (timer.due <= time) timer.due += ((time - timer.due) / period + 1) * period;
}

// The due list is taken once, and each timer is looked up again before its turn, because earlier
// messages can change it.
void Application::deliverDueTimers() {
    Timers& timers = Timers::of(*this);
    const std::int64_t time = Timers::now();
    for (AITimerHandle handle : timers.dueAt(time)) {
        HostTimer* timer = timers.find(handle);
        // An earlier timer's message may have switched this one off or given it a new period.
        if (!timer->active || timer->due > time) continue;
        // Re-armed before the message goes out, so what the plug-in does to the timer stands.
        Timers::rearm(*timer, time);
        // A timer whose plug-in is unreachable is still re-armed, but no message is sent for it.
        if (!reachable(timer->plugin)) continue;
        AITimerMessage record{};
        record.timer = handle;
        deliver(timer->plugin, kCallerAITimer, kSelectorAIGoTimer, &record,
                handles::label(handle) + " " + utf::quote(timer->name));
    }
}

// Traces only when at least one message ran.
void Application::runLoopFor(std::int64_t milliseconds) {
    const int n = platform::runMessagesFor(milliseconds);
    if (n > 0) trace("loop " + std::to_string(n) + " messages");
}

// Drives the manual clock forward by the given milliseconds, letting host timers fall due on the
// way. Negative or too large steps, and steps that would pass kLatestTick, throw before the clock
// is switched or moved.
void Application::advanceTime(std::int64_t milliseconds) {
    if (milliseconds < 0 || milliseconds > kMaxAdvanceMilliseconds)
        throw std::invalid_argument("aihost: advanceTime by " + std::to_string(milliseconds) + " ms, not 0 to " +
                                    std::to_string(kMaxAdvanceMilliseconds));
    if (platform::tickCount() > static_cast<std::uint64_t>(kLatestTick - milliseconds))
        throw std::invalid_argument("aihost: advanceTime past the end of the host's timer clock");
    trace("advance " + std::to_string(milliseconds) + " ms");
    platform::useManualClock();
    const std::int64_t end = static_cast<std::int64_t>(platform::tickCount()) + milliseconds;
    Timers& timers = Timers::of(*this);
    for (;;) {
        const auto next = timers.nextDue();
        // The end is turned into time units for the comparison, so a timer due exactly at end
        // still gets a turn.
        if (!next || *next > end * kTimeUnitsPerMillisecond) break;
        // Windows timers that fall due before the host timer fire first.
        const std::int64_t wait = *next - Timers::now();
        // Rounds the wait up to whole milliseconds. Even one unit left runs the loop for a full
        // millisecond, so the clock reaches the due time.
        if (wait > 0) runLoopFor((wait + kTimeUnitsPerMillisecond - 1) / kTimeUnitsPerMillisecond);
        pumpMessages();
    }
    // After the last due timer, the loop runs for what remains, so the clock ends at end.
    const std::int64_t rest = end - static_cast<std::int64_t>(platform::tickCount());
    if (rest > 0) runLoopFor(rest);
    pumpMessages();
}

}  // namespace aihost
