// "AI Array Suite" 6: ordered lists of typed entries, themselves entries of dictionaries and
// arrays. Array references are counted: each one the host hands out is given back with Release.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIArraySuite = "AI Array Suite";
constexpr std::int32_t kAIArraySuiteVersion = 6;

// Function table of "AI Array Suite" 6 in the host's order; unnamed entries are placeholders.
// Indices count from 0; one outside the array is a bad parameter.
struct AIArraySuite {
    // 1st: a new empty array, one reference for the caller.
    AIErr (*CreateArray)(AIArrayRef* array);
    void* reserved1;
    // 3rd: gives one reference back.
    AIErr (*Release)(AIArrayRef array);
    // 4th: a new array holding copies of the entries (nested arrays and dictionaries shared).
    AIErr (*Copy)(AIArrayRef array, AIArrayRef* copy);
    void* reserved4;
    // 6th: the number of entries.
    std::int32_t (*Size)(AIArrayRef array);
    // 7th: deletes the entry at the index.
    AIErr (*DeleteEntry)(AIArrayRef array, std::int32_t index);
    void* reserved7[4];
    // 12th: exchanges the entry at i of the first array with the one at j of the second.
    AIErr (*SwapEntries)(AIArrayRef array1, AIArrayRef array2, std::int32_t i, std::int32_t j);
    void* reserved12[8];
    // 21st: a new entry reference of the value at the index; null outside the array.
    AIEntryRef (*Get)(AIArrayRef array, std::int32_t index);
    // 22nd: replaces the entry at the index; consumes one reference of the entry.
    AIErr (*Set)(AIArrayRef array, std::int32_t index, AIEntryRef entry);
    void* reserved22;
    // 24th, 26th, 28th: replace the entry at the index with a boolean, integer, real.
    AIErr (*SetBooleanEntry)(AIArrayRef array, std::int32_t index, ASBoolean value);
    void* reserved24;
    AIErr (*SetIntegerEntry)(AIArrayRef array, std::int32_t index, std::int32_t value);
    void* reserved26;
    AIErr (*SetRealEntry)(AIArrayRef array, std::int32_t index, AIReal value);
    void* reserved28[4];
    // 33rd to 36th: the dictionary or array at the index (a new reference), and stores of them.
    AIErr (*GetDictEntry)(AIArrayRef array, std::int32_t index, AIDictionaryRef* value);
    AIErr (*SetDictEntry)(AIArrayRef array, std::int32_t index, AIDictionaryRef value);
    AIErr (*GetArrayEntry)(AIArrayRef array, std::int32_t index, AIArrayRef* value);
    AIErr (*SetArrayEntry)(AIArrayRef array, std::int32_t index, AIArrayRef value);
    void* reserved36;
    // 38th: replaces the entry at the index with the text of a host Unicode string.
    AIErr (*SetUnicodeStringEntry)(AIArrayRef array, std::int32_t index, AIUnicodeStringRef value);
    // 39th: appends the entry; consumes one reference of it, also when it fails.
    AIErr (*AppendEntry)(AIArrayRef array, AIEntryRef entry);
};
static_assert(offsetof(AIArraySuite, CreateArray) == 0);
static_assert(offsetof(AIArraySuite, Release) == 2 * sizeof(void*));
static_assert(offsetof(AIArraySuite, Copy) == 3 * sizeof(void*));
static_assert(offsetof(AIArraySuite, Size) == 5 * sizeof(void*));
static_assert(offsetof(AIArraySuite, DeleteEntry) == 6 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SwapEntries) == 11 * sizeof(void*));
static_assert(offsetof(AIArraySuite, Get) == 20 * sizeof(void*));
static_assert(offsetof(AIArraySuite, Set) == 21 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SetBooleanEntry) == 23 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SetIntegerEntry) == 25 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SetRealEntry) == 27 * sizeof(void*));
static_assert(offsetof(AIArraySuite, GetDictEntry) == 32 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SetDictEntry) == 33 * sizeof(void*));
static_assert(offsetof(AIArraySuite, GetArrayEntry) == 34 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SetArrayEntry) == 35 * sizeof(void*));
static_assert(offsetof(AIArraySuite, SetUnicodeStringEntry) == 37 * sizeof(void*));
static_assert(offsetof(AIArraySuite, AppendEntry) == 38 * sizeof(void*));

extern AIArraySuite* sAIArray;
