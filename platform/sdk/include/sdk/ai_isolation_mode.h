// "AI Isolation Mode" 6: editing a group in isolation.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIIsolationModeSuite = "AI Isolation Mode";
constexpr std::int32_t kAIIsolationModeSuiteVersion = 6;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIIsolationModeSuite;

extern AIIsolationModeSuite* sAIIsolationMode;
