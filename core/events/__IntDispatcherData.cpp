#include "core/events/detail/__IntDispatcherData.h"

#include <sdk/ai_notifier.h>

#include <cstring>

#include "aip/BasePlugin.h"
#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "aip/events/Timer.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/Message.h"
#include "core/events/MenuMessage.h"
#include "core/events/Timer.h"

namespace zel::core {

namespace {

bool inSteps(std::int32_t code, std::int32_t first, std::int32_t last) {
    return code >= first && code <= last && code % 10 == 0;
}

template <class T>
T handleAt(const void* record) {
    T handle;
    std::memcpy(&handle, static_cast<const unsigned char*>(record) + sizeof(SPMessageData), sizeof handle);
    return handle;
}

NotifierType notifierTypeOf(const void* record) {
    const char* name = static_cast<const AINotifierMessage*>(record)->type;
    return name != nullptr ? notifierTypeForName(name) : NoNotifierType;
}

// Keeps the dispatch stack and the dispatching flag balanced on every way out.
class DispatchLevel {
public:
    DispatchLevel(PluginGlobals& globals, MessageType code) : globals_(globals), wasDispatching_(globals.dispatching) {
        globals_.dispatching = true;
        globals_.dispatchStack.emplace_back(code, 0);
    }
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

bool reentered(const PluginGlobals& globals, MessageType code, const void* record) {
    if (!globals.dispatching) return false;
    for (const auto& [activeCode, activeType] : globals.dispatchStack) {
        if (activeCode != code) continue;
        if (code != 290 || activeType == notifierTypeOf(record)) return true;
    }
    return false;
}

}  // namespace

zel::aip::EventRegistry* eventRegistry() {
    zel::aip::BasePlugin* base = zel::aip::BasePlugin::instance();
    return base != nullptr ? base->eventRegistry() : nullptr;
}

__IntDispatcherData* __IntDispatcherData::create() { return new __IntDispatcherData; }

Message* __IntDispatcherData::buildMessage(MessageType code, void* record) {
    if (code == 10) return new ActionMessage(code, record);
    if (code == 20 || code == 30) return nullptr;  // no annotators are registered
    if (inSteps(code, 40, 70)) return new ClipboardMessage(code, record);
    if (code == 80 || code == 81 || inSteps(code, 90, 110)) return new FileFormatMessage(code, record);
    if (code == 120 || code == 130) return new FilterMessage(code, record);
    if (inSteps(code, 140, 160)) return new LayerListMessage(code, record);
    switch (code) {
        case 170: return new LiveEffectEditParamsMessage(code, record);
        case 180: return new LiveEffectGoMessage(code, record);
        case 190: return new LiveEffectInterpolateMessage(code, record);
        case 200: return new LiveEffectInputMessage(code, record);
        case 210: return new LiveEffectConvertColorSpaceMessage(code, record);
        case 220: return new LiveEffectScaleParamsMessage(code, record);
        case 230: return new LiveEffectMergeMessage(code, record);
        case 240: return new LiveEffectGetSVGFilterMessage(code, record);
        case 250: return new LiveEffectAdjustColorsMessage(code, record);
        case 260: return new LiveEffectIsCompatibleMessage(code, record);
        default: break;
    }
    if (code == 270 || code == 280) return makeMenuMessage(code, record);
    if (inSteps(code, 300, 380)) return new ObjectSetMessage(code, record);
    if (inSteps(code, 390, 490)) return new CustomArtMessage(code, record);
    if (inSteps(code, 500, 530)) return new PreferencesMessage(code, record);
    if (code == 540) {
        const auto handle = handleAt<AITimerHandle>(record);
        for (const auto& [name, timer] : timers_) {
            if (timer->impl() != nullptr && timer->aiTimerHandle() == handle) return new TimerMessage(*timer, code, record);
        }
        return nullptr;
    }
    if (inSteps(code, 550, 670)) return new ToolMessage(handleAt<AIToolHandle>(record), code, record);
    if (inSteps(code, 680, 790)) return new ToolboxMessage(code, record);
    if (code == 800) return new TransformAgainMessage(code, record);
    if (inSteps(code, 810, 830)) return new WorkspaceMessage(code, record);
    if (inSteps(code, 840, 860)) return new PluginMessage(code, record);
    if (inSteps(code, 870, 940)) return new AdapterMessage(code, record);
    if (code == 950 || code == 960) return new PropertiesMessage(code, record);
    return nullptr;
}

namespace {

// Codes that have a message class; the annotator and timer codes have one even when
// their lookup finds nothing.
bool hasMessageKind(std::int32_t code) {
    if (code == 81) return true;
    return code % 10 == 0 && code >= 10 && code <= 960 && code != 290;
}

}  // namespace

std::int32_t __IntDispatcherData::dispatch(MessageType code, void* record) {
    zel::aip::EventRegistry* registry = eventRegistry();
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (registry == nullptr || globals == nullptr) return kHandled;
    if (record == nullptr) return kBadMessage;
    std::string caller;
    std::string selector;
    if (!callerSelectorForCode(code, caller, selector)) return kBadMessage;
    if (reentered(*globals, code, record)) return kReentered;

    DispatchLevel level(*globals, code);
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
            if (self.currentMessage_ != before) delete self.currentMessage_;
            self.currentMessage_ = self.outerMessages_.back();
            self.outerMessages_.pop_back();
        }
    } restore{*this, !level.outermost(), currentMessage_};

