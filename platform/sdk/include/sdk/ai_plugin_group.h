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
