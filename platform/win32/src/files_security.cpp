// Access tokens, SIDs, security descriptors from their text form (SDDL), and LocalFree
// for what these functions allocate.
//
// The process's user is the SID S-1-22-1-<uid>, the usual SID of a Unix user. A descriptor
// stands for the POSIX mode its access list grants: the user's rights become the owner's
// bits, Administrators' (BA) the group's and SYSTEM's (SY) the others'; GA is rwx, GR r,
// GW w and GX x. Entries count in their order, as Windows reads an access list: a right
// already allowed is not taken back by a later deny, nor a denied one given by a later allow.
#include "files_handles.h"
#include "files_internal.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace {

struct AccessToken : win32impl::KernelObject {};

constexpr std::uint32_t kDescriptorMagic = 0x5344444C;  // "SDDL"

struct Descriptor {
    std::uint32_t magic;
    std::uint32_t mode;
};

std::string currentUserSidText() { return "S-1-22-1-" + std::to_string(::getuid()); }

// Local memory is the C heap, so LocalFree is free.
template <typename T>
T* localAlloc(std::size_t bytes) {
    return static_cast<T*>(std::calloc(1, bytes));
}

// Takes the token `text` starts with when it is one of `tokens`: its index, else -1.
int takeToken(std::string_view& text, std::initializer_list<std::string_view> tokens) {
    int index = 0;
    for (std::string_view token : tokens) {
        if (text.substr(0, token.size()) == token) {
            text.remove_prefix(token.size());
            return index;
        }
        ++index;
    }
    return -1;
}

