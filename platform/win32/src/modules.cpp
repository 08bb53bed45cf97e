// Modules over the dynamic linker: GetModuleHandleExW, GetModuleHandleW, GetModuleFileNameW,
// LoadLibraryW, GetProcAddress, FreeLibrary, and VirtualQuery over /proc/self/maps.
// An HMODULE is the module's load base (dladdr's dli_fbase), whichever way it was found.
#include "internal.h"
#include "internal_modules.h"

#include <dlfcn.h>
#include <link.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>
#include <unistd.h>

namespace {

// base is the load base as dladdr reports it and serves as the HMODULE; main is set only for the
// first module reported by dl_iterate_phdr.
struct Module {
    std::uintptr_t base = 0;
    std::string path;  // absolute when it can be resolved
    bool main = false;
};

// On failure, such as a path that no longer exists, the input is returned unchanged; empty stays
// empty.
std::string resolvePath(const std::string& path) {
    if (path.empty()) return path;
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer)) return buffer;
    return path;
}

std::string mainProgramPath() {
    char buffer[PATH_MAX];
    // readlink does not terminate the buffer, so the returned length sizes the string; on failure
    // the path is empty, and nameMatches then rejects the main program.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

int collect(dl_phdr_info* info, size_t, void* data) {
    auto& out = *static_cast<std::vector<Module>*>(data);
    // An address inside the module's first loadable segment gives dladdr's base for it.
    const void* inside = nullptr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_LOAD) {
            inside = reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            break;
        }
    }
    // Modules without a loadable segment are skipped; returning 0 keeps the iteration going.
    if (!inside) return 0;
    Dl_info dl{};
    Module m;
    if (dladdr(inside, &dl) && dl.dli_fbase)
        m.base = reinterpret_cast<std::uintptr_t>(dl.dli_fbase);
    else
        m.base = reinterpret_cast<std::uintptr_t>(inside) & ~static_cast<std::uintptr_t>(getpagesize() - 1);
    m.main = out.empty();
    const std::string name = info->dlpi_name ? info->dlpi_name : "";
    // The first entry is treated as the main program and named from /proc/self/exe, since
    // dl_iterate_phdr gives the main program an empty name.
    m.path = m.main ? mainProgramPath() : resolvePath(name);
    out.push_back(std::move(m));
    return 0;
}

// A new snapshot on every call, so lookups follow libraries loaded or unloaded since the last one.
std::vector<Module> loadedModules() {
    std::vector<Module> out;
    dl_iterate_phdr(collect, &out);
    return out;
}

// dlopen handles taken for the caller (LoadLibraryW, GetModuleHandleExW without
// UNCHANGED_REFCOUNT), released one by one by FreeLibrary.
struct References {
    std::mutex mutex;
    // Per base, a stack of handles: FreeLibrary closes the most recent one first.
    std::map<std::uintptr_t, std::vector<void*>> handles;
};

References& references() {
    static References* r = new References;
    return *r;
}

void addReference(std::uintptr_t base, void* handle) {
    std::lock_guard<std::mutex> lock(references().mutex);
    references().handles[base].push_back(handle);
}

