// "AI Entry Suite" 7: the typed values of dictionaries and arrays. An entry reference is
// counted; the value readers and the functions that store an entry consume one reference
// of it, so a caller adds one (AddRef) before each such call.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_uid.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

// The host's entry types.
enum AIEntryType : std::int32_t {
    kNoType = 0,
    kIntegerType = 1,
    kBooleanType = 2,
    kRealType = 3,
    kStringType = 4,
    kDictType = 5,
    kArrayType = 6,
    kBinaryType = 7,
    kPointType = 8,
    kUIDType = 17,
    kUIDREFType = 18,
    kArtStyleType = 21,
    kUnicodeStringType = 26,
    // Pattern handles, by kind (ours: only entries made by the pattern functions hold them).
    kPatternType = 30,
    kSymbolPatternType = 31,
    kBrushPatternType = 32,
};

constexpr const char* kAIEntrySuite = "AI Entry Suite";
constexpr std::int32_t kAIEntrySuiteVersion = 7;

// Function table of "AI Entry Suite" 7 in the host's order; unnamed entries are placeholders.
struct AIEntrySuite {
    // 1st and 2nd: one reference more, one back.
    AIErr (*AddRef)(AIEntryRef entry);
    AIErr (*Release)(AIEntryRef entry);
    // 3rd: the entry's type.
    AIErr (*GetType)(AIEntryRef entry, AIEntryType* type);
    // 4th to 54th: the value readers; each consumes one reference of the entry.
    AIErr (*ToBoolean)(AIEntryRef entry, ASBoolean* value);
    void* reserved4;
    AIErr (*ToInteger)(AIEntryRef entry, std::int32_t* value);
    void* reserved6;
    AIErr (*ToReal)(AIEntryRef entry, AIReal* value);
    void* reserved8[5];
    // 14th: the C string (valid while the entry lives).
    AIErr (*ToString)(AIEntryRef entry, const char** value);
    void* reserved14;
    // 16th: a new reference of the dictionary.
    AIErr (*ToDict)(AIEntryRef entry, AIDictionaryRef* value);
    void* reserved16[2];
    // 19th: a new reference of the array.
    AIErr (*ToArray)(AIEntryRef entry, AIArrayRef* value);
    void* reserved19[3];
    // 23rd to 26th, 45th, 46th: entries of pattern handles, one pair per kind of pattern.
    // Each From* makes an entry (one reference) only for a handle of its own kind; each To*
    // consumes one reference and answers only for an entry of its own kind.
    AIErr (*ToPattern)(AIEntryRef entry, AIPatternHandle* pattern);
    AIEntryRef (*FromPattern)(AIPatternHandle pattern);
    AIErr (*ToBrushPattern)(AIEntryRef entry, AIPatternHandle* brush);
    AIEntryRef (*FromSymbolPattern)(AIPatternHandle symbol);
    void* reserved26[12];
    // 39th: a new UIDREF of a UID-reference entry.
    AIErr (*ToUIDREF)(AIEntryRef entry, AIUIDREFRef* value);
    // 40th: a new entry (one reference) that refers to the UIDREF's UID; the UIDREF stays the caller's.
    AIEntryRef (*FromUIDREF)(AIUIDREFRef value);
    void* reserved40[4];
    AIErr (*ToSymbolPattern)(AIEntryRef entry, AIPatternHandle* symbol);
    AIEntryRef (*FromBrushPattern)(AIPatternHandle brush);
    void* reserved46[7];
    // 54th: replaces the text of the caller's string with the entry's (C or Unicode) text.
    AIErr (*AsUnicodeString)(AIEntryRef entry, AIUnicodeStringRef value);
};
static_assert(offsetof(AIEntrySuite, AddRef) == 0);
static_assert(offsetof(AIEntrySuite, Release) == 1 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, GetType) == 2 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToBoolean) == 3 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToInteger) == 5 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToReal) == 7 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToString) == 13 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToDict) == 15 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToArray) == 18 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToPattern) == 22 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, FromPattern) == 23 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToBrushPattern) == 24 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, FromSymbolPattern) == 25 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToSymbolPattern) == 44 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, FromBrushPattern) == 45 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, ToUIDREF) == 38 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, FromUIDREF) == 39 * sizeof(void*));
static_assert(offsetof(AIEntrySuite, AsUnicodeString) == 53 * sizeof(void*));

extern AIEntrySuite* sAIEntry;
