// "AI Symbol Suite" 8: the document's symbols.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAISymbolSuite = "AI Symbol Suite";
constexpr std::int32_t kAISymbolSuiteVersion = 8;

// The system only acquires and releases this suite, so its function table is not declared.
struct AISymbolSuite;

extern AISymbolSuite* sAISymbol;
