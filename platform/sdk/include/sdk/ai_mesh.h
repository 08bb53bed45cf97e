// "AI Mesh Suite" 6: gradient mesh art.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIMeshSuite = "AI Mesh Suite";
constexpr std::int32_t kAIMeshSuiteVersion = 6;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIMeshSuite;

extern AIMeshSuite* sAIMesh;
