// "AI ATE Text Util Suite" 4: helpers between the art model and the text engine.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIATETextUtilSuite = "AI ATE Text Util Suite";
constexpr std::int32_t kAIATETextUtilSuiteVersion = 4;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AIATETextUtilSuite;

extern AIATETextUtilSuite* sAIATETextUtil;
