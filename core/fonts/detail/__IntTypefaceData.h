// The private record of one typeface handle: the host typeface key, null for none.
#pragma once
#include <sdk/ai_font.h>

namespace zel::core {

struct __IntTypefaceData {
    virtual ~__IntTypefaceData() = default;
    AITypefaceKey key = nullptr;
};

}  // namespace zel::core
