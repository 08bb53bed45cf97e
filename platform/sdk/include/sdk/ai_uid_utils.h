// "AI UID Utils Suite" 9: the UIDs of art and the names stored on them.
#pragma once
#include <sdk/ai_uid.h>

constexpr const char* kAIUIDUtilsSuite = "AI UID Utils Suite";
constexpr std::int32_t kAIUIDUtilsSuiteVersion = 9;

// Function table of "AI UID Utils Suite" 9 in the host's order; unnamed entries are
// placeholders. The positions of GetArtUID and GetReferencedArt are ours.
struct AIUIDUtilsSuite {
    // 1st: a new counted reference of the art's UID; with `create` an art without one
    // gets one, otherwise *uid is null for it.
    AIErr (*GetArtUID)(AIArtHandle art, ASBoolean create, AIUIDRef* uid);
    // 2nd: the art the UIDREF's UID names (null when that art is gone).
    AIErr (*GetReferencedArt)(AIUIDREFRef ref, AIArtHandle* art);
    void* reserved2[4];
    // 7th: stores an escaped name as the name of the art's UID.
    AIErr (*SetUIDName)(AIArtHandle art, AIUnicodeStringRef name);
    void* reserved7[3];
    // 11th: replaces the text of the caller's string `stored` with the name the host
    // stores for the proposed escaped name.
    AIErr (*NameToStore)(AIUnicodeStringRef proposed, AIUnicodeStringRef stored);
};
static_assert(offsetof(AIUIDUtilsSuite, SetUIDName) == 6 * sizeof(void*));
static_assert(offsetof(AIUIDUtilsSuite, NameToStore) == 10 * sizeof(void*));

extern AIUIDUtilsSuite* sAIUIDUtils;
