// "SP Blocks Suite" 2: memory blocks of the host.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kSPBlocksSuite = "SP Blocks Suite";
constexpr std::int32_t kSPBlocksSuiteVersion = 2;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct SPBlocksSuite;

extern SPBlocksSuite* sSPBlocks;
