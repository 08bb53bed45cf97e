// "AI Placed Suite" 11: placed (linked) art.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPlacedSuite = "AI Placed Suite";
constexpr std::int32_t kAIPlacedSuiteVersion = 11;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIPlacedSuite;

extern AIPlacedSuite* sAIPlaced;
