// "AI Mask Suite" 5: clipping masks.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIMaskSuite = "AI Mask Suite";
constexpr std::int32_t kAIMaskSuiteVersion = 5;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIMaskSuite;

extern AIMaskSuite* sAIMask;
