// The host's timers ("AI Timer Suite"). A timer's schedule runs on the stand-in clock's
// tick count: an active timer falls due one period after it was added, activated or given
// a new period, and again every period after that. The host's loop sends
// ("AI Timer", "AI Go") for each timer that has fallen due; a timer that fell due several
// times before the loop ran fires once, and its next due time is the first one after now
// (as Windows coalesces WM_TIMER). The host never removes a timer, so timers are not
// counted in the ledger.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

// Times of the timer schedule count 1/60000 s, so that both milliseconds (60 units) and
// ticks of 1/60 s (1000 units) are whole numbers.
constexpr std::int64_t kTimeUnitsPerMillisecond = 60;
constexpr std::int64_t kTimeUnitsPerTick = 1000;
// The latest tick count (milliseconds) the schedule can reach: a due time one longest
// period after it still fits in the time units' 64 bits. Application::advanceTime stops
// short of it.
constexpr std::int64_t kLatestTick =
    (std::numeric_limits<std::int64_t>::max() - std::numeric_limits<std::int32_t>::max() * kTimeUnitsPerTick) /
    kTimeUnitsPerMillisecond;

struct HostTimer {
    SPPluginRef plugin = nullptr;
    std::string name;
    std::int32_t period = 0;  // ticks, as set; a period below one tick runs as one tick
    bool active = true;
    std::int64_t due = 0;     // time units of the tick count
};

class Timers : public Application::Component {
public:
    static Timers& of(Application& app) { return app.component<Timers>(); }
    // The clock's tick count in time units.
    static std::int64_t now();

    AITimerHandle add(SPPluginRef plugin, std::string name, std::int32_t period);
    HostTimer* find(AITimerHandle timer) { return table_.find(timer); }
    // Activation and a new period start a new period from now.
    void setActive(HostTimer& timer, bool active);
    void setPeriod(HostTimer& timer, std::int32_t period);

    // The earliest due time of an active timer, if any.
    std::optional<std::int64_t> nextDue() const;
    // The active timers due at `time`, earliest first (equal times in the order added).
    std::vector<AITimerHandle> dueAt(std::int64_t time) const;
    // Moves a timer that fired to its first due time after `time`.
    static void rearm(HostTimer& timer, std::int64_t time);

private:
    HandleTable<HostTimer> table_{"timer"};
};

}  // namespace aihost
