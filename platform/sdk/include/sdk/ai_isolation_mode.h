// "AI Isolation Mode" 6: editing a group in isolation.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIIsolationModeSuite = "AI Isolation Mode";
constexpr std::int32_t kAIIsolationModeSuiteVersion = 6;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AIIsolationModeSuite;

extern AIIsolationModeSuite* sAIIsolationMode;
