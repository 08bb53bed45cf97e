// The private record behind the document view handles: one per host view, shared by every
// handle of it and registered in the core registry under the host view handle.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class DocumentView; }

namespace zel::core {

struct __IntDocViewData {
    virtual ~__IntDocViewData();
    std::int32_t useCount = 0;
    AIDocumentViewHandle handle = nullptr;
    zel::aip::DocumentView* impl = nullptr;  // owned
};

}  // namespace zel::core
