// "AI Unicode String Suite" 10: the host's Unicode strings. A string lives in the
// host and is reached through an opaque reference; text crosses in an encoding:
// 0 the platform's narrow encoding (UTF-8 here), 1 UTF-8, 2 UTF-16.
#pragma once
#include <sdk/sp_basic.h>

typedef std::uint16_t ASUnicode;
typedef struct _t_AIUnicodeString* AIUnicodeStringRef;

constexpr const char* kAIUnicodeStringSuite = "AI Unicode String Suite";
constexpr std::int32_t kAIUnicodeStringSuiteVersion = 10;

enum AIUnicodeEncoding : std::int32_t {
    kAIPlatformCharacterEncoding = 0,
    kAIUTF8CharacterEncoding = 1,
    kAIUTF16CharacterEncoding = 2,
};

// Function table of "AI Unicode String Suite" 10. The host's table is long; the entries
// the system calls stand at the positions below, the others are placeholders.
struct AIUnicodeStringSuite {
    // A new string from text in an encoding; byteCount -1 reads up to the first NUL.
    AIErr (*Initialize)(AIUnicodeStringRef* out, const char* text, std::int32_t byteCount, std::int32_t encoding);
    // A new string from UTF-16 units; count -1 reads up to the first NUL unit.
    AIErr (*InitializeUTF16)(AIUnicodeStringRef* out, const ASUnicode* units, std::int32_t count);
    // A new string of one character given by its code point.
    AIErr (*InitializeCodePoint)(AIUnicodeStringRef* out, std::uint32_t codePoint);
    AIErr (*Duplicate)(AIUnicodeStringRef source, AIUnicodeStringRef* out);
    AIErr (*Destroy)(AIUnicodeStringRef string);
    AIErr (*Append)(AIUnicodeStringRef string, AIUnicodeStringRef tail);
    // Length in characters (code points).
    AIErr (*Length)(AIUnicodeStringRef string, std::int32_t* characters);
    // The code point of the character at an index counted in characters.
    AIErr (*CodePointAt)(AIUnicodeStringRef string, std::int32_t index, std::uint32_t* codePoint);
    // The text in an encoding. With a null buffer only *needed (bytes, no terminator) is set;
    // otherwise up to capacity bytes are written, NUL-terminated when there is room.
    AIErr (*GetAs)(AIUnicodeStringRef string, std::int32_t encoding, char* buffer, std::int32_t capacity,
                   std::int32_t* needed);
    // -1, 0 or 1 by code point order.
    AIErr (*Compare)(AIUnicodeStringRef a, AIUnicodeStringRef b, std::int32_t* result);
    void* reserved10[28];
    // 39th entry: the string's UTF-16 units (kept by the host while the string lives) and their count.
    AIErr (*GetUTF16Buffer)(AIUnicodeStringRef string, const ASUnicode** units, std::int32_t* count);
};
static_assert(offsetof(AIUnicodeStringSuite, GetUTF16Buffer) == 38 * sizeof(void*));

extern AIUnicodeStringSuite* sAIUnicodeString;
