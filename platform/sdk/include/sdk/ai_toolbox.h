// The toolbox: the record of ("AI Toolbox", selector) messages, which tell a plug-in how
// the host builds and uses its tool palette. Two fields are host Unicode strings the
// record owns.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAIToolbox = "AI Toolbox";

struct AIToolboxMessage {
    SPMessageData d;
    AIToolboxHandle toolbox;     // 32
    AIToolHandle tool;           // 40
    void* fields[5];             // 48: host fields the system copies whole and never reads
    AIUnicodeStringRef title;    // 88: the tool's title
    AIUnicodeStringRef tooltip;  // 96: the tool's tooltip
    void* reserved104;           // 104
};
static_assert(offsetof(AIToolboxMessage, title) == 88);
static_assert(offsetof(AIToolboxMessage, tooltip) == 96);
static_assert(sizeof(AIToolboxMessage) == 112);

constexpr const char* kAIToolboxSuite = "AI Toolbox Suite";
constexpr std::int32_t kAIToolboxSuiteVersion = 7;
// The system only acquires and releases this suite, so its function table is not declared.
struct AIToolboxSuite;
extern AIToolboxSuite* sAIToolbox;
