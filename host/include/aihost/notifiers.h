// The host's notifiers ("AI Notifier Suite"): subscriptions of plug-ins to host notifier
// names. Application::fireNotifier delivers a notification to every active subscriber of
// a name. The host never removes a notifier, so notifiers are not counted in the ledger.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

struct HostNotifier {
    SPPluginRef plugin = nullptr;
    std::string name;  // the plug-in's own name for it
    std::string type;  // the host notifier name it listens to
    bool active = true;
};

class Notifiers : public Application::Component {
public:
    static Notifiers& of(Application& app) { return app.component<Notifiers>(); }

    AINotifierHandle add(SPPluginRef plugin, std::string name, std::string type);
    // Texts of a notifier never change, so pointers into them stay valid.
    HostNotifier* find(AINotifierHandle notifier) { return table_.find(notifier); }
    // Every notifier of a host notifier name, active or not, in the order they were added.
    std::vector<AINotifierHandle> subscribers(std::string_view type) const;
    // The host notifier names subscribed to, each once, in the order first subscribed.
    std::vector<std::string> types() const;

private:
    HandleTable<HostNotifier> table_{"notifier"};
};

}  // namespace aihost
