// "AI Action Manager Suite" 5: parameter blocks and played action events. A play is
// recorded (aihost/action_plays.h), never run.
#include <cstdio>

#include <aihost/action_plays.h>
#include <aihost/errors.h>
#include <aihost/suite.h>
#include <aihost/utf.h>

namespace aihost {

// One value per key: setting a key again replaces its value in place, so the keys keep the order
// in which each was first set.
void ActionParams::set(ActionParamKeyID key, std::string value) {
    for (auto& [k, v] : values)
        if (k == key) {
            v = std::move(value);
            return;
        }
    values.emplace_back(key, std::move(value));
}

// Shows a key as its four bytes, high to low, when every byte is printable ASCII; otherwise the
// whole key is shown in hex. For example, 0x41424344 gives "ABCD" and 0x41420001 gives
// "0x41420001".
std::string actionKeyText(ActionParamKeyID key) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((key >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E) {
            // Eleven bytes hold "0x", eight hex digits and the terminator.
            char hex[11];
            std::snprintf(hex, sizeof hex, "0x%08x", static_cast<unsigned>(key));
            return hex;
        }
        text += c;
    }
    return text;
}

// The quoted event name followed by key=value pairs, in the block's order, with each value quoted.
std::string describePlay(const ActionPlay& play) {
    std::string text = utf::quote(play.event);
    for (const auto& [key, value] : play.params.values) text += " " + actionKeyText(key) + "=" + utf::quote(value);
    return text;
}

namespace {

// The check depends on the dialog modes being contiguous values from kDialogNone through
// kDialogPartialOn.
bool knownMode(ActionDialogStatus mode) { return mode >= kDialogNone && mode <= kDialogPartialOn; }

AIErr NewActionParamValue(HostCall& call, AIActionParamValueRef* param) {
    if (!param) return kBadParameterErr;
    *param = ActionPlays::of(call.app()).blocks.add<AIActionParamValueRef>(ActionParams{});
    call.app().ledger().add(ledger_kind::kActionParams, handles::label(*param));
    call.outHandle(*param);
    return kNoErr;
}

AIErr DeleteActionParamValue(HostCall& call, AIActionParamValueRef param) {
    if (!ActionPlays::of(call.app()).blocks.remove(param)) return kBadParameterErr;
    call.app().ledger().remove(ledger_kind::kActionParams, handles::label(param));
    return kNoErr;
}

AIErr SetString(HostCall& call, AIActionParamValueRef param, ActionParamKeyID key, const char* value) {
    ActionParams* block = ActionPlays::of(call.app()).blocks.find(param);
    if (!block || !value) return kBadParameterErr;
    // The C string is copied into the block, so the caller keeps ownership of value.
    block->set(key, value);
    return kNoErr;
}

AIErr PlayActionEvent(HostCall& call, const char* eventName, ActionDialogStatus mode, AIActionParamValueRef param) {
    ActionPlays& plays = ActionPlays::of(call.app());
    // A null param means the event is played with no parameters, but a non-null handle that does
    // not resolve is refused.
    const ActionParams* block = param ? plays.blocks.find(param) : nullptr;
    if (!eventName || !knownMode(mode) || (param && !block)) return kBadParameterErr;
    // The block is copied at play time, so a later SetString or delete does not change what the
    // play recorded.
    plays.plays.push_back({eventName, mode, block ? *block : ActionParams{}});
    return kNoErr;
}

void recordSetString(HostCall& call, AIActionParamValueRef param, ActionParamKeyID key, const char* value) {
    // Logs the block handle, the readable key and the string value.
    call.handle(param).arg(actionKeyText(key)).str(value);
}

// The event, its mode and the block's values as they are played.
void recordPlayActionEvent(HostCall& call, const char* eventName, ActionDialogStatus mode,
                           AIActionParamValueRef param) {
    call.str(eventName).arg("mode " + std::to_string(mode));
    const ActionParams* block = param ? ActionPlays::of(call.app()).blocks.find(param) : nullptr;
    // With no block, or with a dead handle, the raw handle is logged instead of the values.
    if (!block) {
        call.handle(param);
        return;
    }
    for (const auto& [key, value] : block->values) call.arg(actionKeyText(key) + "=" + utf::quote(value));
}

}  // namespace

namespace suites {
const SuiteDef& actionManagerSuite() {
    using T = AIActionManagerSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIActionManagerSuite, kAIActionManagerSuiteVersion)
            .fn<&T::NewActionParamValue, &NewActionParamValue>("NewActionParamValue")
            .fn<&T::DeleteActionParamValue, &DeleteActionParamValue>("DeleteActionParamValue")
            .releases(ledger_kind::kActionParams)
            .fn<&T::SetString, &SetString, &recordSetString>("SetString")
            .fn<&T::PlayActionEvent, &PlayActionEvent, &recordPlayActionEvent>("PlayActionEvent")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