    if (code != 290 && !hasMessageKind(code)) return kBadMessage;
    if (code != 290) {
        if (Message* message = buildMessage(code, record)) currentMessage_ = message;
    }
    if (code == 270) {
        runMenuCallback(currentMessage_);
        return kHandled;
    }
    if (inSteps(code, 550, 670)) {
        delete lastToolMessage_;
        lastToolMessage_ = new ToolMessage(handleAt<AIToolHandle>(record), code, record);
    }
    if (code == 290) {
        level.setNotifierType(notifierTypeOf(record));
        preparedLevels_.emplace_back();
        prepareNotifyMessages(record);
    }
    const int answer = registry->handleMessage(caller, selector, record);
    if (code == 290) {
        for (Message* message : preparedLevels_.back()) delete message;
        preparedLevels_.pop_back();
    }
    return answer == zel::aip::EventRegistry::kNoReceiver ? kNotHandled : kHandled;
}

std::int32_t __IntDispatcherData::dispatchCustom(const char* caller, const char* selector, void* record) {
    zel::aip::EventRegistry* registry = eventRegistry();
    if (registry == nullptr) return kHandled;
    delete currentMessage_;
    currentMessage_ = new CustomMessage(caller, selector, CustomMessageType, record);
    const int answer = registry->handleMessage(caller, selector, record);
    return answer == zel::aip::EventRegistry::kNoReceiver ? kNotHandled : kHandled;
}

void __IntDispatcherData::prepareNotifyMessages(void* record) {
    const auto handle = static_cast<const AINotifierMessage*>(record)->notifier;
    for (const auto& [type, monolith] : monoliths_) {
        if (monolith->hostNotifier == nullptr || monolith->hostNotifier->handle() != handle) continue;
        for (Notifier* client : *monolith->clientNotifiers) {
            preparedLevels_.back().push_back(client != nullptr ? new NotifyMessage(*client, MessageType(290), record)
                                                               : nullptr);
        }
        return;
    }
}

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
    for (auto& [type, clients] : clientNotifiers_) {
        for (Notifier* client : *clients) delete client;
        delete clients;
    }
    clientNotifiers_.clear();
    for (auto& [type, monolith] : monoliths_) {
        if (monolith->hostNotifier != nullptr) {
            if (registry != nullptr) {
                registry->removeNotifierForType(monolith->hostNotifier->notifierType());
            } else {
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
