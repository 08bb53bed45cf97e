// "AI PathConstruction Suite" 5: paths built from points.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPathConstructionSuite = "AI PathConstruction Suite";
constexpr std::int32_t kAIPathConstructionSuiteVersion = 5;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIPathConstructionSuite;

extern AIPathConstructionSuite* sAIPathConstruction;
