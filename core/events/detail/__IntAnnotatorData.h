// The private record behind the annotator handles, shared by every copy and registered
// in the core registry under the host annotator handle.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class Annotator; }

namespace zel::core {

struct __IntAnnotatorData {
    virtual ~__IntAnnotatorData();
    std::int32_t useCount = 1;
    AIAnnotatorHandle handle = nullptr;
    zel::aip::Annotator* impl = nullptr;  // owned
};

}  // namespace zel::core
