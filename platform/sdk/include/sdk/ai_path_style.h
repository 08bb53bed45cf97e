// "AI Path Style Suite" 14: the paint styles of paths.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPathStyleSuite = "AI Path Style Suite";
constexpr std::int32_t kAIPathStyleSuiteVersion = 14;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AIPathStyleSuite;

extern AIPathStyleSuite* sAIPathStyle;
