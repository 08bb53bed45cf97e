// Plug-in groups (art whose contents a plug-in keeps): the record of
// ("AI Plugin Group", selector) messages.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAIPluginGroup = "AI Plugin Group";

struct AIPluginGroupMessage {
    SPMessageData d;
    AIPluginGroupHandle entry;  // 32: the plug-in group kind the message is for
    AIArtHandle art;            // 40: the plug-in group art, for the selectors that concern one
    void* fields[23];           // 48: host fields the system copies whole and never reads
};
static_assert(offsetof(AIPluginGroupMessage, art) == 40);
static_assert(sizeof(AIPluginGroupMessage) == 232);

constexpr const char* kAIPluginGroupSuite = "AI Plugin Group Suite";
constexpr std::int32_t kAIPluginGroupSuiteVersion = 6;

// What a plug-in tells the host about a plug-in group kind it adds.
struct AIAddPluginGroupData {
    ASInt32 major;
    ASInt32 minor;
    const char* desc;  // the kind's description, NUL-terminated
};
static_assert(offsetof(AIAddPluginGroupData, desc) == 8);

// Function table of "AI Plugin Group Suite" 6. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
struct AIPluginGroupSuite {
    // 1st entry: adds a plug-in group kind of the plug-in under a name; the kind's
    // handle goes to *entry.
    AIErr (*AddAIPluginGroup)(SPPluginRef plugin, const char* name, AIAddPluginGroupData* data, ASInt32 options,
                              AIPluginGroupHandle* entry);
    void* reserved1[13];
    // 15th: the first of the art the plug-in group holds (null when it holds none).
    AIErr (*GetPluginArtEditArt)(AIArtHandle pluginArt, AIArtHandle* editArt);
    // 16th: the plug-in group's result art (null when it holds none).
    AIErr (*GetPluginArtResultArt)(AIArtHandle pluginArt, AIArtHandle* resultArt);
};
static_assert(offsetof(AIPluginGroupSuite, AddAIPluginGroup) == 0);
static_assert(offsetof(AIPluginGroupSuite, GetPluginArtEditArt) == 14 * sizeof(void*));
static_assert(offsetof(AIPluginGroupSuite, GetPluginArtResultArt) == 15 * sizeof(void*));

extern AIPluginGroupSuite* sAIPluginGroup;
