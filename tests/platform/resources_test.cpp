// Module resources: registration under the module of an address, lookup by id and by name
// with numeric and string types, and the data functions.
#include <windows.h>
#include <win32/resources.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Payloads that the table points at; the tests compare their bytes and addresses only.
const unsigned char kPng[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
// sizeof counts the literal's NUL, and the table row subtracts one, so the resource is the six
// bytes of "<svg/>".
const unsigned char kSvg[] = "<svg/>";
const unsigned char kDialog[] = {5, 5, 5};
const unsigned char kPipl[] = {'P', 'i', 'P', 'L'};

// Each row gives a type string, a numeric id or 0 with a name, the bytes and their count. The 101
// and 102 rows share kPng, but 102 exposes only 2 bytes. The "RT_DIALOG" row is found by numeric
// type 5, both as a number and as "#5".
const ZelResource kTable[] = {
    {"PNGI", 101, nullptr, kPng, sizeof kPng},
    {"SVG ", 0, "LOGO", kSvg, sizeof kSvg - 1},
    {"RT_DIALOG", 7, nullptr, kDialog, sizeof kDialog},
    {"PiPL", 16000, nullptr, kPipl, sizeof kPipl},
    {"PNGI", 102, nullptr, kPng, 2},
};

class Resources : public ::testing::Test {
protected:
    // The table is registered under the module containing the address of kTable, the test
    // executable, so a null module and the executable's handle both find it.
    void SetUp() override { ZelRegisterModuleResources(&kTable, kTable, sizeof kTable / sizeof kTable[0]); }
    void TearDown() override { ZelUnregisterModuleResources(&kTable); }

    // A failed load yields "<null>" instead of a crash, so a bad handle shows up in the
    // comparison. The length comes from SizeofResource, not from a terminator.
    static std::string read(HRSRC r, HMODULE module = nullptr) {
        HGLOBAL g = LoadResource(module, r);
        if (!g) return "<null>";
        const void* p = LockResource(g);
        return std::string(static_cast<const char*>(p), SizeofResource(module, r));
    }
};

}  // namespace

TEST_F(Resources, ById) {
    HRSRC r = FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PNGI");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, r), sizeof kPng);
    EXPECT_EQ(read(r), std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    // LockResource points into kPng itself rather than at a copy.
    EXPECT_EQ(LockResource(LoadResource(nullptr, r)), static_cast<const void*>(kPng));  // no copy
    EXPECT_EQ(read(FindResourceW(nullptr, MAKEINTRESOURCEW(102), L"PNGI")).size(), 2u);
    EXPECT_EQ(read(FindResourceW(nullptr, L"#101", L"PNGI")).size(), sizeof kPng);  // "#101" is id 101
    EXPECT_EQ(read(FindResourceW(nullptr, MAKEINTRESOURCEW(16000), L"PiPL")), "PiPL");
    // The test expects FreeResource to return FALSE.
    EXPECT_FALSE(FreeResource(LoadResource(nullptr, r)));
}

TEST_F(Resources, ByNameWithStringTypeIgnoringCase) {
    HRSRC r = FindResourceW(nullptr, L"LOGO", L"SVG ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(read(r), "<svg/>");
    // A name and type differing only in case give back the same handle.
    EXPECT_EQ(FindResourceW(nullptr, L"logo", L"svg "), r);
    EXPECT_EQ(FindResourceW(nullptr, L"LOGO", L"SVG"), nullptr);  // the space belongs to the type
}

TEST_F(Resources, NumericTypes) {
    HRSRC r = FindResourceW(nullptr, MAKEINTRESOURCEW(7), MAKEINTRESOURCEW(5));  // RT_DIALOG
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, r), 3u);
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(7), L"#5"), r);
}

TEST_F(Resources, UnderTheModuleHandle) {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC r = FindResourceW(self, MAKEINTRESOURCEW(101), L"PNGI");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PNGI"));
    // The language-neutral lookup returns the same handle as FindResourceW.
    EXPECT_EQ(FindResourceExW(self, L"PNGI", MAKEINTRESOURCEW(101), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)), r);
    // The library's own module holds no table, which gives an error distinct from a missing name
    // or type.
    HMODULE lib = GetModuleHandleW(L"win32");
    SetLastError(0);
    EXPECT_EQ(FindResourceW(lib, MAKEINTRESOURCEW(101), L"PNGI"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
}

TEST_F(Resources, NotFoundErrors) {
    SetLastError(0);
    // With the type present but no such id, the error names the name. When the type itself is
    // missing, it names the type, and "LOGO" under PNGI is a missing name.
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(999), L"PNGI"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"JPEG"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(FindResourceW(nullptr, L"LOGO", L"PNGI"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    SetLastError(0);
    // A handle value that FindResourceW never returned is rejected as invalid.
    EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(static_cast<std::uintptr_t>(0x5000))), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A null handle has size 0.
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST_F(Resources, UnregisteredTablesAreGone) {
    HRSRC r = FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PNGI");
    ASSERT_NE(r, nullptr);
    ZelUnregisterModuleResources(&kTable);
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PNGI"), nullptr);
    EXPECT_EQ(LoadResource(nullptr, r), nullptr);  // a stale handle fails safely
    EXPECT_EQ(SizeofResource(nullptr, r), 0u);
    // Registering again makes lookups work again, and TearDown then unregisters as usual.
    ZelRegisterModuleResources(&kTable, kTable, sizeof kTable / sizeof kTable[0]);
    EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PNGI"), nullptr);
}
