// "AI User Suite" 21: alerts and other exchanges with the user.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIUserSuite = "AI User Suite";
constexpr std::int32_t kAIUserSuiteVersion = 21;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AIUserSuite;

extern AIUserSuite* sAIUser;
