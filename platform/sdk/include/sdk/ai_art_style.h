// "AI Art Style Suite" 8: the styles of art.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIArtStyleSuite = "AI Art Style Suite";
constexpr std::int32_t kAIArtStyleSuiteVersion = 8;

// Art acquires this suite with the others it calls; no entry of its table is called yet,
// so the table is not declared.
struct AIArtStyleSuite;

extern AIArtStyleSuite* sAIArtStyle;
