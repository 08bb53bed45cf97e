// "AI User Suite" 21: alerts and other exchanges with the user.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIUserSuite = "AI User Suite";
constexpr std::int32_t kAIUserSuiteVersion = 21;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIUserSuite;

extern AIUserSuite* sAIUser;
