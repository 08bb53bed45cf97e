// "AI Paint Style Suite" 10: the paint of selected art.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPaintStyleSuite = "AI Paint Style Suite";
constexpr std::int32_t kAIPaintStyleSuiteVersion = 10;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIPaintStyleSuite;

extern AIPaintStyleSuite* sAIPaintStyle;
