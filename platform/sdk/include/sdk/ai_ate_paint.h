// "AIATE Paint Suite" 3: between the art model's colours and dashes and the text engine's
// paints and real arrays. Only the entries the system calls are named; their names and
// arguments are ours.
#pragma once
#include <cstddef>
#include <cstdint>

#include <sdk/ai_colors.h>
#include <sdk/ai_path_style.h>
#include <sdk/ate_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIATEPaintSuite = "AIATE Paint Suite";
constexpr std::int32_t kAIATEPaintSuiteVersion = 3;

// A dash pattern as the text engine takes it (32 bytes): the count of values in use (0 to
// 6), an offset and six single-precision slots of which the first `length` are filled.
struct AIATEDashRecord {
    std::int16_t length;
    std::int16_t reserved;
    float offset;
    float values[6];
};
static_assert(sizeof(AIATEDashRecord) == 32);

struct AIATEPaintSuite {
    // 0: the colour record of a paint.
    AIErr (*GetAIColor)(ATE::ApplicationPaintRef paint, AIColor* color);
    void* reserved1;
    // 2: new character features (one reference, the caller's) painting text as the path
    // style paints a path; a null map: every field known.
    AIErr (*GetCharFeatures)(const AIPathStyle* style, const AIPathStyleMap* map, ATE::CharFeaturesRef* features);
    void* reserved3;
    // 4: a new paint (one reference, the caller's) of a colour record.
    AIErr (*GetApplicationPaint)(const AIColor* color, ATE::ApplicationPaintRef* paint);
    void* reserved5[2];
    // 7: a new real array (one reference, the caller's) of the values of a dash record.
    AIErr (*GetArrayReal)(const AIATEDashRecord* dash, ATE::ArrayRealRef* values);
};
static_assert(offsetof(AIATEPaintSuite, GetCharFeatures) == 2 * sizeof(void*));
static_assert(offsetof(AIATEPaintSuite, GetApplicationPaint) == 4 * sizeof(void*));
static_assert(offsetof(AIATEPaintSuite, GetArrayReal) == 7 * sizeof(void*));

extern AIATEPaintSuite* sAIATEPaint;
