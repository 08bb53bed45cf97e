// "AI Timer Suite" 5: periodic timers of plug-ins, fired by the host's loop.
#include <sdk/ai_timer.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/timers.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAITimerSuite;

AIErr AddTimer(SPPluginRef self, const char* name, ASInt32 period, AITimerHandle* timer) {
    HostCall call(kSuite, "AddTimer");
    call.handle(self).str(name).num(period);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    if (!app.plugin(self) || !name || period < 0 || !timer) return call.done(kBadParameterErr);
    *timer = Timers::of(app).add(self, name, period);
    call.outHandle(*timer);
    return call.done(kNoErr);
}

AIErr GetTimerName(AITimerHandle timer, const char** name) {
    HostCall call(kSuite, "GetTimerName");
    call.handle(timer);
    if (auto blocked = call.blocked()) return *blocked;
    const HostTimer* t = Timers::of(*call.app()).find(timer);
    if (!t || !name) return call.done(kBadParameterErr);
    *name = t->name.c_str();
    call.outStr(t->name);
    return call.done(kNoErr);
}

AIErr IsTimerActive(AITimerHandle timer, AIBoolean* active) {
    HostCall call(kSuite, "IsTimerActive");
    call.handle(timer);
    if (auto blocked = call.blocked()) return *blocked;
    const HostTimer* t = Timers::of(*call.app()).find(timer);
    if (!t || !active) return call.done(kBadParameterErr);
    *active = t->active;
    call.outNum(*active);
    return call.done(kNoErr);
}

AIErr SetTimerActive(AITimerHandle timer, AIBoolean active) {
    HostCall call(kSuite, "SetTimerActive");
    call.handle(timer).num(active);
    if (auto blocked = call.blocked()) return *blocked;
    Timers& timers = Timers::of(*call.app());
    HostTimer* t = timers.find(timer);
    if (!t) return call.done(kBadParameterErr);
    timers.setActive(*t, active != 0);
    return call.done(kNoErr);
}

AIErr GetTimerPeriod(AITimerHandle timer, ASInt32* period) {
    HostCall call(kSuite, "GetTimerPeriod");
    call.handle(timer);
    if (auto blocked = call.blocked()) return *blocked;
    const HostTimer* t = Timers::of(*call.app()).find(timer);
    if (!t || !period) return call.done(kBadParameterErr);
    *period = t->period;
    call.outNum(*period);
    return call.done(kNoErr);
}

AIErr SetTimerPeriod(AITimerHandle timer, ASInt32 period) {
    HostCall call(kSuite, "SetTimerPeriod");
    call.handle(timer).num(period);
    if (auto blocked = call.blocked()) return *blocked;
    Timers& timers = Timers::of(*call.app());
    HostTimer* t = timers.find(timer);
    if (!t || period < 0) return call.done(kBadParameterErr);
    timers.setPeriod(*t, period);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& timerSuite() {
    using T = AITimerSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAITimerSuite, kAITimerSuiteVersion)
                                    .fn(&T::AddTimer, "AddTimer", &AddTimer)
                                    .fn(&T::GetTimerName, "GetTimerName", &GetTimerName)
                                    .fn(&T::IsTimerActive, "IsTimerActive", &IsTimerActive)
                                    .fn(&T::SetTimerActive, "SetTimerActive", &SetTimerActive)
                                    .fn(&T::GetTimerPeriod, "GetTimerPeriod", &GetTimerPeriod)
                                    .fn(&T::SetTimerPeriod, "SetTimerPeriod", &SetTimerPeriod)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
