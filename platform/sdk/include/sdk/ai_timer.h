// Host timers: "AI Timer Suite" 5 and the record of ("AI Timer", "AI Go") messages,
// which the host sends to the timer's plug-in each time its period has passed.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAITimer = "AI Timer";
constexpr const char* kSelectorAIGoTimer = "AI Go";

// The host counts periods in ticks of 1/60 s.
constexpr std::int32_t kAITicksPerSecond = 60;

struct AITimerMessage {
    SPMessageData d;
    AITimerHandle timer;  // the timer whose period has passed
};
static_assert(offsetof(AITimerMessage, timer) == 32);
static_assert(sizeof(AITimerMessage) == 40);

constexpr const char* kAITimerSuite = "AI Timer Suite";
constexpr std::int32_t kAITimerSuiteVersion = 5;

// Function table of "AI Timer Suite" 5. A new timer is active; its first period starts
// when it is added (or activated, or given a new period).
struct AITimerSuite {
    // 1st entry: a timer of the plug-in, named in the platform encoding, firing every `period` ticks.
    AIErr (*AddTimer)(SPPluginRef self, const char* name, ASInt32 period, AITimerHandle* timer);
    // 2nd entry: the name given when the timer was added; the host keeps the text.
    AIErr (*GetTimerName)(AITimerHandle timer, const char** name);
    // 3rd entry.
    AIErr (*IsTimerActive)(AITimerHandle timer, AIBoolean* active);
    // 4th entry.
    AIErr (*SetTimerActive)(AITimerHandle timer, AIBoolean active);
    // 5th entry: the period in ticks.
    AIErr (*GetTimerPeriod)(AITimerHandle timer, ASInt32* period);
    // 6th entry.
    AIErr (*SetTimerPeriod)(AITimerHandle timer, ASInt32 period);
};
static_assert(offsetof(AITimerSuite, AddTimer) == 0);
static_assert(offsetof(AITimerSuite, GetTimerName) == 1 * sizeof(void*));
static_assert(offsetof(AITimerSuite, IsTimerActive) == 2 * sizeof(void*));
static_assert(offsetof(AITimerSuite, SetTimerActive) == 3 * sizeof(void*));
static_assert(offsetof(AITimerSuite, GetTimerPeriod) == 4 * sizeof(void*));
static_assert(offsetof(AITimerSuite, SetTimerPeriod) == 5 * sizeof(void*));

extern AITimerSuite* sAITimer;
