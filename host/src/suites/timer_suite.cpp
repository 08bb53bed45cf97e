// "AI Timer Suite" 5: periodic timers of plug-ins, fired by the host's loop.
#include <sdk/ai_timer.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/timers.h>

namespace aihost {
namespace {

AIErr AddTimer(HostCall& call, SPPluginRef self, const char* name, ASInt32 period, AITimerHandle* timer) {
    Application& app = call.app();
    // The plug-in must be one the application knows. A period of 0 passes; only negative periods
    // are refused.
    if (!app.plugin(self) || !name || period < 0 || !timer) return kBadParameterErr;
    *timer = Timers::of(app).add(self, name, period);
    call.outHandle(*timer);
    return kNoErr;
}

AIErr GetTimerName(HostCall& call, AITimerHandle timer, const char** name) {
    const HostTimer* t = Timers::of(call.app()).find(timer);
    if (!t || !name) return kBadParameterErr;
    *name = t->name.c_str();
    call.outStr(t->name);
    return kNoErr;
}

AIErr IsTimerActive(HostCall& call, AITimerHandle timer, AIBoolean* active) {
    const HostTimer* t = Timers::of(call.app()).find(timer);
    if (!t || !active) return kBadParameterErr;
    *active = t->active;
    call.outNum(*active);
    return kNoErr;
}

AIErr SetTimerActive(HostCall& call, AITimerHandle timer, AIBoolean active) {
    Timers& timers = Timers::of(call.app());
    HostTimer* t = timers.find(timer);
    if (!t) return kBadParameterErr;
    // Any non-zero AIBoolean, for example 2, is stored as true. The change goes through
    // Timers::setActive rather than writing the field directly.
    timers.setActive(*t, active != 0);
    return kNoErr;
}

AIErr GetTimerPeriod(HostCall& call, AITimerHandle timer, ASInt32* period) {
    const HostTimer* t = Timers::of(call.app()).find(timer);
    if (!t || !period) return kBadParameterErr;
    *period = t->period;
    call.outNum(*period);
    return kNoErr;
}

AIErr SetTimerPeriod(HostCall& call, AITimerHandle timer, ASInt32 period) {
    Timers& timers = Timers::of(call.app());
    HostTimer* t = timers.find(timer);
    // Same range rule as AddTimer: 0 is allowed and negatives are refused. On refusal the timer
    // keeps its old period.
    if (!t || period < 0) return kBadParameterErr;
    timers.setPeriod(*t, period);
    return kNoErr;
}

}  // namespace

namespace suites {
// The table and its definition are function-local statics. They are built once, on the first call,
// and every later caller gets the same definition.
const SuiteDef& timerSuite() {
    using T = AITimerSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAITimerSuite, kAITimerSuiteVersion)
                                    .fn<&T::AddTimer, &AddTimer>("AddTimer")
                                    .fn<&T::GetTimerName, &GetTimerName>("GetTimerName")
                                    .fn<&T::IsTimerActive, &IsTimerActive>("IsTimerActive")
                                    .fn<&T::SetTimerActive, &SetTimerActive>("SetTimerActive")
                                    .fn<&T::GetTimerPeriod, &GetTimerPeriod>("GetTimerPeriod")
                                    .fn<&T::SetTimerPeriod, &SetTimerPeriod>("SetTimerPeriod")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
