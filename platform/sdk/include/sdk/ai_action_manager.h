// "AI Action Manager Suite" 5: host action events played with a block of parameters.
// Only the four entries the system calls; their positions and arguments are ours.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

typedef struct _t_AIActionParamBlock* AIActionParamBlockRef;

constexpr const char* kAIActionManagerSuite = "AI Action Manager Suite";
constexpr std::int32_t kAIActionManagerSuiteVersion = 5;

struct AIActionManagerSuite {
    // 1st: a new, empty parameter block, which the caller deletes.
    AIErr (*NewParamBlock)(AIActionParamBlockRef* block);
    // 2nd: deletes a block.
    AIErr (*DeleteParamBlock)(AIActionParamBlockRef block);
    // 3rd: stores a UTF-8 string under a four-character key.
    AIErr (*SetParamString)(AIActionParamBlockRef block, std::uint32_t key, const char* value);
    // 4th: plays the event with a dialog mode and the block (or null).
    AIErr (*PlayActionEvent)(const char* eventName, std::int32_t dialogMode, AIActionParamBlockRef block);
};
static_assert(offsetof(AIActionManagerSuite, DeleteParamBlock) == 1 * sizeof(void*));
static_assert(offsetof(AIActionManagerSuite, SetParamString) == 2 * sizeof(void*));
static_assert(offsetof(AIActionManagerSuite, PlayActionEvent) == 3 * sizeof(void*));
