/*
 * Turns host messages into framework Message objects and routes each one by caller and selector to
 * the event registry. dispatch refuses re-entry of a code already being dispatched, pushes a
 * DispatchLevel on the shared dispatch stack, keeps the outer message aside during a nested
 * dispatch, and makes the message from buildMessage current while the registry runs. Menu go
 * messages go straight to runMenuCallback, and tool codes also refresh lastToolMessage_. A
 * notification gets its own level of prepared NotifyMessages, one per client, which
 * __NotifierMonolith::notify makes current in turn. The destructor takes the dispatcher's timers,
 * annotators and notifiers back out of the registry and frees them.
 */
#include "core/events/detail/__IntDispatcherData.h"

#include <sdk/ai_notifier.h>

#include <cstring>

#include "aip/BasePlugin.h"
#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "aip/events/Timer.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/Annotator.h"
#include "core/events/Message.h"
#include "core/events/MenuMessage.h"
#include "core/events/Timer.h"
#include "core/events/Tool.h"
#include "core/utils/ScopeExit.h"

namespace zel::core {

namespace {

// True only for codes from first to last that are multiples of ten; with first 100 and last 130,
// the codes 100, 110, 120 and 130 pass and 115 does not.
bool inSteps(std::int32_t code, MessageType first, MessageType last) {
    return code >= first && code <= last && code % 10 == 0;
}

bool isAnnotationCode(MessageType code) {
    return code == AnnotationDrawMessageType || code == AnnotationInvalidateMessageType;
}

bool isFileFormatCode(MessageType code) {
    return code == FileFormatGetParametersMessageType || code == FileFormatSetParametersMessageType ||
           inSteps(code, FileFormatGoMessageType, FileFormatUpdateAI140MessageType);
}

bool isCustomArtCode(MessageType code) {
    return inSteps(code, PluginGroupNotifyEditsMessageType, PluginGroupShowGroupContentsMessageType);
}

bool isToolCode(MessageType code) {
    return inSteps(code, ToolEditOptionsMessageType, ToolAlternateSelectionToolDeActivateMessageType);
}

Message* buildLiveEffectMessage(MessageType code, void* record) {
    switch (code) {
        case LiveEffectEditParametersMessageType: return new LiveEffectEditParamsMessage(code, record);
        case LiveEffectGoLiveMessageType: return new LiveEffectGoMessage(code, record);
        case LiveEffectInterpolateParametersMessageType: return new LiveEffectInterpolateMessage(code, record);
        case LiveEffectInputTypeMessageType: return new LiveEffectInputMessage(code, record);
        case LiveEffectConvertColorSpaceMessageType: return new LiveEffectConvertColorSpaceMessage(code, record);
        case LiveEffectScaleParametersMessageType: return new LiveEffectScaleParamsMessage(code, record);
        case LiveEffectHandleMergeMessageType: return new LiveEffectMergeMessage(code, record);
        case LiveEffectGetSVGFilterMessageType: return new LiveEffectGetSVGFilterMessage(code, record);
        case LiveEffectAdjustColorsMessageType: return new LiveEffectAdjustColorsMessage(code, record);
        case LiveEffectIsCompatibleMessageType: return new LiveEffectIsCompatibleMessage(code, record);
        default: return nullptr;
    }
}

// Reads a handle of type T stored right after the SPMessageData header of the host record; memcpy
// copes with any alignment of that spot. The record must really have that layout for the code.
template <class T>
T handleAt(const void* record) {
    T handle;
    std::memcpy(&handle, static_cast<const unsigned char*>(record) + sizeof(SPMessageData), sizeof handle);
    return handle;
}

// A record whose type name is null answers NoNotifierType.
NotifierType notifierTypeOf(const void* record) {
    const char* name = static_cast<const AINotifierMessage*>(record)->type;
    return name != nullptr ? notifierTypeForName(name) : NoNotifierType;
}

// Keeps the dispatch stack and the dispatching flag balanced on every way out.
class DispatchLevel {
public:
    // Remembers whether a dispatch was already running, then pushes this code with notifier type
    // 0; only notifications fill in the real type later, through setNotifierType.
    DispatchLevel(PluginGlobals& globals, MessageType code) : globals_(globals), wasDispatching_(globals.dispatching) {
        globals_.dispatching = true;
        globals_.dispatchStack.emplace_back(code, 0);
    }
    // Restoring the saved flag, rather than clearing it, leaves dispatching true while outer
    // levels are still running.
    ~DispatchLevel() {
        globals_.dispatchStack.pop_back();
        globals_.dispatching = wasDispatching_;
    }
    bool outermost() const { return !wasDispatching_; }
    void setNotifierType(NotifierType type) { globals_.dispatchStack.back().second = type; }

private:
    PluginGlobals& globals_;
    bool wasDispatching_;
};

// Called before the new level is pushed, so it compares only against dispatches that are already
// running. A notification counts as re-entered only when a notification of the same notifier type
// is active, so a nested notification of another type still goes through.
bool reentered(const PluginGlobals& globals, MessageType code, const void* record) {
    if (!globals.dispatching) return false;
    for (const auto& [activeCode, activeType] : globals.dispatchStack) {
        if (activeCode != code) continue;
        if (code != NotifierNotifyMessageType || activeType == notifierTypeOf(record)) return true;
    }
    return false;
}

}  // namespace

// Null when there is no plug-in instance, which makes dispatch answer kHandled without doing
// anything.
zel::aip::EventRegistry* eventRegistry() {
    zel::aip::BasePlugin* base = zel::aip::BasePlugin::instance();
    return base != nullptr ? base->eventRegistry() : nullptr;
}

__IntDispatcherData* __IntDispatcherData::create() { return new __IntDispatcherData; }

// The first test that matches wins. The annotator and timer codes answer null when no registered
// object has the record's host handle, and unknown codes also answer null; dispatch then leaves
// the current message as it was.
Message* __IntDispatcherData::buildMessage(MessageType code, void* record) {
    if (message_codes::action(code)) return new ActionMessage(code, record);
    if (isAnnotationCode(code)) {
        const auto handle = handleAt<AIAnnotatorHandle>(record);
        for (const auto& [name, annotator] : annotators_) {
            if (annotator->impl() != nullptr && annotator->aiAnnotatorHandle() == handle) {
                return new AnnotatorMessage(*annotator, code, record);
            }
        }
        return nullptr;
    }
    if (message_codes::clipboard(code)) return new ClipboardMessage(code, record);
    if (isFileFormatCode(code)) return new FileFormatMessage(code, record);
    if (message_codes::filter(code)) return new FilterMessage(code, record);
    if (message_codes::layerList(code)) return new LayerListMessage(code, record);
    if (Message* liveEffect = buildLiveEffectMessage(code, record)) return liveEffect;
    if (code == MenuGoMessageType || code == MenuUpdateMessageType) return makeMenuMessage(code, record);
    if (message_codes::objectSet(code)) return new ObjectSetMessage(code, record);
    if (isCustomArtCode(code)) return new CustomArtMessage(code, record);
    if (message_codes::preferences(code)) return new PreferencesMessage(code, record);
    if (code == TimerGoMessageType) {
        const auto handle = handleAt<AITimerHandle>(record);
        for (const auto& [name, timer] : timers_) {
            if (timer->impl() != nullptr && timer->aiTimerHandle() == handle) return new TimerMessage(*timer, code, record);
        }
        return nullptr;
    }
    // A handle the registry does not know gives an empty Tool, so the ToolMessage is still built.
    if (isToolCode(code)) return new ToolMessage(Tool(handleAt<AIToolHandle>(record)), code, record);
    if (message_codes::toolbox(code)) return new ToolboxMessage(code, record);
    if (message_codes::transformAgain(code)) return new TransformAgainMessage(code, record);
    if (message_codes::workspace(code)) return new WorkspaceMessage(code, record);
    if (message_codes::plugin(code)) return new PluginMessage(code, record);
    if (message_codes::adapter(code)) return new AdapterMessage(code, record);
    if (message_codes::properties(code)) return new PropertiesMessage(code, record);
    return nullptr;
}

namespace {

// Codes that have a message class; the annotator and timer codes have one even when
// their lookup finds nothing.
bool hasMessageKind(MessageType code) {
    // This code is accepted on its own before the range test. The notifier code is left out
    // because dispatch handles notifications without building a message.
    if (code == FileFormatSetParametersMessageType) return true;
    return inSteps(code, ActionDoActionMessageType, PropertiesReleaseMessageType) && code != NotifierNotifyMessageType;
}

}  // namespace

// Answers kBadMessage for a null record, a code with no caller and selector, or a code with no
// message class, and kReentered when the same dispatch is already running.
std::int32_t __IntDispatcherData::dispatch(MessageType code, void* record) {
    zel::aip::EventRegistry* registry = eventRegistry();
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (registry == nullptr || globals == nullptr) return kHandled;
    if (record == nullptr) return kBadMessage;
    std::string caller;
    std::string selector;
    if (!callerSelectorForCode(code, caller, selector)) return kBadMessage;
    if (reentered(*globals, code, record)) return kReentered;

    // From here on, every return unwinds three objects in reverse order: dropPrepared first, then
    // restore, then level.
    DispatchLevel level(*globals, code);
    // The outermost dispatch frees the message left by the previous one. A nested dispatch saves
    // the outer message so it can be made current again afterwards.
    if (level.outermost()) {
        delete currentMessage_;
        currentMessage_ = nullptr;
    } else {
        outerMessages_.push_back(currentMessage_);
    }
    // A nested dispatch ends by freeing its own message and making the outer one current again.
    struct RestoreOuter {
        __IntDispatcherData& self;
        bool nested;
        Message* before;
        ~RestoreOuter() {
            if (!nested) return;
            // If the nested dispatch built no message, currentMessage_ is still the outer one, and
            // deleting it here would free the message the outer dispatch is using.
            if (self.currentMessage_ != before) delete self.currentMessage_;
            self.currentMessage_ = self.outerMessages_.back();
            self.outerMessages_.pop_back();
        }
    } restore{*this, !level.outermost(), currentMessage_};

    const bool notification = code == NotifierNotifyMessageType;
    // This early return happens after the level is pushed, so the stack and the outer message are
    // still restored.
    if (!notification && !hasMessageKind(code)) return kBadMessage;
    if (!notification) {
        // A null result keeps the previous message current: null at the outermost level, since it
        // was just cleared, and the outer message when nested.
        if (Message* message = buildMessage(code, record)) currentMessage_ = message;
    }
    // Menu go never reaches the registry, and the answer is kHandled whatever the callback does.
    if (code == MenuGoMessageType) {
        runMenuCallback(currentMessage_);
        return kHandled;
    }
    // Unlike currentMessage_, this copy survives until the next tool code or the destructor.
    if (isToolCode(code)) {
        delete lastToolMessage_;
        lastToolMessage_ = new ToolMessage(Tool(handleAt<AIToolHandle>(record)), code, record);
    }
    // Recording the type on this level lets reentered tell notifier types apart. The new prepared
    // level is the one notify reads.
    if (notification) {
        level.setNotifierType(notifierTypeOf(record));
        preparedLevels_.emplace_back();
        prepareNotifyMessages(record);
    }
    // The notification's messages go with it, even when a client's callback throws.
    const utils::ScopeExit dropPrepared([this, notification] {
        if (!notification) return;
        for (Message* message : preparedLevels_.back()) delete message;
        preparedLevels_.pop_back();
    });
    // Only kNoReceiver counts as not handled; every other answer from the registry reports
    // kHandled.
    const int answer = registry->handleMessage(caller, selector, record);
    return answer == zel::aip::EventRegistry::kNoReceiver ? kNotHandled : kHandled;
}

// Custom messages skip the re-entry check and the dispatch stack, and simply replace and free
// whatever message was current.
std::int32_t __IntDispatcherData::dispatchCustom(const char* caller, const char* selector, void* record) {
    zel::aip::EventRegistry* registry = eventRegistry();
    if (registry == nullptr) return kHandled;
    delete currentMessage_;
    currentMessage_ = new CustomMessage(caller, selector, CustomMessageType, record);
    const int answer = registry->handleMessage(caller, selector, record);
    return answer == zel::aip::EventRegistry::kNoReceiver ? kNotHandled : kHandled;
}

// Fills the newest prepared level for the first monolith whose host notifier matches the record's
// handle. A null client gets a null slot, so slot i stays lined up with client i in notify. If no
// monolith matches, the level stays empty.
void __IntDispatcherData::prepareNotifyMessages(void* record) {
    const auto handle = static_cast<const AINotifierMessage*>(record)->notifier;
    for (const auto& [type, monolith] : monoliths_) {
        if (monolith->hostNotifier == nullptr || monolith->hostNotifier->handle() != handle) continue;
        for (Notifier* client : *monolith->clientNotifiers) {
            preparedLevels_.back().push_back(client != nullptr ? new NotifyMessage(*client, NotifierNotifyMessageType, record)
                                                               : nullptr);
        }
        return;
    }
}

// Without a registry, its own teardown has already deleted the host objects, so only the
// dispatcher's copies and records are freed. With a registry, each timer and annotator
// implementation is forgotten first. Client notifier lists are freed before the monoliths that
// point to them.
__IntDispatcherData::~__IntDispatcherData() {
    zel::aip::EventRegistry* registry = eventRegistry();
    if (artboardTimer_ != nullptr && registry != nullptr) {
        // Without the registry its teardown has already deleted the timer.
        artboardTimer_->deactivate();
        registry->forgetTimer(artboardTimer_);
        delete artboardTimer_;
    }
    artboardTimer_ = nullptr;
    watchedArtboardTypes_.clear();
    watchedDocument_ = nullptr;
    artboardStats_.clear();
    for (auto& [name, timer] : timers_) {
        if (registry != nullptr && timer->impl() != nullptr) registry->forgetTimer(timer->impl());
        delete timer;
    }
    timers_.clear();
    for (auto& [name, annotator] : annotators_) {
        if (registry != nullptr && annotator->impl() != nullptr) registry->forgetAnnotator(annotator->impl());
        delete annotator;
    }
    annotators_.clear();
    for (auto& [type, clients] : clientNotifiers_) {
        for (Notifier* client : *clients) delete client;
        delete clients;
    }
    clientNotifiers_.clear();
    for (auto& [type, monolith] : monoliths_) {
        if (monolith->hostNotifier != nullptr && monolith->hostNotifierFiled) {
            if (registry != nullptr) {
                registry->removeNotifierForType(monolith->hostNotifier->notifierType());
            } else {
                // Nulled so that the monolith's destructor does not delete the host notifier a
                // second time.
                monolith->hostNotifier = nullptr;  // the registry's teardown already deleted it
            }
        }
        delete monolith;
    }
    monoliths_.clear();
    delete lastToolMessage_;
    delete currentMessage_;
}

}  // namespace zel::core
