// The record a file format handle owns outright: the host format and what a format the
// plug-in adds would carry (defaults here).
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <string>

#include "core/files/FileFormat.h"

namespace zel::core {

struct __IntFileFormatData {
    virtual ~__IntFileFormatData() { delete addData; }
    AIFileFormatHandle handle = nullptr;
    std::string name;
    FileFormat::AddData* addData = nullptr;  // owned
    std::int32_t first = 0;
    std::int32_t second = 0;
};

}  // namespace zel::core
