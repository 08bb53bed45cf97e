// New folders with an access list, and the user's local application-data folder.
#include <windows.h>

#include "core/utils/Strings.h"
#include "zel_plat/Sources/files/Files.h"
#include "zel_plat/Sources/files/FolderAccess.h"

namespace zel::plat {

namespace {

// Full access for the user and Administrators, and a deny-all entry for SYSTEM.
constexpr std::int32_t kUserAndAdministratorsFullAccess = 0770;

}  // namespace

bool createFolder(const std::string& path, std::int32_t access) {
    // The descriptor is built on every call, from the SID of whichever user runs the process.
    const std::wstring descriptorText = folderAccessDescriptor(access, currentUserSid());
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    // When the text cannot be converted, the descriptor stays null, and CreateDirectoryW then
    // gives the folder default security.
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptorText.c_str(), SDDL_REVISION_1, &descriptor,
                                                             nullptr)) {
        attributes.lpSecurityDescriptor = descriptor;
    }
    const BOOL created = CreateDirectoryW(utils::utf8ToWide(path).c_str(), &attributes);
    // The descriptor is needed only during CreateDirectoryW; after a failed conversion it is null
    // and LocalFree does nothing.
    LocalFree(descriptor);
    return created != FALSE;
}

std::string appDataFolderPath(const std::string& subPath, bool create) {
    WCHAR folder[MAX_PATH] = {};
    // Without the folder there is no sensible place for the caller's files.
    if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK ||
        folder[0] == L'\0') {
        return {};
    }
    // The backslash is added even for an empty `subPath`, so the path then ends in a separator.
    const std::string path = utils::wideToUtf8(folder) + "\\" + subPath;
    // The outcome is ignored: a folder that already exists makes createFolder false, and the path
    // is still returned.
    if (create) createFolder(path, kUserAndAdministratorsFullAccess);
    return path;
}

}  // namespace zel::plat
