// "SP Suites Suite" 2: the host's list of suites.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kSPSuitesSuite = "SP Suites Suite";
constexpr std::int32_t kSPSuitesSuiteVersion = 2;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct SPSuitesSuite;

extern SPSuitesSuite* sSPSuites;
