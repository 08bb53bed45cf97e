#include <windows.h>

#include "core/utils/Strings.h"
#include "zel_plat/Sources/files/Files.h"

namespace zel::plat {

bool moveToRecycleBin(const std::string& path) {
    if (path.empty()) return false;
    // The shell takes a list of paths ended by an empty one: the string's own NUL is the second.
    const std::wstring source = utils::utf8ToWide(path) + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = nullptr;
    operation.wFunc = FO_DELETE;
    operation.pFrom = source.c_str();
    operation.pTo = nullptr;
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_FILESONLY | FOF_NOERRORUI;
    return SHFileOperationW(&operation) == 0;
}

}  // namespace zel::plat
