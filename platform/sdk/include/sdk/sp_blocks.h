// "SP Blocks Suite" 2: memory blocks of the host.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kSPBlocksSuite = "SP Blocks Suite";
constexpr std::int32_t kSPBlocksSuiteVersion = 2;

// The system only acquires and releases this suite, so its function table is not declared.
struct SPBlocksSuite;

extern SPBlocksSuite* sSPBlocks;
