// "AI Symbol Suite" 8: the document's symbols.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAISymbolSuite = "AI Symbol Suite";
constexpr std::int32_t kAISymbolSuiteVersion = 8;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AISymbolSuite;

extern AISymbolSuite* sAISymbol;
