// "AI Artboard Suite" 9: the artboards (page areas) of the current document. A plug-in
// obtains the document's artboard list, reads it by index, and gives it back; the
// properties of one artboard travel in a properties object the plug-in initialises and
// disposes. Geometry is in host units with the y axis pointing up: a position's top is
// above its bottom.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

// The host's colour record, declared with the colour family.
struct AIColor;

constexpr const char* kAIArtboardSuite = "AI Artboard Suite";
constexpr std::int32_t kAIArtboardSuiteVersion = 9;

// Function table of "AI Artboard Suite" 9, indices counted from 0. Properties filled from
// a list by GetArtboardProperties stay bound to that artboard: setting a property on
// them changes the artboard itself.
struct AIArtboardSuite {
    // 0: a new empty properties object (zero position and ruler origin, empty name).
    AIErr (*Init)(AIArtboardPropertiesRef* properties);
    void* reserved1;
    // 2: gives a properties object back.
    AIErr (*Dispose)(AIArtboardPropertiesRef properties);
    // 3: the artboard's position (left, top, right, bottom).
    AIErr (*GetPosition)(AIArtboardPropertiesRef properties, AIRealRect* position);
    // 4
    AIErr (*SetPosition)(AIArtboardPropertiesRef properties, AIRealRect position);
    void* reserved5[2];
    // 7: replaces the text of the caller's string `name` with the artboard's name.
    AIErr (*GetName)(AIArtboardPropertiesRef properties, AIUnicodeStringRef name);
    // 8: the host copies the text.
    AIErr (*SetName)(AIArtboardPropertiesRef properties, AIUnicodeStringRef name);
    void* reserved9[2];
    // 11: the current document's artboard list; the host's "no document" error when none is open.
    AIErr (*GetArtboardList)(AIArtboardListRef* list);
    // 12
    AIErr (*ReleaseArtboardList)(AIArtboardListRef list);
    void* reserved13;
    // 14: deletes the artboard at an index; the last artboard of a document cannot go.
    AIErr (*Delete)(AIArtboardListRef list, ASInt32 index);
    // 15
    AIErr (*GetCount)(AIArtboardListRef list, ASInt32* count);
    // 16: the index of the active artboard.
    AIErr (*GetActive)(AIArtboardListRef list, ASInt32* index);
    void* reserved17[2];
    // 19: fills an initialised properties object from the artboard at an index and binds it to that artboard.
    AIErr (*GetArtboardProperties)(AIArtboardListRef list, ASInt32 index, AIArtboardPropertiesRef properties);
    // 20: the ruler origin, in the artboard's own ruler coordinates.
    AIErr (*GetRulerOrigin)(AIArtboardPropertiesRef properties, AIRealPoint* origin);
    // 21
    AIErr (*SetRulerOrigin)(AIArtboardPropertiesRef properties, AIRealPoint origin);
    void* reserved22[14];
    // 36
    AIErr (*GetColor)(AIArtboardPropertiesRef properties, AIColor* color);
    // 37
    AIErr (*SetColor)(AIArtboardPropertiesRef properties, const AIColor* color);
    // 38, 39: the first boolean property, one byte.
    AIErr (*GetFlagA)(AIArtboardPropertiesRef properties, ASBoolean* value);
    AIErr (*SetFlagA)(AIArtboardPropertiesRef properties, ASBoolean value);
    // 40, 41: the second boolean property, one byte.
    AIErr (*GetFlagB)(AIArtboardPropertiesRef properties, ASBoolean* value);
    AIErr (*SetFlagB)(AIArtboardPropertiesRef properties, ASBoolean value);
};
static_assert(offsetof(AIArtboardSuite, Init) == 0);
static_assert(offsetof(AIArtboardSuite, Dispose) == 2 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetPosition) == 3 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, SetPosition) == 4 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetName) == 7 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, SetName) == 8 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetArtboardList) == 11 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, ReleaseArtboardList) == 12 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, Delete) == 14 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetCount) == 15 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetActive) == 16 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetArtboardProperties) == 19 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetRulerOrigin) == 20 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, SetRulerOrigin) == 21 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetColor) == 36 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, SetColor) == 37 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetFlagA) == 38 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, SetFlagA) == 39 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, GetFlagB) == 40 * sizeof(void*));
static_assert(offsetof(AIArtboardSuite, SetFlagB) == 41 * sizeof(void*));

extern AIArtboardSuite* sAIArtboard;
