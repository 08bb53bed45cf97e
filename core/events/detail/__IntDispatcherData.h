// The message dispatcher: turns each host call after start-up into a typed message,
// guards against re-entry, resolves the framework object the message is about and
// hands the call on to the event registry. It also keeps the notifier registrations
// (one host notifier per notifier type, fanned out to every client notifier of the
// type), the artboard watch and the client timers.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "core/Callback.h"
#include "core/events/MessageType.h"
#include "core/events/NotifierType.h"
#include "core/utils/Map.h"
#include "core/utils/Set.h"
#include "core/utils/Vector.h"

namespace zel::aip {
class Notifier;
class Timer;
class EventRegistry;
}  // namespace zel::aip

namespace zel::core {

class Annotator;
class Message;
class Notifier;
class Timer;

class __IntDispatcherData {
public:
    // Dispatch results.
    static constexpr std::int32_t kHandled = 0;
    static constexpr std::int32_t kNotHandled = 10;
    static constexpr std::int32_t kBadMessage = 20;
    static constexpr std::int32_t kReentered = 30;

    // The one host notifier that serves every client notifier of one type.
    struct __NotifierMonolith {
        virtual ~__NotifierMonolith();
        void notify();  // the host notifier's callback: fans the notification out
        zel::aip::Notifier* hostNotifier = nullptr;            // owned
        bool hostNotifierFiled = false;                        // the event registry holds it too
        utils::Vector<Notifier*>* clientNotifiers = nullptr;  // not owned
    };

    // What the artboard watch remembers of one artboard.
    struct __ArtboardStats {
        virtual ~__ArtboardStats() = default;
        std::int32_t index = -1;
        zel::aip::ArtboardRect bounds;
        zel::aip::ArtboardPoint rulerOrigin;
        std::string name;
    };

    static __IntDispatcherData* create();
    virtual ~__IntDispatcherData();
    __IntDispatcherData(const __IntDispatcherData&) = delete;
    __IntDispatcherData& operator=(const __IntDispatcherData&) = delete;

    std::int32_t dispatch(MessageType code, void* record);
    std::int32_t dispatchCustom(const char* caller, const char* selector, void* record);

    void registerNotifier(const Notifier& notifier);
    bool unregisterNotifier(const Notifier& notifier);
    void registerTimer(const Timer& timer);
    // The host's "AI Annotation" messages for the annotator reach it from now on; the
    // first annotator of a name stays.
    void registerAnnotator(const Annotator& annotator);
    // Runs a copy of the callback once on the main thread after the delay; the id, 0 on failure.
    std::uint64_t scheduleCallback(const Callback& callback, double seconds);

    // The message of the dispatch in progress (or of the last outer one), or null.
    Message* currentMessage() const { return currentMessage_; }

    // The host pair of a vocabulary code (defined with the vocabulary). False, with both
    // strings untouched, for any other value.
    static bool callerSelectorForCode(MessageType code, std::string& caller, std::string& selector);

private:
    __IntDispatcherData() = default;

    Message* buildMessage(MessageType code, void* record);
    void prepareNotifyMessages(void* record);
    void artboardTimerTick();
    void raise(NotifierType type);
    void rememberArtboards(const class ArtboardSource& source);

    zel::aip::Timer* artboardTimer_ = nullptr;  // owned
    AIDocumentHandle watchedDocument_ = nullptr;
    std::int32_t currentArtboardIndex_ = 0;
    utils::Map<int, __ArtboardStats> artboardStats_;
    utils::Set<NotifierType> watchedArtboardTypes_;
    utils::Map<NotifierType, utils::Vector<Notifier*>*> clientNotifiers_;
    utils::Map<NotifierType, __NotifierMonolith*> monoliths_;
    Message* lastToolMessage_ = nullptr;
    utils::Map<std::string, Timer*> timers_;
    utils::Map<std::string, Annotator*> annotators_;
    Message* currentMessage_ = nullptr;
    // The notify messages of each notification being dispatched, innermost last, so a
    // nested notification never disturbs the outer one's list.
    std::vector<std::vector<Message*>> preparedLevels_;
    // Messages a nested dispatch replaced as current, restored when it returns.
    std::vector<Message*> outerMessages_;
};

// The event registry of the running plug-in, or null.
zel::aip::EventRegistry* eventRegistry();

}  // namespace zel::core