std::string lowerAscii(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the first dot, so "libfoo.so.1" becomes "libfoo" and "a.b.dll" becomes "a".
std::string stripExtension(const std::string& name) {
    const auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Windows names modules "win32.dll"; here they are "libwin32.so": compare the stems.
bool nameMatches(const std::string& wanted, const Module& m) {
    if (m.path.empty()) return false;
    // A name with a separator is a path: backslashes become slashes, it is resolved (a relative
    // one against the working directory) and compared with the module's full path.
    if (wanted.find_first_of("/\\") != std::string::npos) {
        std::string posix = wanted;
        for (auto& c : posix)
            if (c == '\\') c = '/';
        return resolvePath(posix) == m.path;
    }
    // Example: "Win32.DLL" gives "win32"; a module at /usr/lib/libwin32.so.1 gives "libwin32",
    // whose tail after "lib" matches.
    const std::string want = stripExtension(lowerAscii(wanted));
    std::string have = stripExtension(lowerAscii(baseName(m.path)));
    if (have == want) return true;
    return have.rfind("lib", 0) == 0 && have.substr(3) == want;
}

bool findByBase(std::uintptr_t base, Module& out);

// The system's modules whose functions this library provides: their names find it.
bool namesThisLibrary(const std::string& wanted) {
    // Only a bare name with that stem, any extension and any case, qualifies; findByName then
    // returns the module holding this code.
    return wanted.find_first_of("/\\") == std::string::npos && stripExtension(lowerAscii(wanted)) == "wininet";
}

bool findByName(LPCWSTR name, Module& out) {
    const std::string wanted = win32impl::utf16ToUtf8(std::wstring_view(name, win32impl::wideLength(name)));
    if (namesThisLibrary(wanted))
        return findByBase(win32impl::moduleBaseOf(reinterpret_cast<const void*>(&findByName)), out);
    // The first match in load order wins.
    for (const Module& m : loadedModules()) {
        if (nameMatches(wanted, m)) {
            out = m;
            return true;
        }
    }
    return false;
}

bool findByBase(std::uintptr_t base, Module& out) {
    for (const Module& m : loadedModules()) {
        if (m.base == base) {
            out = m;
            return true;
        }
    }
    return false;
}

// A dlopen handle for a module already loaded (its reference count goes up by one).
void* openLoaded(const Module& m, int extraFlags = 0) {
    // The main program is opened by a null name; others use RTLD_NOLOAD, so no new library is ever
    // loaded here, and null comes back when the path is no longer loaded. The caller owns the
    // handle.
    if (m.main) return dlopen(nullptr, RTLD_LAZY);
    return dlopen(m.path.c_str(), RTLD_LAZY | RTLD_NOLOAD | extraFlags);
}

std::string toPosixPath(LPCWSTR name) {
    std::string path = win32impl::utf16ToUtf8(std::wstring_view(name, win32impl::wideLength(name)));
    for (auto& c : path)
        if (c == '\\') c = '/';
    return path;
}

HMODULE asModule(std::uintptr_t base) { return reinterpret_cast<HMODULE>(base); }

// size counts characters including the terminator. A 10-character path with size 8 copies 7
// characters plus the terminator and returns 8 with ERROR_INSUFFICIENT_BUFFER; with size 11 it
// returns 10.
DWORD copyPath(const std::string& path, LPWSTR buffer, DWORD size) {
    const std::wstring wide = win32impl::utf8ToUtf16(path);
    if (size == 0 || !buffer) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (wide.size() >= size) {  // truncated and terminated, as Windows Vista and later do
        std::copy(wide.begin(), wide.begin() + (size - 1), buffer);
        buffer[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::copy(wide.begin(), wide.end(), buffer);
    buffer[wide.size()] = 0;
    return static_cast<DWORD>(wide.size());
}

struct Mapping {
    std::uintptr_t start = 0, end = 0;
    std::string perms, path;
};

std::vector<Mapping> readMaps() {
    std::vector<Mapping> out;
    FILE* f = std::fopen("/proc/self/maps", "r");
    if (!f) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, f)) {
        unsigned long start = 0, end = 0, inode = 0;
        unsigned long long offset = 0;
        char perms[8] = {}, dev[16] = {};
        int consumed = 0;
        // %n stores the offset just past the inode and its trailing spaces, so the rest of the
        // line is the path, which is empty for anonymous mappings; lines with fewer than six
        // fields are skipped.
        if (std::sscanf(line, "%lx-%lx %7s %llx %15s %lu %n", &start, &end, perms, &offset, dev, &inode, &consumed) < 6)
            continue;
        Mapping m;
        m.start = start;
        m.end = end;
        m.perms = perms;
        std::string rest = line + consumed;
        while (!rest.empty() && (rest.back() == '\n' || rest.back() == ' ')) rest.pop_back();
        m.path = rest;
        out.push_back(std::move(m));
    }
    std::fclose(f);
    return out;
}

// The fourth character (shared or private) is ignored: "r-xp" gives PAGE_EXECUTE_READ, and write
// access without read still gives PAGE_READWRITE.
DWORD protectionOf(const std::string& perms) {
    const bool r = perms.size() > 0 && perms[0] == 'r';
    const bool w = perms.size() > 1 && perms[1] == 'w';
    const bool x = perms.size() > 2 && perms[2] == 'x';
    if (x) return w ? PAGE_EXECUTE_READWRITE : (r ? PAGE_EXECUTE_READ : PAGE_EXECUTE);
    if (w) return PAGE_READWRITE;
    if (r) return PAGE_READONLY;
    return PAGE_NOACCESS;
}

}  // namespace

namespace win32impl {

// Returns 0 for null or for an address that lies in no module dladdr knows.
std::uintptr_t moduleBaseOf(const void* address) {
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fbase) return 0;
    return reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

std::uintptr_t mainModuleBase() {
    // Computed once, on first use, from the first loaded module.
    static const std::uintptr_t base = [] {
        const auto modules = loadedModules();
        return modules.empty() ? std::uintptr_t{0} : modules.front().base;
    }();
    return base;
}

// Empty when no loaded module has that base.
std::string modulePath(std::uintptr_t base) {
    Module m;
    return findByBase(base, m) ? m.path : std::string();
}

}  // namespace win32impl

extern "C" {

BOOL WINAPI GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule) {
    // Unknown flags or PIN together with UNCHANGED_REFCOUNT are rejected, and *phModule is still
    // cleared when it can be written.
    if (!phModule || (dwFlags & ~(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT |
                                  GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) ||
        ((dwFlags & GET_MODULE_HANDLE_EX_FLAG_PIN) && (dwFlags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT))) {
        if (phModule) *phModule = nullptr;
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *phModule = nullptr;
    Module m;
    bool found = false;
    // With FROM_ADDRESS the name argument is an address inside the module; a null name means the
    // main program.
    if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
        const std::uintptr_t base = win32impl::moduleBaseOf(lpModuleName);
        found = base != 0 && findByBase(base, m);
    } else if (lpModuleName == nullptr) {
        found = findByBase(win32impl::mainModuleBase(), m);
    } else {
        found = findByName(lpModuleName, m);
    }
    if (!found) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_PIN) {
        // A pin opens with RTLD_NODELETE and keeps the handle, so the module stays loaded; if the
        // open fails the call still succeeds, unpinned.
        if (void* h = openLoaded(m, RTLD_NODELETE)) (void)h;  // pinned: never closed
    } else if (!(dwFlags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT)) {
        // The reference taken here is released by FreeLibrary; when the open fails the handle is
        // still returned, without a reference.
        if (void* h = openLoaded(m)) addReference(m.base, h);
    }
    *phModule = asModule(m.base);
    return TRUE;
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName) {
    HMODULE h = nullptr;
    // Takes no reference and returns null when the module is not found.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, lpModuleName, &h);
    return h;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
    if (!lpModuleName) return GetModuleHandleW(nullptr);
    // The narrow name is read as UTF-8.
    const std::wstring wide = win32impl::utf8ToUtf16(lpModuleName);
    return GetModuleHandleW(wide.c_str());
}

DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
    // A null handle means the main program.
    const std::uintptr_t base = hModule ? reinterpret_cast<std::uintptr_t>(hModule) : win32impl::mainModuleBase();
    Module m;
    if (!findByBase(base, m)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    return copyPath(m.path, lpFilename, nSize);
}

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    // The path goes through a 4096-character wide buffer; nSize then counts bytes of UTF-8, so a
    // path with non-ASCII characters needs more room than the W version.
    std::vector<WCHAR> wide(4096);
    const DWORD n = GetModuleFileNameW(hModule, wide.data(), static_cast<DWORD>(wide.size()));
    if (n == 0) return 0;
    const std::string narrow = win32impl::utf16ToUtf8(std::wstring_view(wide.data(), n));
    if (nSize == 0 || !lpFilename) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (narrow.size() >= nSize) {
        std::memcpy(lpFilename, narrow.data(), nSize - 1);
        lpFilename[nSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, narrow.c_str(), narrow.size() + 1);
    return static_cast<DWORD>(narrow.size());
}

SIZE_T WINAPI VirtualQuery(LPCVOID lpAddress, PMEMORY_BASIC_INFORMATION lpBuffer, SIZE_T dwLength) {
    if (!lpBuffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (dwLength < sizeof(MEMORY_BASIC_INFORMATION)) {
        SetLastError(ERROR_BAD_LENGTH);
        return 0;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(lpAddress);
    // Addresses at or above this limit are refused, and the same limit caps the size of the last
    // free region.
    if (address >= 0x800000000000ULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::uintptr_t page = static_cast<std::uintptr_t>(getpagesize());
    const std::uintptr_t pageBase = address & ~(page - 1);
    std::memset(lpBuffer, 0, sizeof *lpBuffer);
    lpBuffer->BaseAddress = reinterpret_cast<PVOID>(pageBase);
    const auto maps = readMaps();
    std::uintptr_t nextStart = 0x800000000000ULL;
    for (const Mapping& m : maps) {
        if (address >= m.start && address < m.end) {
            const std::uintptr_t moduleBase = win32impl::moduleBaseOf(lpAddress);
            lpBuffer->AllocationBase = reinterpret_cast<PVOID>(moduleBase ? moduleBase : m.start);
            lpBuffer->Protect = protectionOf(m.perms);
            lpBuffer->AllocationProtect = lpBuffer->Protect;
            // The region runs from the address's page to the end of its mapping; adjacent mappings
            // are not merged. With 4096-byte pages, 0x1234 inside 0x1000–0x5000 gives base 0x1000
            // and size 0x4000.
            lpBuffer->RegionSize = m.end - pageBase;
            lpBuffer->State = MEM_COMMIT;
            // Inside a module it is an image, in a mapping whose path starts with '/' it is
            // mapped, and in anything else (anonymous memory, heap, stack) it is private.
            if (moduleBase)
                lpBuffer->Type = MEM_IMAGE;
            else if (!m.path.empty() && m.path[0] == '/')
                lpBuffer->Type = MEM_MAPPED;
            else
                lpBuffer->Type = MEM_PRIVATE;
            return sizeof(MEMORY_BASIC_INFORMATION);
        }
        if (m.start > address && m.start < nextStart) nextStart = m.start;
    }
    lpBuffer->AllocationBase = nullptr;
    lpBuffer->State = MEM_FREE;
    lpBuffer->Protect = PAGE_NOACCESS;
    // A free region reaches to the start of the next mapping above the address, or to the limit.
    lpBuffer->RegionSize = nextStart - pageBase;
    return sizeof(MEMORY_BASIC_INFORMATION);
}

HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName) {
    if (!lpLibFileName || lpLibFileName[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string path = toPosixPath(lpLibFileName);
    // Backslashes were turned into slashes; when the base name has no dot, ".so" is added and the
    // open is retried, so "foo" becomes "foo.so", while "dir.d/foo" is still retried.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && baseName(path).find('.') == std::string::npos) {
        path += ".so";
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    link_map* map = nullptr;
    std::uintptr_t base = 0;
    // The base comes from dladdr on the link map's dynamic section; without a base the handle is
    // closed and the load fails.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map) base = win32impl::moduleBaseOf(map->l_ld);
    if (!base) {
        dlclose(handle);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Each successful call adds a reference, so each needs its own FreeLibrary.
    addReference(base, handle);
    return asModule(base);
}

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
    if (!lpLibFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::wstring wide = win32impl::utf8ToUtf16(lpLibFileName);
    return LoadLibraryW(wide.c_str());
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    if (!lpProcName || IS_INTRESOURCE(lpProcName)) {  // exports by ordinal do not exist here
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    // A null handle means the main program.
    const std::uintptr_t base = hModule ? reinterpret_cast<std::uintptr_t>(hModule) : win32impl::mainModuleBase();
    Module m;
    if (!findByBase(base, m)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* handle = openLoaded(m);
    if (!handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* symbol = dlsym(handle, lpProcName);
    // The temporary handle raised the module's count by one; closing it right after the lookup
    // returns the count to where it was.
    dlclose(handle);
    // dlsym also searches the module's dependencies; Windows looks at the module's exports only.
    if (!symbol || win32impl::moduleBaseOf(symbol) != base) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
    const auto base = reinterpret_cast<std::uintptr_t>(hLibModule);
    void* handle = nullptr;
    {
        std::lock_guard<std::mutex> lock(references().mutex);
        auto it = references().handles.find(base);
        if (it != references().handles.end() && !it->second.empty()) {
            // The most recent handle for the base is closed first, and the map entry is removed
            // once its stack is empty.
            handle = it->second.back();
            it->second.pop_back();
            if (it->second.empty()) references().handles.erase(it);
        }
    }
    if (handle) {
        dlclose(handle);
        return TRUE;
    }
    Module m;
    // A loaded module without a stored reference, such as one found by GetModuleHandleW, is
    // reported as freed without being unloaded; null or unknown handles fail with
    // ERROR_INVALID_HANDLE.
    if (base && findByBase(base, m)) return TRUE;  // a handle taken without a reference
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

}  // extern "C"
