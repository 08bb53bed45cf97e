// "AI Data Filter Suite" 11: byte streams the host reads for a plug-in; a resource filter
// reads one resource of the plug-in's module.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

typedef struct _t_AIDataFilter* AIDataFilterRef;

constexpr const char* kAIDataFilterSuite = "AI Data Filter Suite";
constexpr std::int32_t kAIDataFilterSuiteVersion = 11;

// Function table of "AI Data Filter Suite" 11. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
struct AIDataFilterSuite {
    void* reserved0[1];
    // 2nd entry: ends a filter and hands back the next one of its chain (null at the end).
    AIErr (*UnlinkDataFilter)(AIDataFilterRef filter, AIDataFilterRef* next);
    // 3rd entry: reads up to *count bytes at the current position; *count becomes the
    // number read.
    AIErr (*ReadDataFilter)(AIDataFilterRef filter, char* buffer, ASInt32* count);
    void* reserved3[1];
    // 5th entry: moves to the byte position *count (from the start).
    AIErr (*SeekDataFilter)(AIDataFilterRef filter, ASInt32* count);
    void* reserved5[11];
    // 17th entry: a filter reading the resource of a type (a four-character code) and an
    // id, or a name when the name is not empty, of the plug-in's module.
    AIErr (*NewResourceDataFilter)(SPPluginRef plugin, ASInt32 type, ASInt32 id, const char* name,
                                   AIDataFilterRef* filter);
    void* reserved17[2];
};
static_assert(offsetof(AIDataFilterSuite, UnlinkDataFilter) == 1 * sizeof(void*));
static_assert(offsetof(AIDataFilterSuite, ReadDataFilter) == 2 * sizeof(void*));
static_assert(offsetof(AIDataFilterSuite, SeekDataFilter) == 4 * sizeof(void*));
static_assert(offsetof(AIDataFilterSuite, NewResourceDataFilter) == 16 * sizeof(void*));

extern AIDataFilterSuite* sAIDataFilter;
