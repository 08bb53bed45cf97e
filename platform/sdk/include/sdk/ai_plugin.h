// "AI Plugin Suite" 5: the host's option word of a plug-in.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIPluginSuite = "AI Plugin Suite";
constexpr std::int32_t kAIPluginSuiteVersion = 5;

// Function table of "AI Plugin Suite" 5. Only the entries the system calls are named; the
// rest are placeholders that keep the host's positions.
struct AIPluginSuite {
    // 1st entry: the plug-in's option word.
    AIErr (*GetPluginOptions)(SPPluginRef plugin, ASInt32* options);
    // 2nd entry: replaces the plug-in's option word.
    AIErr (*SetPluginOptions)(SPPluginRef plugin, ASInt32 options);
    void* reserved2[8];
};
static_assert(offsetof(AIPluginSuite, GetPluginOptions) == 0);
static_assert(offsetof(AIPluginSuite, SetPluginOptions) == 1 * sizeof(void*));

extern AIPluginSuite* sAIPlugin;
