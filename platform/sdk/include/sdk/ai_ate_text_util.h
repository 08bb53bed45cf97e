// "AI ATE Text Util Suite" 4: helpers between the art model and the text engine.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIATETextUtilSuite = "AI ATE Text Util Suite";
constexpr std::int32_t kAIATETextUtilSuiteVersion = 4;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIATETextUtilSuite;

extern AIATETextUtilSuite* sAIATETextUtil;
