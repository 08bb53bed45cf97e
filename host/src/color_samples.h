// The host's documented conversion of one colour sample into RGB, shared by "AI Color
// Conversion Suite" and what custom colours show as.
#pragma once
#include <array>

#include <sdk/ai_color_conversion.h>

namespace aihost {

// The sample of the space (gray, RGB, CMYK or Lab) as RGB, each channel clamped into 0 to 1.
std::array<double, 3> sampleToRgb(ASInt32 space, const AISampleComponent* samples);

}  // namespace aihost
