// "SP Suites Suite" 2: the host's list of suites.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kSPSuitesSuite = "SP Suites Suite";
constexpr std::int32_t kSPSuitesSuiteVersion = 2;

// The system only acquires and releases this suite, so its function table is not declared.
struct SPSuitesSuite;

extern SPSuitesSuite* sSPSuites;
