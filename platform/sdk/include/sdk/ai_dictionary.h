// "AI Dictionary Suite" 10 and "AI Dictionary Iterator Suite" 5: the keyed stores of typed
// entries the host keeps with every document and every art object. Dictionary references
// and iterators are counted: each one the host hands out is given back with Release.
// Keys are opaque host values made from C strings.
#pragma once
#include <sdk/ai_array.h>
#include <sdk/ai_entry.h>
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

typedef struct _AIDictKey* AIDictKey;
typedef struct _AIDictionaryIterator* AIDictionaryIterator;

constexpr const char* kAIDictionarySuite = "AI Dictionary Suite";
constexpr std::int32_t kAIDictionarySuiteVersion = 10;

// Function table of "AI Dictionary Suite" 10 in the host's order; unnamed entries are placeholders.
struct AIDictionarySuite {
    // 1st: a new empty dictionary, one reference for the caller.
    AIErr (*CreateDictionary)(AIDictionaryRef* dictionary);
    void* reserved1[2];
    // 4th: gives one reference back.
    AIErr (*Release)(AIDictionaryRef dictionary);
    void* reserved4[3];
    // 8th: an iterator at the first key (bytewise order), one reference for the caller.
    AIErr (*Begin)(AIDictionaryRef dictionary, AIDictionaryIterator* iterator);
    // 9th and 10th: the key of a C string, and back; both live as long as the host.
    AIDictKey (*Key)(const char* keyString);
    const char* (*GetKeyString)(AIDictKey key);
    // 11th: non-zero when the dictionary holds an entry under the key.
    ASBoolean (*IsKnown)(AIDictionaryRef dictionary, AIDictKey key);
    // 12th: deletes the entry under the key; an absent key is no error.
    AIErr (*DeleteEntry)(AIDictionaryRef dictionary, AIDictKey key);
    void* reserved12[12];
    // 25th: a new entry reference of the value under the key; null when there is none.
    AIEntryRef (*Get)(AIDictionaryRef dictionary, AIDictKey key);
    // 26th: stores the entry under the key, replacing what was there; consumes one
    // reference of the entry, also when it fails.
    AIErr (*Set)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef entry);
    void* reserved26;
    // 28th: stores a boolean.
    AIErr (*SetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, ASBoolean value);
    void* reserved28;
    // 30th: stores a 32-bit integer.
    AIErr (*SetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, std::int32_t value);
    void* reserved30[3];
    // 34th: stores a real.
    AIErr (*SetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, AIReal value);
    void* reserved34[4];
    // 39th: a new reference of the dictionary under the key.
    AIErr (*GetDictEntry)(AIDictionaryRef dictionary, AIDictKey key, AIDictionaryRef* value);
    // 40th: stores a dictionary (the dictionary itself, not a copy).
    AIErr (*SetDictEntry)(AIDictionaryRef dictionary, AIDictKey key, AIDictionaryRef value);
    // 41st: a new reference of the array under the key.
    AIErr (*GetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef* value);
    // 42nd: stores an array (the array itself, not a copy).
    AIErr (*SetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef value);
    void* reserved42;
    // 44th: stores the text of a host Unicode string.
    AIErr (*SetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key, AIUnicodeStringRef value);
};
static_assert(offsetof(AIDictionarySuite, CreateDictionary) == 0);
static_assert(offsetof(AIDictionarySuite, Release) == 3 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, Begin) == 7 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, Key) == 8 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, GetKeyString) == 9 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, IsKnown) == 10 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, DeleteEntry) == 11 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, Get) == 24 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, Set) == 25 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, SetBooleanEntry) == 27 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, SetIntegerEntry) == 29 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, SetRealEntry) == 33 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, GetDictEntry) == 38 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, SetDictEntry) == 39 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, GetArrayEntry) == 40 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, SetArrayEntry) == 41 * sizeof(void*));
static_assert(offsetof(AIDictionarySuite, SetUnicodeStringEntry) == 43 * sizeof(void*));

constexpr const char* kAIDictionaryIteratorSuite = "AI Dictionary Iterator Suite";
constexpr std::int32_t kAIDictionaryIteratorSuiteVersion = 5;

// Function table of "AI Dictionary Iterator Suite" 5 in the host's order.
struct AIDictionaryIteratorSuite {
    void* reserved0;
    // 2nd: gives the iterator back.
    AIErr (*Release)(AIDictionaryIterator iterator);
    void* reserved2[4];
    // 7th: non-zero once the iterator has passed the last key.
    ASBoolean (*AtEnd)(AIDictionaryIterator iterator);
    // 8th: moves to the next key after the current one (also when that one was deleted).
    AIErr (*Next)(AIDictionaryIterator iterator);
    void* reserved8;
    // 10th: the current key; null at the end.
    AIDictKey (*GetKey)(AIDictionaryIterator iterator);
};
static_assert(offsetof(AIDictionaryIteratorSuite, Release) == 1 * sizeof(void*));
static_assert(offsetof(AIDictionaryIteratorSuite, AtEnd) == 6 * sizeof(void*));
static_assert(offsetof(AIDictionaryIteratorSuite, Next) == 7 * sizeof(void*));
static_assert(offsetof(AIDictionaryIteratorSuite, GetKey) == 9 * sizeof(void*));

extern AIDictionarySuite* sAIDictionary;
extern AIDictionaryIteratorSuite* sAIDictionaryIterator;
