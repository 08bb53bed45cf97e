// The host-side end of every host call the dispatcher passes on: it keeps the plug-in's
// host notifiers and timers by host handle and the callbacks bound to (caller,
// selector) pairs, filters notifications that would only repeat what the plug-in
// already saw, and lets receivers work on a private copy of the host's record.
// It owns every callback, notifier and timer in its maps; replacing or removing an
// entry only takes it out of the map.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_notifier.h>
#include <sdk/ai_tool.h>

#include <string>
#include <utility>

#include "aip/events/Message.h"
#include "core/utils/Callback.h"
#include "core/utils/Map.h"
#include "core/utils/Set.h"

namespace zel::aip {

class Notifier;
class Timer;

class EventRegistry {
public:
    // Results of the handlers.
    static constexpr int kHandled = 0;
    static constexpr int kNoReceiver = 1;

    EventRegistry();
    ~EventRegistry();
    EventRegistry(const EventRegistry&) = delete;
    EventRegistry& operator=(const EventRegistry&) = delete;

    int handleMessage(const std::string& caller, const std::string& selector, void* record);
    int handleNotifier(void* record);

    // Ownership of the callback passes to the registry; a callback bound before is deleted.
    void setMessageCallback(const std::string& caller, const std::string& selector, utils::Callback* callback);
    // Unbinds and returns the pair's callback (the caller owns it), or null.
    utils::Callback* removeMessageCallback(const std::string& caller, const std::string& selector);

    // Files the notifier and takes it over; a notifier the host refused (no handle) is not
    // filed, and stays its owner's to delete. True when filed.
    bool addNotifier(Notifier* notifier);
    // For a notifier the registry alone owns: filed, or deleted when the host refused it.
    void adoptNotifier(Notifier* notifier);
    Notifier* removeNotifierForType(const std::string& notifierType);
    Notifier* notifierNamed(const std::string& name) const;
    Notifier* notifierForType(const std::string& notifierType) const;

    void addTimer(Timer* timer);
    Timer* timerNamed(const std::string& name) const;
    Timer* removeTimerNamed(const std::string& name);
    // Unbinds this very timer, wherever it is bound; the caller keeps it.
    void forgetTimer(const Timer* timer);

    const Message& message() const { return currentMessage_; }
    const NotifyData& notification() const { return currentNotification_; }
    // The last host tool message; its event, when it has one, is the registry's own.
    const AIToolMessage& toolData() const { return toolData_; }

private:
    void releaseMessageData();
    // Unbinds a notifier that a later registration replaces.
    void retire(Notifier* replaced);
    void addCompanionNotifier(const std::string& notifierType, const std::string& notifierName);
    bool isDocumentFree(const std::string& notifierType) const { return documentFreeNotifiers_.contains(notifierType); }

    utils::Map<std::pair<std::string, std::string>, utils::Callback*> messageCallbacks_;
    utils::Map<AINotifierHandle, Notifier*> notifiers_;
    utils::Map<AITimerHandle, Timer*> timers_;
    Message currentMessage_;
    NotifyData currentNotification_;
    AIToolMessage toolData_{};
    utils::Set<std::string> documentFreeNotifiers_;
    AIDocumentHandle lastDocument_ = nullptr;
    AILayerHandle lastLayer_ = nullptr;
};

}  // namespace zel::aip