bool isSidText(std::string_view text) {
    if (text.substr(0, 4) != "S-1-" || text.size() == 4 || text.back() == '-') return false;
    for (std::size_t i = 4; i < text.size(); ++i) {
        if (text[i] == '-' ? text[i - 1] == '-' : text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

constexpr int kNoPermissionBits = -1;  // a trustee without a POSIX counterpart
constexpr int kUnknownTrustee = -2;    // not a trustee this stand-in reads

// The shift of a trustee's POSIX permission bits: 6 owner, 3 group, 0 others.
int permissionShift(std::string_view trustee) {
    if (trustee == "BA") return 3;
    if (trustee == "SY") return 0;
    if (isSidText(trustee)) return trustee == currentUserSidText() ? 6 : kNoPermissionBits;
    return kUnknownTrustee;
}

// One "(type;flags;rights;;;trustee)" entry, applied to the granted and denied bits.
bool applyEntry(std::string_view entry, mode_t& granted, mode_t& denied) {
    const auto field = [&entry]() {
        const std::size_t end = std::min(entry.find(';'), entry.size());
        const std::string_view value = entry.substr(0, end);
        entry.remove_prefix(std::min(end + 1, entry.size()));
        return value;
    };
    const std::string_view type = field();
    std::string_view flags = field();
    std::string_view rights = field();
    const std::string_view objectGuid = field();
    const std::string_view inheritedGuid = field();
    const std::string_view trustee = entry;
    if ((type != "A" && type != "D") || !objectGuid.empty() || !inheritedGuid.empty() || rights.empty()) return false;
    while (!flags.empty()) {
        if (takeToken(flags, {"OI", "CI", "NP", "IO", "ID"}) < 0) return false;
    }
    mode_t bits = 0;
    while (!rights.empty()) {
        static constexpr mode_t kRightBits[] = {07, 04, 02, 01, 07, 04, 02, 01};
        const int right = takeToken(rights, {"GA", "GR", "GW", "GX", "FA", "FR", "FW", "FX"});
        if (right < 0) return false;
        bits |= kRightBits[right];
    }
    const int shift = permissionShift(trustee);
    if (shift == kUnknownTrustee) return false;
    if (shift == kNoPermissionBits) return true;
    bits <<= shift;
    if (type == "A") granted |= bits & ~denied;
    else denied |= bits & ~granted;
    return true;
}

// "D:", optional DACL flags, then the entries; no owner, group or audit parts.
bool modeFromSddl(std::string_view text, mode_t* mode) {
    if (text.substr(0, 2) != "D:") return false;
    text.remove_prefix(2);
    while (!text.empty() && text.front() != '(') {
        if (takeToken(text, {"P", "AI", "AR"}) < 0) return false;
    }
    mode_t granted = 0, denied = 0;
    while (!text.empty()) {
        const std::size_t close = text.find(')');
        if (text.front() != '(' || close == std::string_view::npos) return false;
        if (!applyEntry(text.substr(1, close - 1), granted, denied)) return false;
        text.remove_prefix(close + 1);
    }
    *mode = granted;
    return true;
}

}  // namespace

namespace win32impl {

bool modeFromSecurityDescriptor(PSECURITY_DESCRIPTOR descriptor, mode_t* mode) {
    const auto* parsed = static_cast<const Descriptor*>(descriptor);
    if (parsed == nullptr || parsed->magic != kDescriptorMagic) return false;
    *mode = parsed->mode;
    return true;
}

}  // namespace win32impl

extern "C" {

HLOCAL WINAPI LocalFree(HLOCAL hMem) {
    std::free(hMem);
    return nullptr;
}

BOOL WINAPI OpenProcessToken(HANDLE ProcessHandle, DWORD DesiredAccess, PHANDLE TokenHandle) {
    if (ProcessHandle != GetCurrentProcess() || TokenHandle == nullptr) {
        SetLastError(TokenHandle == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *TokenHandle = win32impl::addHandle(std::make_shared<AccessToken>());
    return TRUE;
}

BOOL WINAPI GetTokenInformation(HANDLE TokenHandle, TOKEN_INFORMATION_CLASS TokenInformationClass,
                                LPVOID TokenInformation, DWORD TokenInformationLength, PDWORD ReturnLength) {
    if (win32impl::objectOf<AccessToken>(TokenHandle) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (TokenInformationClass != TokenUser || ReturnLength == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // TOKEN_USER, then the SID it points to: S-1-22-1-<uid>.
    constexpr DWORD kSidBytes = offsetof(SID, SubAuthority) + 2 * sizeof(DWORD);
    *ReturnLength = sizeof(TOKEN_USER) + kSidBytes;
    if (TokenInformation == nullptr || TokenInformationLength < *ReturnLength) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* user = static_cast<TOKEN_USER*>(TokenInformation);
    auto* sid = reinterpret_cast<SID*>(user + 1);
    sid->Revision = 1;
    sid->SubAuthorityCount = 2;
    sid->IdentifierAuthority = SID_IDENTIFIER_AUTHORITY{{0, 0, 0, 0, 0, 22}};
    DWORD* subAuthorities = sid->SubAuthority;
    subAuthorities[0] = 1;
    subAuthorities[1] = static_cast<DWORD>(::getuid());
    user->User.Sid = sid;
    user->User.Attributes = 0;
    return TRUE;
}

BOOL WINAPI ConvertSidToStringSidW(PSID Sid, LPWSTR* StringSid) {
    const auto* sid = static_cast<const SID*>(Sid);
    if (sid == nullptr || StringSid == nullptr || sid->Revision != 1 || sid->SubAuthorityCount > 15) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::uint64_t authority = 0;
    for (BYTE byte : sid->IdentifierAuthority.Value) authority = authority << 8 | byte;
    char authorityText[24];
    // Windows writes authorities of 2^32 and above in hexadecimal.
    std::snprintf(authorityText, sizeof authorityText, authority >> 32 ? "0x%012llX" : "%llu",
                  static_cast<unsigned long long>(authority));
    std::string text = std::string("S-1-") + authorityText;
    const DWORD* subAuthorities = sid->SubAuthority;
    for (BYTE i = 0; i < sid->SubAuthorityCount; ++i) text += "-" + std::to_string(subAuthorities[i]);

    const std::wstring wide = win32impl::utf8ToUtf16(text);
    WCHAR* copy = localAlloc<WCHAR>((wide.size() + 1) * sizeof(WCHAR));
    if (copy == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    wide.copy(copy, wide.size());
    *StringSid = copy;
    return TRUE;
}

BOOL WINAPI ConvertStringSecurityDescriptorToSecurityDescriptorW(LPCWSTR StringSecurityDescriptor,
                                                                 DWORD StringSDRevision,
                                                                 PSECURITY_DESCRIPTOR* SecurityDescriptor,
                                                                 PULONG SecurityDescriptorSize) {
    if (StringSDRevision != SDDL_REVISION_1) {
        SetLastError(ERROR_UNKNOWN_REVISION);
        return FALSE;
    }
    mode_t mode = 0;
    if (StringSecurityDescriptor == nullptr || SecurityDescriptor == nullptr ||
        !modeFromSddl(win32impl::utf16ToUtf8(std::wstring_view(StringSecurityDescriptor,
                                                               win32impl::wideLength(StringSecurityDescriptor))),
                      &mode)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto* descriptor = localAlloc<Descriptor>(sizeof(Descriptor));
    if (descriptor == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    *descriptor = Descriptor{kDescriptorMagic, static_cast<std::uint32_t>(mode)};
    *SecurityDescriptor = descriptor;
    if (SecurityDescriptorSize != nullptr) *SecurityDescriptorSize = sizeof(Descriptor);
    return TRUE;
}

}  // extern "C"
