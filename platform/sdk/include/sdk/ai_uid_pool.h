// "AI UID Pool Suite" 7: the pool of a document's UIDs.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIUIDPoolSuite = "AI UID Pool Suite";
constexpr std::int32_t kAIUIDPoolSuiteVersion = 7;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIUIDPoolSuite;

extern AIUIDPoolSuite* sAIUIDPool;
