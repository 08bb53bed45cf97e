// "AI Notifier Suite" 4: plug-ins subscribe to host notifiers by name.
#include <sdk/ai_notifier.h>

#include <aihost/application.h>
#include <aihost/notifiers.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAINotifierSuite;

AIErr AddNotifier(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier) {
    HostCall call(kSuite, "AddNotifier");
    call.handle(self).str(name).str(type);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    if (!app.plugin(self) || !name || !type || !notifier) return call.done(kBadParameterErr);
    *notifier = Notifiers::of(app).add(self, name, type);
    call.outHandle(*notifier);
    return call.done(kNoErr);
}

AIErr GetNotifierName(AINotifierHandle notifier, const char** name) {
    HostCall call(kSuite, "GetNotifierName");
    call.handle(notifier);
    if (auto blocked = call.blocked()) return *blocked;
    const HostNotifier* n = Notifiers::of(*call.app()).find(notifier);
    if (!n || !name) return call.done(kBadParameterErr);
    *name = n->name.c_str();
    call.outStr(n->name);
    return call.done(kNoErr);
}

AIErr GetNotifierType(AINotifierHandle notifier, const char** type) {
    HostCall call(kSuite, "GetNotifierType");
    call.handle(notifier);
    if (auto blocked = call.blocked()) return *blocked;
    const HostNotifier* n = Notifiers::of(*call.app()).find(notifier);
    if (!n || !type) return call.done(kBadParameterErr);
    *type = n->type.c_str();
    call.outStr(n->type);
    return call.done(kNoErr);
}

AIErr IsNotifierActive(AINotifierHandle notifier, AIBoolean* active) {
    HostCall call(kSuite, "IsNotifierActive");
    call.handle(notifier);
    if (auto blocked = call.blocked()) return *blocked;
    const HostNotifier* n = Notifiers::of(*call.app()).find(notifier);
    if (!n || !active) return call.done(kBadParameterErr);
    *active = n->active;
    call.outNum(*active);
    return call.done(kNoErr);
}

AIErr SetNotifierActive(AINotifierHandle notifier, AIBoolean active) {
    HostCall call(kSuite, "SetNotifierActive");
    call.handle(notifier).num(active);
    if (auto blocked = call.blocked()) return *blocked;
    HostNotifier* n = Notifiers::of(*call.app()).find(notifier);
    if (!n) return call.done(kBadParameterErr);
    n->active = active != 0;
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& notifierSuite() {
    using T = AINotifierSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAINotifierSuite, kAINotifierSuiteVersion)
                                    .fn(&T::AddNotifier, "AddNotifier", &AddNotifier)
                                    .fn(&T::GetNotifierName, "GetNotifierName", &GetNotifierName)
                                    .fn(&T::GetNotifierType, "GetNotifierType", &GetNotifierType)
                                    .fn(&T::IsNotifierActive, "IsNotifierActive", &IsNotifierActive)
                                    .fn(&T::SetNotifierActive, "SetNotifierActive", &SetNotifierActive)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
