// "AI Path Style Suite" 14: the paint styles of paths.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPathStyleSuite = "AI Path Style Suite";
constexpr std::int32_t kAIPathStyleSuiteVersion = 14;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIPathStyleSuite;

extern AIPathStyleSuite* sAIPathStyle;
