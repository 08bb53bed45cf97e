// "AI Preference Suite" 7: the host's own preferences, each named by a prefix (null for
// none) and a suffix, both NUL-terminated bytes. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIPreferenceSuite = "AI Preference Suite";
constexpr std::int32_t kAIPreferenceSuiteVersion = 7;

struct AIPreferenceSuite {
    // 1st to 6th: typed reads and writes.
    AIErr (*GetBooleanPreference)(const char* prefix, const char* suffix, AIBoolean* value);
    AIErr (*PutBooleanPreference)(const char* prefix, const char* suffix, AIBoolean value);
    AIErr (*GetIntegerPreference)(const char* prefix, const char* suffix, ASInt32* value);
    AIErr (*PutIntegerPreference)(const char* prefix, const char* suffix, ASInt32 value);
    AIErr (*GetRealPreference)(const char* prefix, const char* suffix, AIReal* value);
    AIErr (*PutRealPreference)(const char* prefix, const char* suffix, AIReal value);
    void* reserved6[26];
    // 33rd: non-zero in *exists when a value is stored under the name.
    AIErr (*PreferenceExists)(const char* prefix, const char* suffix, AIBoolean* exists);
};
static_assert(offsetof(AIPreferenceSuite, PutRealPreference) == 5 * sizeof(void*));
static_assert(offsetof(AIPreferenceSuite, PreferenceExists) == 32 * sizeof(void*));

extern AIPreferenceSuite* sAIPreference;
