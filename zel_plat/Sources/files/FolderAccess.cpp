/*
 * Builds the SDDL text of a new folder's access list from a POSIX-like three-digit mode, naming
 * the user by a SID read from the process token. Each entry is inherited by both files and
 * subfolders (OICI).
 */
#include "zel_plat/Sources/files/FolderAccess.h"

#include <windows.h>

#include <vector>

namespace zel::plat {

namespace {

void appendEntry(std::wstring& text, std::int32_t rights, const std::wstring& trustee) {
    // No bits give an explicit deny-all entry rather than no entry. Example: rights 5 (binary 101)
    // give "(A;OICI;GRGX;;;" followed by the trustee.
    if (rights == 7) {
        text += L"(A;OICI;GA;;;";
    } else if (rights == 0) {
        text += L"(D;OICI;GA;;;";
    } else {
        text += L"(A;OICI;";
        if (rights & 4) text += L"GR";
        if (rights & 2) text += L"GW";
        if (rights & 1) text += L"GX";
        text += L";;;";
    }
    text += trustee + L")";
}

}  // namespace

// Example: 0770 with SID S gives "D:(A;OICI;GA;;;S)(A;OICI;GA;;;BA)(D;OICI;GA;;;SY)".
std::wstring folderAccessDescriptor(std::int32_t access, const std::wstring& userSid) {
    std::wstring text = L"D:";
    appendEntry(text, (access >> 6) & 7, userSid);
    appendEntry(text, (access >> 3) & 7, L"BA");
    appendEntry(text, access & 7, L"SY");
    return text;
}

std::wstring currentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    std::wstring sid;
    DWORD size = 0;
    // This call only learns the buffer size, which it reports through its failure with no buffer.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    LPWSTR text = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
        sid = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

}  // namespace zel::plat
