/*
 * Value handle for a host file format, where each handle owns its own record. Copying duplicates
 * every field, including a deep copy of the optional add data. Emptiness and equality go by the
 * host handle first and fall back to the record's plug-in fields when there is none.
 */
#include "core/files/FileFormat.h"

#include <sdk/ai_file_format.h>

#include "aip/Suite.h"
#include "core/files/detail/__IntFileFormatData.h"

namespace zel::core {

FileFormat::FileFormat() : data_(new __IntFileFormatData) {}

FileFormat FileFormat::FileFormatFromImpl(FileFormatHandle handle) {
    // Loads the file format suite before the handle is put to use.
    zel::aip::Suite::ensure(kAIFileFormatSuite, kAIFileFormatSuiteVersion, &sAIFileFormat);
    FileFormat format;
    format.data_->handle = handle;
    return format;
}

FileFormat::FileFormat(const FileFormat& other) : data_(new __IntFileFormatData) { *this = other; }

FileFormat::~FileFormat() { delete data_; }

FileFormat& FileFormat::operator=(const FileFormat& other) {
    // Self-assignment and a missing record on either side leave this handle unchanged.
    if (this == &other || data_ == nullptr || other.data_ == nullptr) return *this;
    data_->handle = other.data_->handle;
    data_->name = other.data_->name;
    data_->first = other.data_->first;
    data_->second = other.data_->second;
    delete data_->addData;
    data_->addData = other.data_->addData != nullptr ? new AddData(*other.data_->addData) : nullptr;
    return *this;
}

bool FileFormat::isEmpty() const {
    if (data_ == nullptr) return true;
    if (data_->handle != nullptr) return false;
    // Without a host handle, a format counts as present only with a name, add data and a nonzero
    // first value; a default-constructed format fails all three and is empty.
    return !(!data_->name.empty() && data_->addData != nullptr && data_->first != 0);
}

FileFormatHandle FileFormat::formatHandle() const { return data_ != nullptr ? data_->handle : nullptr; }

bool FileFormat::operator==(const FileFormat& other) const {
    if (data_ == nullptr || other.data_ == nullptr) return data_ == other.data_;
    // If either side has a host handle, the handles decide, so a host format never equals a
    // handle-less one; two handle-less formats compare by name.
    if (data_->handle != nullptr || data_->handle != other.data_->handle) return data_->handle == other.data_->handle;
    return data_->name == other.data_->name;
}

bool FileFormat::operator!=(const FileFormat& other) const { return !(*this == other); }

}  // namespace zel::core
