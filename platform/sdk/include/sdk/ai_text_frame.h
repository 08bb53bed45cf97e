// "AI Text Frame Suite" 4: text frame art.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAITextFrameSuite = "AI Text Frame Suite";
constexpr std::int32_t kAITextFrameSuiteVersion = 4;

// The system only acquires and releases this suite, so its function table is not declared.
struct AITextFrameSuite;

extern AITextFrameSuite* sAITextFrame;
