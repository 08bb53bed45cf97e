// The client's door to its plug-in's dispatcher, whose records are the framework's own.
// Each operation does nothing, and answers false, once the shutdown phase has deleted
// the dispatcher.
#pragma once

namespace zel::core {

class Notifier;
class Plugin;

// The host notification of the notifier's type runs its callback from now on, after
// those of the notifiers registered before it; one already registered is not added twice.
bool registerNotifier(const Plugin& plugin, const Notifier& notifier);
// True when the notifier was registered.
bool unregisterNotifier(const Plugin& plugin, const Notifier& notifier);

}  // namespace zel::core
