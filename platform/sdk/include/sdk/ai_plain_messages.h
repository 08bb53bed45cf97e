// Records of messages the system copies and writes back whole without reading a field
// beyond the common header: only their callers and sizes matter.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kCallerAIClipboard = "AI Clipboard";
constexpr const char* kCallerAIFilter = "AI Filter";
constexpr const char* kCallerAILayerList = "AI Layer List";
constexpr const char* kCallerAIObjectSet = "AI Object Set";
constexpr const char* kCallerAITransformAgain = "AI Transform Again";
constexpr const char* kCallerWorkspaceManager = "Workspace Manager";
constexpr const char* kCallerPluginCommandManager = "Plugin Command Manager";

// The common header followed by host fields up to Size bytes.
template <std::size_t Size>
struct AIHostFieldsMessage {
    static_assert(Size > sizeof(SPMessageData) && Size % sizeof(void*) == 0);
    SPMessageData d;
    void* fields[(Size - sizeof(SPMessageData)) / sizeof(void*)];
};

using AIClipboardMessage = AIHostFieldsMessage<56>;
using AIFilterMessage = AIHostFieldsMessage<48>;
using AILayerListMessage = AIHostFieldsMessage<48>;
using AIObjectSetMessage = AIHostFieldsMessage<96>;
using AIWorkspaceMessage = AIHostFieldsMessage<56>;
using AICommandManagerMessage = AIHostFieldsMessage<64>;
// Only the header.
struct AITransformAgainMessage {
    SPMessageData d;
};
static_assert(sizeof(AIClipboardMessage) == 56);
static_assert(sizeof(AIFilterMessage) == 48);
static_assert(sizeof(AIObjectSetMessage) == 96);
static_assert(sizeof(AICommandManagerMessage) == 64);
static_assert(sizeof(AITransformAgainMessage) == 32);
