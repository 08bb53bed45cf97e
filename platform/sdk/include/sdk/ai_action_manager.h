// "AI Action Manager Suite" 5: playing the host's action events with a block of parameters.
// The positions, names and arguments of the four entries are ours.
#pragma once
#include <cstddef>
#include <cstdint>

#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIActionManagerSuite = "AI Action Manager Suite";
constexpr std::int32_t kAIActionManagerSuiteVersion = 5;

// A block of parameters of one action event (keys to values).
typedef struct _t_AIActionParamValue* AIActionParamValueRef;
// A parameter's key: four characters, the first in the most significant byte ('itnm').
typedef std::uint32_t ActionParamKeyID;

// How the host shows an action's dialogs while it plays: the modes it knows.
typedef std::int32_t ActionDialogStatus;
constexpr ActionDialogStatus kDialogNone = 1;
constexpr ActionDialogStatus kDialogOn = 2;
constexpr ActionDialogStatus kDialogPartialOn = 3;

struct AIActionManagerSuite {
    // 1st: a new, empty block of parameters.
    AIErr (*NewActionParamValue)(AIActionParamValueRef* param);
    // 2nd: deletes a block.
    AIErr (*DeleteActionParamValue)(AIActionParamValueRef param);
    // 3rd: sets the string (UTF-8, NUL-terminated) under a key, replacing what was there.
    AIErr (*SetString)(AIActionParamValueRef param, ActionParamKeyID key, const char* value);
    // 4th: plays the action event of that name with the block (or none).
    AIErr (*PlayActionEvent)(const char* eventName, ActionDialogStatus dialogStatus, AIActionParamValueRef parameters);
};
static_assert(offsetof(AIActionManagerSuite, NewActionParamValue) == 0);
static_assert(offsetof(AIActionManagerSuite, DeleteActionParamValue) == 1 * sizeof(void*));
static_assert(offsetof(AIActionManagerSuite, SetString) == 2 * sizeof(void*));
static_assert(offsetof(AIActionManagerSuite, PlayActionEvent) == 3 * sizeof(void*));

extern AIActionManagerSuite* sAIActionManager;
