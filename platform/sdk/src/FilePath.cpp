#include <sdk/ai_file_path_class.h>

namespace ai {

FilePath::FilePath() { check(sAIFilePath->NewFilePath(&ref_)); }

FilePath::~FilePath() {
    if (ref_ != nullptr && sAIFilePath != nullptr) sAIFilePath->DeleteFilePath(ref_);
}

bool FilePath::IsEmpty() const { return sAIFilePath->IsEmpty(ref_) != 0; }

UnicodeString FilePath::GetFullPath(bool displayName) const {
    UnicodeString path;
    check(sAIFilePath->GetFullPath(ref_, displayName ? 1 : 0, path.ref()));
    return path;
}

}  // namespace ai
