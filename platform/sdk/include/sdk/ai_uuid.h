// "AI UUID Suite" 3: the 16-byte UUIDs of art.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

struct AIUUID {
    ASUInt8 bytes[16];
};

constexpr const char* kAIUUIDSuite = "AI UUID Suite";
constexpr std::int32_t kAIUUIDSuiteVersion = 3;

// Function table of "AI UUID Suite" 3 in the host's order; unnamed entries are placeholders.
struct AIUUIDSuite {
    void* reserved0;
    // 2nd: the art's UUID.
    AIErr (*GetArtUUID)(AIArtHandle art, AIUUID* uuid);
};
static_assert(offsetof(AIUUIDSuite, GetArtUUID) == 1 * sizeof(void*));

extern AIUUIDSuite* sAIUUID;
