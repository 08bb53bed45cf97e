// The action events plug-ins played through "AI Action Manager Suite", in order, and the
// parameter blocks they hold. The host runs nothing: what an event does is the user's
// business; it records each play, and the aihost tool prints them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <sdk/ai_action_manager.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

namespace ledger_kind {
constexpr std::string_view kActionParams = "action params";  // key: action params#<id>
}

// A parameter block: its keys in the order first set, each with its latest value.
struct ActionParams {
    std::vector<std::pair<ActionParamKeyID, std::string>> values;
    void set(ActionParamKeyID key, std::string value);
};

struct ActionPlay {
    std::string event;
    ActionDialogStatus mode = 0;
    ActionParams params;  // a copy of the block as it was played (empty without one)
};

struct ActionPlays : Application::Component {
    static ActionPlays& of(Application& app) { return app.component<ActionPlays>(); }
    HandleTable<ActionParams> blocks{"action params"};
    std::vector<ActionPlay> plays;
};

// A key as the trace shows it: its four characters when they are printable ASCII, else
// 0x and eight hexadecimal digits.
std::string actionKeyText(ActionParamKeyID key);
// `"<event>" key="value" ...`: a play as the trace and the aihost tool show it.
std::string describePlay(const ActionPlay& play);

}  // namespace aihost
