// zel::core::FileFormat: a small value handle for one of the host's file formats, carried
// by file format messages. Each handle owns its record; copies are independent.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct _t_AIFileFormatOpaque;

namespace zel::core {

struct __IntFileFormatData;

using FileFormatHandle = ::_t_AIFileFormatOpaque*;

class FileFormat {
public:
    // What a format added by the plug-in would be described with; never filled here.
    struct AddData {
        std::int64_t first = 0;
        std::string name;
        std::int64_t second = 0;
        std::vector<std::string> extensions;
    };

    FileFormat();                                         // no host format
    static FileFormat FileFormatFromImpl(FileFormatHandle handle);
    FileFormat(const FileFormat& other);
    virtual ~FileFormat();
    virtual FileFormat& operator=(const FileFormat& other);
    virtual bool isEmpty() const;
    virtual FileFormatHandle formatHandle() const;
    virtual bool operator==(const FileFormat& other) const;
    virtual bool operator!=(const FileFormat& other) const;

private:
    __IntFileFormatData* data_;
};

}  // namespace zel::core
