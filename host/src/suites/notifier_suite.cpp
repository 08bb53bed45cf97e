// "AI Notifier Suite" 4: plug-ins subscribe to host notifiers by name.
#include <sdk/ai_notifier.h>

#include <aihost/application.h>
#include <aihost/notifiers.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr AddNotifier(HostCall& call, SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier) {
    Application& app = call.app();
    // `self` must be a plug-in known to the application; name and type are both required.
    if (!app.plugin(self) || !name || !type || !notifier) return kBadParameterErr;
    *notifier = Notifiers::of(app).add(self, name, type);
    call.outHandle(*notifier);
    return kNoErr;
}

AIErr GetNotifierName(HostCall& call, AINotifierHandle notifier, const char** name) {
    const HostNotifier* n = Notifiers::of(call.app()).find(notifier);
    if (!n || !name) return kBadParameterErr;
    *name = n->name.c_str();
    call.outStr(n->name);
    return kNoErr;
}

AIErr GetNotifierType(HostCall& call, AINotifierHandle notifier, const char** type) {
    const HostNotifier* n = Notifiers::of(call.app()).find(notifier);
    if (!n || !type) return kBadParameterErr;
    *type = n->type.c_str();
    call.outStr(n->type);
    return kNoErr;
}

AIErr IsNotifierActive(HostCall& call, AINotifierHandle notifier, AIBoolean* active) {
    const HostNotifier* n = Notifiers::of(call.app()).find(notifier);
    if (!n || !active) return kBadParameterErr;
    *active = n->active;
    call.outNum(*active);
    return kNoErr;
}

AIErr SetNotifierActive(HostCall& call, AINotifierHandle notifier, AIBoolean active) {
    HostNotifier* n = Notifiers::of(call.app()).find(notifier);
    if (!n) return kBadParameterErr;
    // Any non-zero value makes the notifier active.
    n->active = active != 0;
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& notifierSuite() {
    using T = AINotifierSuite;
    static T table{};
    // Built once on the first call; every later call returns the same definition.
    static const SuiteDef def = SuiteBuilder(table, kAINotifierSuite, kAINotifierSuiteVersion)
                                    .fn<&T::AddNotifier, &AddNotifier>("AddNotifier")
                                    .fn<&T::GetNotifierName, &GetNotifierName>("GetNotifierName")
                                    .fn<&T::GetNotifierType, &GetNotifierType>("GetNotifierType")
                                    .fn<&T::IsNotifierActive, &IsNotifierActive>("IsNotifierActive")
                                    .fn<&T::SetNotifierActive, &SetNotifierActive>("SetNotifierActive")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
