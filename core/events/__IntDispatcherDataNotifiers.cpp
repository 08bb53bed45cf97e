// The dispatcher's notifier registrations: one host notifier per notifier type, fanned
// out to every client notifier of that type.
#include <memory>

#include "aip/BasePlugin.h"
#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "aip/events/Timer.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/Notifier.h"
#include "core/utils/ScopeExit.h"

namespace zel::core {

namespace {

// Treats the artboard notifier types as one contiguous range, from added through current-changed.
bool isArtboardType(NotifierType type) {
    return type >= ArtboardAddedNotifierType && type <= CurrentArtboardChangedNotifierType;
}

std::string pluginName() {
    zel::aip::BasePlugin* base = zel::aip::BasePlugin::instance();
    return base != nullptr ? base->name() : std::string();
}

// A type without a host name gets one made from its number; type 7 becomes
// "__ZEL_CORE_CUSTOM_NOTIFIER_7".
std::string hostNotifierNameFor(NotifierType type) {
    const std::string name = notifierNameFor(type);
    return name.empty() ? "__ZEL_CORE_CUSTOM_NOTIFIER_" + std::to_string(type) : name;
}

}  // namespace

// Deletes only the host notifier. The client list belongs to clientNotifiers_, so it is just
// dropped here.
__IntDispatcherData::__NotifierMonolith::~__NotifierMonolith() {
    delete hostNotifier;
    hostNotifier = nullptr;
    clientNotifiers = nullptr;
}

// The host notifier's callback. It serves the dispatcher stored in fanOutDispatcher and reads the
// newest prepared level from dispatch. Client i runs with prepared[i] as the current message, and
// a client past the end of the prepared list is skipped.
void __IntDispatcherData::__NotifierMonolith::notify() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || globals->fanOutDispatcher == nullptr || clientNotifiers == nullptr) return;
    __IntDispatcherData& dispatcher = *globals->fanOutDispatcher;
    if (dispatcher.preparedLevels_.empty()) return;
    // By index: a nested notification may grow the list of levels while a callback runs.
    const std::size_t level = dispatcher.preparedLevels_.size() - 1;
    for (std::uint64_t i = 0; i < clientNotifiers->size(); ++i) {
        Notifier* client = clientNotifiers->at(i);
        const std::vector<Message*>& prepared = dispatcher.preparedLevels_[level];
        if (client == nullptr || !client->enabled() || client->callback() == nullptr || i >= prepared.size()) continue;
        // Restored even when the callback throws: the prepared message is deleted with its level.
        const utils::ScopeExit restore([&dispatcher, remembered = dispatcher.currentMessage_] {
            dispatcher.currentMessage_ = remembered;
        });
        dispatcher.currentMessage_ = prepared[i];
        client->callback()->execute();
    }
}

// A notifier equal to one already registered is ignored. The first notifier of a type creates the
// host notifier and its monolith, and every registered notifier is stored as a copy.
void __IntDispatcherData::registerNotifier(const Notifier& notifier) {
    zel::aip::EventRegistry* registry = eventRegistry();
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (registry == nullptr || globals == nullptr) return;
    const NotifierType type = notifier.type();

    utils::Vector<Notifier*>* clients = nullptr;
    if (clientNotifiers_.find(type, clients) && clients != nullptr) {
        for (Notifier* registered : *clients) {
            if (registered != nullptr && *registered == notifier) return;
        }
    } else {
        // Owned here until the maps take them: the host's strings can fail and throw.
        auto ownedClients = std::make_unique<utils::Vector<Notifier*>>();
        auto monolith = std::make_unique<__NotifierMonolith>();
        monolith->hostNotifier = new zel::aip::Notifier(
            pluginName() + " Notifier " + std::to_string(type), hostNotifierNameFor(type),
            new utils::__Callback<__NotifierMonolith>(monolith.get(), &__NotifierMonolith::notify));
        monolith->hostNotifier->activate();
        monolith->clientNotifiers = ownedClients.get();
        // Records whether the registry accepted the host notifier; only a filed one is removed
        // from the registry later.
        monolith->hostNotifierFiled = registry->addNotifier(monolith->hostNotifier);
        clients = ownedClients.release();
        clientNotifiers_.insert(type, clients);
        monoliths_.insert(type, monolith.release());
        // The most recent dispatcher to register a new type becomes the one every monolith's
        // notify fans out to.
        globals->fanOutDispatcher = this;
    }
    clients->pushBack(new Notifier(notifier));

    if (!isArtboardType(type)) return;
    // The artboard timer is made once and starts inactive. It is activated only when a type joins
    // the watch set, because insert answers true for a new type.
    if (artboardTimer_ == nullptr) {
        artboardTimer_ = new zel::aip::Timer(
            pluginName() + " __ZEL_CORE_ARTBOARD_TIMER", 0.02,
            new utils::__Callback<__IntDispatcherData>(this, &__IntDispatcherData::artboardTimerTick));
        artboardTimer_->deactivate();
        registry->addTimer(artboardTimer_);
    }
    if (watchedArtboardTypes_.insert(type)) artboardTimer_->activate();
}

// Answers false without a registry or when no client of the type is known. Otherwise it answers
// true, even when no equal notifier was found, and removes only the first equal one.
bool __IntDispatcherData::unregisterNotifier(const Notifier& notifier) {
    zel::aip::EventRegistry* registry = eventRegistry();
    if (registry == nullptr) return false;
    const NotifierType type = notifier.type();
    utils::Vector<Notifier*>* clients = nullptr;
    if (!clientNotifiers_.find(type, clients) || clients == nullptr) return false;

    for (std::uint64_t i = 0; i < clients->size(); ++i) {
        Notifier* registered = clients->at(i);
        if (registered != nullptr && *registered == notifier) {
            delete registered;
            clients->removeAt(i);
            break;
        }
    }
    const bool noneLeft = clients->isEmpty();
    // When the last client is gone, the monolith and the list are freed together; this happens
    // only when the monolith has a host notifier.
    if (noneLeft) {
        __NotifierMonolith* monolith = nullptr;
        if (monoliths_.find(type, monolith) && monolith != nullptr && monolith->hostNotifier != nullptr) {
            if (monolith->hostNotifierFiled) registry->removeNotifierForType(monolith->hostNotifier->notifierType());
            delete monolith;
            monoliths_.remove(type);
            delete clients;
            clientNotifiers_.remove(type);
        }
    }
    if (isArtboardType(type) && noneLeft) {
        watchedArtboardTypes_.remove(type);
        // The timer is deactivated once no artboard types are watched, but it is kept so a later
        // registration can activate it again.
        if (watchedArtboardTypes_.isEmpty() && artboardTimer_ != nullptr) artboardTimer_->deactivate();
    }
    return true;
}

}  // namespace zel::core
