// "AI Color Conversion Suite" 10: colour samples converted between colour spaces, and
// "Override AI Color Conversion Suite" 9, which the system only acquires.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

// One channel of a colour sample: RGB, CMYK and gray 0 to 1 (gray is brightness: 1
// white); Lab L 0 to 100, a and b about -128 to 127.
typedef float AISampleComponent;

// The colour spaces of a sample and how many channels it has.
enum AIColorConversionSpaceValue : std::int32_t {
    kAIMonoColorSpace = 1,  // 1 channel
    kAIRGBColorSpace = 2,   // 3 channels
    kAICMYKColorSpace = 4,  // 4 channels
    kAILabColorSpace = 7,   // 3 channels
};

// Bits of the options word: the CMYK sample is a gray's (0, 0, 0, g).
constexpr ASUInt32 kAIConvertGrayAsCMYK = 1;

constexpr const char* kAIColorConversionSuite = "AI Color Conversion Suite";
constexpr std::int32_t kAIColorConversionSuiteVersion = 10;

// Function table of "AI Color Conversion Suite" 10 in the host's order; unnamed entries
// are placeholders.
struct AIColorConversionSuite {
    void* reserved0[2];
    // 3rd: converts one sample; *inGamut tells whether the result lies in the destination's gamut.
    AIErr (*ConvertSampleColor)(ASInt32 srcSpace, const AISampleComponent* srcColor, ASInt32 dstSpace,
                                AISampleComponent* dstColor, const ASUInt32* options, ASBoolean* inGamut);
};
static_assert(offsetof(AIColorConversionSuite, ConvertSampleColor) == 2 * sizeof(void*));

extern AIColorConversionSuite* sAIColorConversion;

constexpr const char* kAIOverrideColorConversionSuite = "Override AI Color Conversion Suite";
constexpr std::int32_t kAIOverrideColorConversionSuiteVersion = 9;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIOverrideColorConversionSuite;

extern AIOverrideColorConversionSuite* sAIOverrideColorConversion;
