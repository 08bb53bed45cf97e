// The notifier store and the delivery of notifications.
#include <aihost/notifiers.h>

#include <algorithm>

#include <aihost/utf.h>

namespace aihost {

// New notifiers start active.
AINotifierHandle Notifiers::add(SPPluginRef plugin, std::string name, std::string type) {
    return table_.add<AINotifierHandle>(HostNotifier{plugin, std::move(name), std::move(type), true});
}

std::vector<AINotifierHandle> Notifiers::subscribers(std::string_view type) const {
    std::vector<AINotifierHandle> out;
    for (const auto& [id, notifier] : table_.live())
        if (notifier.type == type) out.push_back(table_.handleOf<AINotifierHandle>(id));
    return out;
}

// Each type once, in the order the live notifiers first show it.
std::vector<std::string> Notifiers::types() const {
    std::vector<std::string> out;
    for (const auto& [id, notifier] : table_.live())
        if (std::find(out.begin(), out.end(), notifier.type) == out.end()) out.push_back(notifier.type);
    return out;
}

// Delivers to each active subscriber of exactly that type whose plug-in is reachable, passing the
// notifier's own type string and the caller's data. The result is the first delivery error other
// than kNoErr, or kNoErr.
SPErr Application::fireNotifier(std::string_view name, void* notifyData) {
    trace("notify " + utf::quote(name));
    Notifiers& notifiers = Notifiers::of(*this);
    SPErr first = kNoErr;
    // Who subscribed before the notification goes out receives it; a subscriber switched
    // off by an earlier one's handler is skipped.
    for (AINotifierHandle handle : notifiers.subscribers(name)) {
        const HostNotifier* notifier = notifiers.find(handle);
        if (!notifier->active || !reachable(notifier->plugin)) continue;
        AINotifierMessage record{};
        record.notifier = handle;
        // The pointer stays valid only while the notifier's record and its type string last.
        record.type = notifier->type.c_str();
        record.notifyData = notifyData;
        const SPErr r = deliver(notifier->plugin, kCallerAINotify, kSelectorAINotify, &record,
                                utf::quote(notifier->type) + " notifier " + handles::label(handle));
        if (first == kNoErr) first = r;
    }
    return first;
}

}  // namespace aihost
