// "AI Placed Suite" 11: placed (linked) art and what the host knows of its file.
#pragma once
#include <cstddef>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIPlacedSuite = "AI Placed Suite";
constexpr std::int32_t kAIPlacedSuiteVersion = 11;

// Function table of "AI Placed Suite" 11 in the host's order; the positions, names and
// arguments are ours.
struct AIPlacedSuite {
    // 1st: how many custom (spot) colours the placed art's file uses.
    AIErr (*CountPlacedCustomColors)(AIArtHandle placed, ASInt32* count);
    // 2nd: the name of the n-th of them (from 0), as a new host string the caller destroys.
    AIErr (*GetNthPlacedCustomColorName)(AIArtHandle placed, ASInt32 n, AIUnicodeStringRef* name);
};
static_assert(offsetof(AIPlacedSuite, GetNthPlacedCustomColorName) == sizeof(void*));

extern AIPlacedSuite* sAIPlaced;
