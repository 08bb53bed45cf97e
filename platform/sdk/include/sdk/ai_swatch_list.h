// "AI Swatch List Suite" 7: the document's swatches.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAISwatchListSuite = "AI Swatch List Suite";
constexpr std::int32_t kAISwatchListSuiteVersion = 7;

// The system only acquires and releases this suite, so its function table is not declared.
struct AISwatchListSuite;

extern AISwatchListSuite* sAISwatchList;
