// ai::FilePath: owns one host file path made through "AI File Path Suite". Every
// non-zero suite result raises ai::Error. The suite must be held (sAIFilePath non-null)
// before use.
#pragma once
#include <sdk/ai_file_path.h>
#include <sdk/ai_unicode_string_class.h>

namespace ai {

class FilePath {
public:
    FilePath();  // an empty path
    FilePath(const FilePath&) = delete;
    FilePath& operator=(const FilePath&) = delete;
    ~FilePath();

    bool IsEmpty() const;
    UnicodeString GetFullPath(bool displayName = false) const;
    AIFilePathRef ref() const { return ref_; }

private:
    AIFilePathRef ref_ = nullptr;
};

}  // namespace ai
