/*
 * Routes each host message. The message is copied as the current message, tool messages are
 * recorded into the tool data, timer ticks go to the timer found by its handle, and notifications
 * are filtered before their notifier runs; any other message runs the callback bound to its caller
 * and selector, and the copy is written back into the record afterwards. The registry deletes the
 * callbacks, notifiers and timers still in its maps when it is destroyed. When a notifier is
 * replaced by name or type it is removed and deactivated, and for the document-changed and
 * current-layer types a registry-owned companion is registered in its place.
 */
#include "aip/events/EventRegistry.h"

#include <cstring>

#include "aip/BasePlugin.h"
#include "aip/Illustrator.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "aip/events/MessageRecords.h"
#include "aip/events/Notifier.h"
#include "aip/events/Timer.h"
#include "aip/events/ToolData.h"
#include "aip/SuitePointers.h"

namespace zel::aip {

namespace {

// Host notifier names that handleNotifier treats specially, compared as strings against the
// message type.
constexpr const char* kDocumentChanged = "AI Document Changed Notifier";
constexpr const char* kCurrentLayer = "AI Current Layer Notifier";
constexpr const char* kViewChanged = "AI Document View Changed Notifier";
constexpr const char* kLayerOptions = "AI Layer Options Notifier";

// The implementation object of the host's current document, or null.
CurrentDocument* currentDocument() {
    Illustrator* application = Illustrator::instance();
    return application != nullptr ? application->currentDocument() : nullptr;
}

// The host handle of the current document's current layer, or null.
AILayerHandle currentLayerHandle() {
    CurrentDocument* document = currentDocument();
    const Layer* layer = document != nullptr ? document->currentLayer() : nullptr;
    return layer != nullptr ? layer->layerHandle() : nullptr;
}

// A view change matters only while the document shows a view.
bool hasCurrentView() {
    CurrentDocument* document = currentDocument();
    // Both a positive view count and a non-null current view are required.
    return document != nullptr && document->viewCount() > 0 && document->currentView() != nullptr;
}

// Notifications delivered even when no document is open.
const char* const kDocumentFreeNotifiers[] = {
    "AI Current Language Changed Notifier", "AI UI Brightness Changed Notifier",
    "AI Application Activated Notifier", "AI Application Deactivated Notifier",
    "AI Art Symbol List Changed Notifier", "AI All Plug-ins Started Notifier",
    "AI Art Custom Color Changed Notifier", "AI Edit Transparency Notifier",
    "AI Art Symbol Set Changed Notifier", "AI Art Symbol Set Detailed Change Notifier",
    "AI Begin Import CompFont Notifier", "AI Begin Import Styles Notifier",
    "AI Color Calibration Changed Notifier", "AI Document Closed Notifier",
    "AI End Import CompFont Notifier", "AI End Import Styles Notifier",
    "AI Font List Changed Notifier", "AI Launch Project Bridge Notifier",
    "AI Menu Changed Notifier", "AI Metadata Sync Notifier",
    "AI Named Style List Changed Notifier", "AI Paint Style Fill Stroke Changed Notifier",
    "AI Paint Style Gradient Stop Changed Notifier", "AI All Plug-ins Stopping Notifier",
    "AI Preference Changed Notifier", "AI Swatch Library Changed Notifier",
    "AI Tool Selected Notifier", "AI Tool Deselected Notifier",
    "AI Tool Clear State Notifier", "AI Tool Title Changed Notifier",
    "AI Tool Tooltip Changed Notifier", "AI Tool Changed Notifier",
    "AI User Tool Changed Notifier",
};

// These two types are never matched by type, and a same-name notifier of either type is not
// retired, so several can stay registered at once.
bool isApplicationNotifier(const std::string& notifierType) {
    return notifierType == kAIApplicationStartedNotifier || notifierType == kAIApplicationShutdownNotifier;
}

// The registry's own notifier of a host notifier name, named after the plug-in.
std::string companionNameFor(const std::string& notifierType) {
    // Only two types have a companion. For a plug-in named "My Tool" the document one is
    // "ZELDocChangedNotifierMy_Tool"; any other type gives an empty name.
    std::string prefix;
    if (notifierType == kDocumentChanged) prefix = "ZELDocChangedNotifier";
    if (notifierType == kCurrentLayer) prefix = "ZELCurrentLayerNotifier";
    if (prefix.empty()) return {};
    std::string plugin = BasePlugin::instance() != nullptr ? BasePlugin::instance()->name() : std::string();
    for (char& c : plugin) {
        if (c == ' ') c = '_';
    }
    return prefix + plugin;
}

// A linear scan in the map's iteration order that skips null values; the first match wins.
template <class Value, class Key, class Pred>
Value* findFirst(const utils::Map<Key, Value*>& map, Pred matches) {
    for (const auto& [key, value] : map) {
        if (value != nullptr && matches(*value)) return value;
    }
    return nullptr;
}

}  // namespace

// Fills the set of names allowed without a document, and initialises the tool data with the
// plug-in ref, or null when there is no plug-in.
EventRegistry::EventRegistry() {
    for (const char* name : kDocumentFreeNotifiers) documentFreeNotifiers_.insert(name);
    const BasePlugin* plugin = BasePlugin::instance();
    initToolData(toolData_, plugin != nullptr ? plugin->pluginRef() : nullptr, sSPBasic);
}

// Releases the current message copy and the tool data first, then deletes every owned callback,
// notifier and timer still held.
EventRegistry::~EventRegistry() {
    releaseMessageData();
    releaseToolData(toolData_);
    for (auto& [pair, callback] : messageCallbacks_) delete callback;
    for (auto& [handle, notifier] : notifiers_) delete notifier;
    for (auto& [handle, timer] : timers_) delete timer;
}

// The data pointer is cleared after release, so it never refers to a freed copy.
void EventRegistry::releaseMessageData() {
    releaseMessageRecord(currentMessage_.caller, currentMessage_.selector, currentMessage_.data);
    currentMessage_.data = nullptr;
}

// The previous message's copy is released before this one becomes current, so only one copy exists
// at a time.
int EventRegistry::handleMessage(const std::string& caller, const std::string& selector, void* record) {
    releaseMessageData();
    currentMessage_.caller = caller;
    currentMessage_.selector = selector;
    currentMessage_.data = copyMessageRecord(caller, selector, record);

    if (caller == kCallerAITool && record != nullptr) {
        recordToolMessage(toolData_, selector, *static_cast<const AIToolMessage*>(record));
    }
    // Annotation messages are always reported unhandled.
    if (caller == "AI Annotation") return kNoReceiver;  // no annotators are registered
    if (caller == "AI Timer" && selector == "AI Go") {
        if (record == nullptr) return kHandled;
        // The timer handle is read from just after the record's SPMessageData header.
        auto* handle = *reinterpret_cast<AITimerHandle*>(static_cast<unsigned char*>(record) + sizeof(SPMessageData));
        Timer* timer = nullptr;
        // A null record counts as handled; an unknown, null or inactive timer does not.
        if (!timers_.find(handle, timer) || timer == nullptr || !timer->isActive()) return kNoReceiver;
        timer->notify();
        return kHandled;
    }
    if (caller == kCallerAINotify) return handleNotifier(record);

    utils::Callback* callback = nullptr;
    // Keyed by the (caller, selector) pair; a missing or null callback gives kNoReceiver.
    if (!messageCallbacks_.find({caller, selector}, callback) || callback == nullptr) return kNoReceiver;
    callback->execute();
    // A receiver that handled another host call meanwhile has nothing written back.
    if (currentMessage_.caller == caller && currentMessage_.selector == selector) {
        writeBackMessageRecord(caller, selector, currentMessage_.data, record);
    }
    return kHandled;
}

// A null record counts as handled.
int EventRegistry::handleNotifier(void* record) {
    if (record == nullptr) return kHandled;
    const auto* message = static_cast<const AINotifierMessage*>(record);
    currentNotification_.notifier = message->notifier;
    currentNotification_.notifierName = message->type != nullptr ? message->type : "";
    currentNotification_.reserved = nullptr;
    const std::string& name = currentNotification_.notifierName;

    // The receiver first: a notification for a subscription the registry no longer
    // holds must not count as seen, or the live subscriber's copy would be swallowed.
    Notifier* notifier = nullptr;
    if (!notifiers_.find(message->notifier, notifier) || notifier == nullptr) return kNoReceiver;

    // With no document, only document-free notifications pass. lastDocument_ is cleared so that
    // the next document-changed notification is delivered.
    const AIDocumentHandle document = hostCurrentDocument();
    if (document == nullptr && !isDocumentFree(name)) {
        lastDocument_ = nullptr;
        return kHandled;
    }
    if (name == kDocumentChanged) {
        // Repeats for the same document are dropped: a change to document B after A notifies and
        // records B, and a second change while B is current is skipped.
        if (document != nullptr && lastDocument_ != nullptr && lastDocument_ == document) return kHandled;
        lastDocument_ = document;
    }
    if (name == kCurrentLayer) {
        const AILayerHandle layer = currentLayerHandle();
        // Dropped when there is no current layer or it is the one already reported.
        if (layer == nullptr || layer == lastLayer_) return kHandled;
        lastLayer_ = layer;
    }
    if (name == kViewChanged && !hasCurrentView()) return kHandled;
    // Layer options notify only while a current layer exists.
    if (name == kLayerOptions && currentLayerHandle() == nullptr) return kHandled;
    notifier->notify();
    return kHandled;
}

// Deleting a null return is a no-op, so binding a pair for the first time needs no check.
void EventRegistry::setMessageCallback(const std::string& caller, const std::string& selector,
                                       utils::Callback* callback) {
    // The registry owns what it binds, so a replaced callback goes.
    delete removeMessageCallback(caller, selector);
    messageCallbacks_.insert({caller, selector}, callback);
}

// The caller takes ownership of the returned callback; null when the pair was not bound.
utils::Callback* EventRegistry::removeMessageCallback(const std::string& caller, const std::string& selector) {
    utils::Callback* callback = nullptr;
    if (!messageCallbacks_.find({caller, selector}, callback)) return nullptr;
    messageCallbacks_.remove({caller, selector});
    return callback;
}

// Rejects a null notifier or one without a host handle, and returns false so the caller keeps
// ownership. It then retires an existing notifier with the same name (except application types)
// and one with the same type, before inserting the new one.
bool EventRegistry::addNotifier(Notifier* notifier) {
    if (notifier == nullptr || notifier->handle() == nullptr) return false;
    const std::string name = notifier->name();
    const std::string type = notifier->notifierType();
    if (Notifier* sameName = notifierNamed(name)) {
        const std::string replacedType = sameName->notifierType();
        if (!isApplicationNotifier(replacedType)) {
            retire(sameName);
            addCompanionNotifier(replacedType, name);
        }
    }
    if (Notifier* sameType = notifierForType(type)) {
        const std::string replacedName = sameType->name();
        retire(sameType);
        addCompanionNotifier(type, replacedName);
    }
    notifiers_.insert(notifier->handle(), notifier);
    return true;
}

// Ownership is taken either way: a rejected notifier is deleted.
void EventRegistry::adoptNotifier(Notifier* notifier) {
    if (!addNotifier(notifier)) delete notifier;
}

// Removed from the map before deactivation; only a companion is deleted here.
void EventRegistry::retire(Notifier* replaced) {
    notifiers_.remove(replaced->handle());
    // A replaced subscription must stop reaching the plug-in. Companions belong to the
    // registry alone; any other notifier belongs to the dispatcher entry that made it.
    replaced->deactivate();
    const std::string companion = companionNameFor(replaced->notifierType());
    if (!companion.empty() && replaced->name() == companion) delete replaced;
}

// Nothing is added for types without a companion, or when the replaced notifier was itself the
// companion, so a retired companion is not re-created.
void EventRegistry::addCompanionNotifier(const std::string& notifierType, const std::string& notifierName) {
    const std::string companion = companionNameFor(notifierType);
    if (companion.empty() || notifierName == companion) return;
    adoptNotifier(new Notifier(companion, notifierType, nullptr));
}

// The notifier is removed without being deleted and is returned to the caller; a companion takes
// its place for the two companion types.
Notifier* EventRegistry::removeNotifierForType(const std::string& notifierType) {
    Notifier* notifier = notifierForType(notifierType);
    if (notifier == nullptr) return nullptr;
    const std::string name = notifier->name();
    notifiers_.remove(notifier->handle());
    addCompanionNotifier(notifierType, name);
    return notifier;
}

Notifier* EventRegistry::notifierNamed(const std::string& name) const {
    return findFirst(notifiers_, [&](const Notifier& n) { return n.name() == name; });
}

Notifier* EventRegistry::notifierForType(const std::string& notifierType) const {
    if (isApplicationNotifier(notifierType)) return nullptr;
    return findFirst(notifiers_, [&](const Notifier& n) { return n.notifierType() == notifierType; });
}

// A null timer is ignored. A same-name timer is removed from the map, not deleted, before the new
// one is inserted.
void EventRegistry::addTimer(Timer* timer) {
    if (timer == nullptr) return;
    if (Timer* sameName = timerNamed(timer->name())) timers_.remove(sameName->handle());
    timers_.insert(timer->handle(), timer);
}

Timer* EventRegistry::timerNamed(const std::string& name) const {
    return findFirst(timers_, [&](const Timer& t) { return t.name() == name; });
}

// The caller receives the removed timer, or null when none has that name.
Timer* EventRegistry::removeTimerNamed(const std::string& name) {
    Timer* timer = timerNamed(name);
    if (timer != nullptr) timers_.remove(timer->handle());
    return timer;
}

// Matches by pointer and removes only the first entry found, without deleting the timer.
void EventRegistry::forgetTimer(const Timer* timer) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second == timer) {
            timers_.remove(it);
            return;
        }
    }
}

}  // namespace zel::aip
