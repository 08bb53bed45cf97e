// The process token's user, security descriptors from SDDL text, and the folder modes
// CreateDirectoryW makes of them.
#include <windows.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::utf16;
using zel_test::utf8;

namespace {

// The SID the process token is expected to report, built from the Unix user ID; the SDDL cases use
// it for the owner's entries.
const std::string kUser = "S-1-22-1-" + std::to_string(::getuid());

// Creates `name` with the descriptor `sddl`; its permission bits, or -1.
int folderModeFor(const zel_test::TempHome& home, const std::string& name, const std::string& sddl) {
    // Parses the SDDL, creates the folder with the result and frees the descriptor right after the
    // call; a parse failure is recorded as a test failure, not returned.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(utf16(sddl).c_str(), SDDL_REVISION_1,
                                                                     &descriptor, nullptr))
        << sddl;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    const BOOL created = CreateDirectoryW(utf16(home.path(name)).c_str(), &attributes);
    LocalFree(descriptor);
    return created ? zel_test::permissionBits(home.path(name)) : -1;
}

}  // namespace

TEST(AccessToken, UserIsTheUnixUserSid) {
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD size = 0;
    // The first call only asks for the size: it fails with ERROR_INSUFFICIENT_BUFFER and reports a
    // size larger than TOKEN_USER, leaving room for the SID that follows.
    EXPECT_FALSE(GetTokenInformation(token, TokenUser, nullptr, 0, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    ASSERT_GT(size, sizeof(TOKEN_USER));

    std::string buffer(size, '\0');
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, buffer.data(), size, &size));
    LPWSTR text = nullptr;
    ASSERT_TRUE(ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text));
    EXPECT_EQ(utf8(text), kUser);
    // LocalFree returns nullptr when it succeeds.
    EXPECT_EQ(LocalFree(text), nullptr);

    EXPECT_TRUE(CloseHandle(token));
    // After the first close the token handle is dead: a second close fails and queries report
    // ERROR_INVALID_HANDLE.
    EXPECT_FALSE(CloseHandle(token));
    EXPECT_FALSE(GetTokenInformation(token, TokenUser, buffer.data(), size, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(SecurityDescriptor, AccessListBecomesTheFolderMode) {
    zel_test::TempHome home;
    ::umask(077);  // an explicit access list is not narrowed by the umask
    // The user's entries set the owner bits, BA the group bits and SY the other bits: in the
    // fourth case GRGW gives 6, GRGX gives 5 and the SY deny gives 0, so 0650. In the order case,
    // the user's write is denied before GA allows the rest, giving 5; SY's allow comes first and
    // stands at 7, and with no BA entry the group gets 0.
    const std::pair<std::string, int> cases[] = {
        {"D:(A;OICI;GA;;;" + kUser + ")(A;OICI;GA;;;BA)(D;OICI;GA;;;SY)", 0770},
        {"D:(A;OICI;GA;;;" + kUser + ")(A;OICI;GA;;;BA)(A;OICI;GA;;;SY)", 0777},
        {"D:(A;OICI;GR;;;" + kUser + ")(A;OICI;GR;;;BA)(A;OICI;GR;;;SY)", 0444},
        {"D:(A;OICI;GRGW;;;" + kUser + ")(A;OICI;GRGX;;;BA)(D;OICI;GA;;;SY)", 0650},
        {"D:(D;OICI;GA;;;" + kUser + ")(D;OICI;GA;;;BA)(D;OICI;GA;;;SY)", 0},
        // Order counts: a deny before an allow wins, an allow before a deny stands.
        {"D:(D;;GW;;;" + kUser + ")(A;;GA;;;" + kUser + ")(A;;GA;;;SY)(D;;GA;;;SY)", 0507},
        // Other users' entries touch no bits.
        {"D:P(A;OICI;GA;;;S-1-5-21-7-8-9-500)(A;;FR;;;BA)", 040},
    };
    int index = 0;
    for (const auto& [sddl, mode] : cases) {
        // Each case gets its own folder name, because CreateDirectoryW fails on an existing
        // folder.
        EXPECT_EQ(folderModeFor(home, "f" + std::to_string(index++), sddl), mode) << sddl;
    }
}

TEST(SecurityDescriptor, RefusesTextItCannotRead) {
    // Each text here is refused as a whole, from empty input and a missing SID to an unknown
    // letter code, SID or flag and a missing closing parenthesis.
    const std::string cases[] = {
        "",
        "O:BAD:(A;;GA;;;BA)",
        "D:(A;OICI;GA;;;)",  // what a failed token query leaves
        "D:(X;;GA;;;BA)",
        "D:(A;;;;;BA)",
        "D:(A;;ZZ;;;BA)",
        "D:(A;XX;GA;;;BA)",
        "D:(A;;GA;;;WD)",
        "D:(A;;GA;;;S-1-)",
        "D:(A;;GA;;;BA",
    };
    for (const std::string& sddl : cases) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        EXPECT_FALSE(ConvertStringSecurityDescriptorToSecurityDescriptorW(utf16(sddl).c_str(), SDDL_REVISION_1,
                                                                          &descriptor, nullptr))
            << sddl;
        // Every refusal sets ERROR_INVALID_PARAMETER and leaves the output descriptor null.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << sddl;
        EXPECT_EQ(descriptor, nullptr);
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Any revision other than SDDL_REVISION_1 is refused with ERROR_UNKNOWN_REVISION, even for a
    // text that would parse.
    EXPECT_FALSE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;GA;;;BA)", 2, &descriptor, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNKNOWN_REVISION));
}

TEST(CreateDirectory, ReportsExistingFoldersMissingParentsAndBadDescriptors) {
    zel_test::TempHome home;
    ::umask(022);
    const std::wstring folder = utf16(home.root() + "\\new");
    EXPECT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_EQ(zel_test::permissionBits(home.path("new")), 0755);  // no descriptor: the default mode

    EXPECT_FALSE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryW(utf16(home.path("a/b")).c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // A pointer to memory that holds no descriptor is refused with ERROR_INVALID_SECURITY_DESCR,
    // and no folder is made.
    long long notADescriptor = 0;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), &notADescriptor, FALSE};
    EXPECT_FALSE(CreateDirectoryW(utf16(home.path("other")).c_str(), &attributes));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_SECURITY_DESCR));
    EXPECT_EQ(zel_test::permissionBits(home.path("other")), -1);
}
