// Module handles, file names, VirtualQuery, and LoadLibraryW/GetProcAddress/FreeLibrary.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Only its address is used: it lies in the executable's writable data, so module lookup and
// VirtualQuery are checked on data as well as on code.
int g_dataInExecutable = 42;

// An empty function kept for its address, a code address inside the main executable.
void functionInExecutable() {}

// The count GetModuleFileNameW returns sets the string length, so no terminator is searched for; a
// null handle names the main program.
std::wstring fileName(HMODULE h) {
    std::vector<WCHAR> buffer(4096);
    const DWORD n = GetModuleFileNameW(h, buffer.data(), static_cast<DWORD>(buffer.size()));
    return std::wstring(buffer.data(), n);
}

// Two passes: the call with a null buffer only measures the UTF-16 length, and the second fills a
// string of exactly that size. Because the input length is passed explicitly, no terminator is
// converted or appended.
std::wstring wide(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

// The /proc link gives the running executable's path, the reference the module file names are
// compared with. readlink writes no terminator, so its returned length bounds the string; on
// failure it returns -1 and the result is empty.
std::string selfExe() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// The size check comes first, so the subtraction in compare cannot wrap below zero.
bool endsWith(const std::wstring& s, const std::wstring& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(Modules, MainProgramHandleAndFileName) {
    HMODULE main = GetModuleHandleW(nullptr);
    ASSERT_NE(main, nullptr);
    HMODULE fromAddress = nullptr;
    // The unchanged-refcount flag returns the handle without taking a reference, so no FreeLibrary
    // has to follow.
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(&functionInExecutable), &fromAddress));
    EXPECT_EQ(fromAddress, main);
    HMODULE fromData = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(&g_dataInExecutable), &fromData));
    EXPECT_EQ(fromData, main);

    const std::wstring name = fileName(nullptr);
    EXPECT_EQ(name, wide(selfExe()));
    EXPECT_TRUE(endsWith(name, L"/test_platform"));
    EXPECT_EQ(fileName(main), name);
}

TEST(Modules, FileNameBufferTooSmall) {
    WCHAR small[5];
    SetLastError(0);
    // With a 5-unit buffer the call returns the full size 5, writes 4 characters and a terminator,
    // and sets ERROR_INSUFFICIENT_BUFFER.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(small[4], L'\0');
    EXPECT_EQ(std::wstring(small), wide(selfExe()).substr(0, 4));
}

TEST(Modules, TheWin32LibraryIsAModuleOfItsOwn) {
    HMODULE lib = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(&MultiByteToWideChar), &lib));
    EXPECT_NE(lib, GetModuleHandleW(nullptr));
    EXPECT_TRUE(endsWith(fileName(lib), L"/libwin32.so"));
    EXPECT_EQ(GetModuleHandleW(L"win32.dll"), lib);  // Windows-style names find it
    EXPECT_EQ(GetModuleHandleW(L"libwin32.so"), lib);
    EXPECT_EQ(GetModuleHandleW(L"nosuchmodule.dll"), nullptr);
    // The failed lookup just above is what sets this last error.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(lib, "MultiByteToWideChar")),
              reinterpret_cast<void*>(&MultiByteToWideChar));
}

TEST(Modules, VirtualQueryFindsTheModuleBase) {
    MEMORY_BASIC_INFORMATION mbi{};
    ASSERT_EQ(VirtualQuery(reinterpret_cast<LPCVOID>(&functionInExecutable), &mbi, sizeof mbi), sizeof mbi);
    EXPECT_EQ(reinterpret_cast<HMODULE>(mbi.AllocationBase), GetModuleHandleW(nullptr));
    EXPECT_EQ(mbi.State, static_cast<DWORD>(MEM_COMMIT));
    EXPECT_EQ(mbi.Type, static_cast<DWORD>(MEM_IMAGE));
    // The code region is accepted as either read-execute or read-write-execute.
    EXPECT_TRUE(mbi.Protect == PAGE_EXECUTE_READ || mbi.Protect == PAGE_EXECUTE_READWRITE);
    EXPECT_LE(reinterpret_cast<std::uintptr_t>(mbi.BaseAddress), reinterpret_cast<std::uintptr_t>(&functionInExecutable));
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(mbi.BaseAddress) + mbi.RegionSize,
              reinterpret_cast<std::uintptr_t>(&functionInExecutable));

    ASSERT_EQ(VirtualQuery(&g_dataInExecutable, &mbi, sizeof mbi), sizeof mbi);
    EXPECT_EQ(reinterpret_cast<HMODULE>(mbi.AllocationBase), GetModuleHandleW(nullptr));
    EXPECT_EQ(mbi.Protect, static_cast<DWORD>(PAGE_READWRITE));

    // A heap block is private memory and belongs to no module image.
    std::vector<int> heap(1000);
    ASSERT_EQ(VirtualQuery(heap.data(), &mbi, sizeof mbi), sizeof mbi);
    EXPECT_EQ(mbi.Type, static_cast<DWORD>(MEM_PRIVATE));
    EXPECT_NE(reinterpret_cast<HMODULE>(mbi.AllocationBase), GetModuleHandleW(nullptr));

    SetLastError(0);
    // A buffer one byte short of the structure makes the query return 0 and set ERROR_BAD_LENGTH.
    EXPECT_EQ(VirtualQuery(&g_dataInExecutable, &mbi, sizeof mbi - 1), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_LENGTH));
}

TEST(Modules, LoadLibraryGetProcAddressFreeLibrary) {
    const std::string_view fixturePath = FIXTURE_MODULE;
    // The narrow fixture path is widened char by char, and fileName must give back exactly this
    // wide string.
    const std::wstring path(fixturePath.begin(), fixturePath.end());
    HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    FARPROC entry = GetProcAddress(module, "PluginMain");
    ASSERT_NE(entry, nullptr);
    HMODULE fromAddress = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(entry), &fromAddress));
    EXPECT_EQ(fromAddress, module);  // the same load-base value
    EXPECT_EQ(fileName(module), path);

    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, "noSuchFunction"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // A dependency's symbol is not the module's export.
    EXPECT_EQ(GetProcAddress(module, "malloc"), nullptr);

    // Loading the same path again yields the same handle; each load takes a reference, so both
    // frees succeed.
    HMODULE again = LoadLibraryW(path.c_str());
    EXPECT_EQ(again, module);
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(Modules, LoadLibraryOfMissingFileFails) {
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(L"C:\\no\\such\\plugin.aip"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // Freeing a handle that was never returned by a load fails.
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(0x1234000))));
}

TEST(Modules, LoadLibraryAcceptsBackslashPaths) {
    // A bare name without extension also finds the library.
    HMODULE lib = GetModuleHandleW(L"win32");
    ASSERT_NE(lib, nullptr);
    std::wstring windowsPath = fileName(lib);
    // Turns the slash path into a backslash path; loading it must resolve to the module already
    // loaded, and the extra reference is dropped again.
    for (auto& c : windowsPath)
        if (c == L'/') c = L'\\';
    HMODULE loaded = LoadLibraryW(windowsPath.c_str());
    EXPECT_EQ(loaded, lib);
    EXPECT_TRUE(FreeLibrary(loaded));
}
