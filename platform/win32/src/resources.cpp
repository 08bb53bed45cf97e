// Module resources: tables registered by each module at load (see win32/resources.h),
// found with FindResourceW/FindResourceExW and read with LoadResource/LockResource/SizeofResource.
#include "internal.h"
#include "internal_modules.h"

#include <win32/resources.h>

#include <deque>
#include <mutex>
#include <unordered_set>

namespace {

// One registered table entry with the base of the module that registered it. Unregistering clears
// `live` but keeps the record, so any HRSRC that points at it stays a readable address.
struct Record {
    std::uintptr_t module = 0;
    ZelResource resource{};
    bool live = true;
};

struct Registry {
    std::mutex mutex;
    std::deque<Record> records;  // never shrinks: an HRSRC is the address of a record
    // Holds the address of every record ever made. validRecord checks a handle here before reading
    // through it, and `live` then rejects the records of unregistered modules.
    std::unordered_set<const Record*> known;
};

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// Pairs a type name with its numeric id for numericType.
struct NamedType {
    const char* name;
    unsigned id;
};

// Numeric resource types a manifest may name (with or without "RT_").
const NamedType kTypes[] = {{"CURSOR", 1},        {"BITMAP", 2},       {"ICON", 3},         {"MENU", 4},
                            {"DIALOG", 5},        {"STRING", 6},       {"FONTDIR", 7},      {"FONT", 8},
                            {"ACCELERATOR", 9},   {"RCDATA", 10},      {"MESSAGETABLE", 11}, {"GROUP_CURSOR", 12},
                            {"GROUP_ICON", 14},   {"VERSION", 16},     {"DLGINCLUDE", 17},  {"PLUGPLAY", 19},
                            {"VXD", 20},          {"ANICURSOR", 21},   {"ANIICON", 22},     {"HTML", 23},
                            {"MANIFEST", 24}};

bool parseNumber(std::string_view s, unsigned& out) {
    // At most five digits keeps v from overflowing before the range check. "0" and "70000" are
    // both rejected.
    if (s.empty() || s.size() > 5) return false;
    unsigned v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v == 0 || v > 0xFFFF) return false;
    out = v;
    return true;
}

// The numeric id of a table type ("10", "#10", "RT_RCDATA", "RCDATA"), if it has one.
bool numericType(const char* type, unsigned& out) {
    if (!type) return false;
    std::string_view s(type);
    // "10" and "#10" parse alike. Otherwise "RT_RCDATA" loses its prefix and "RCDATA" is looked up
    // in kTypes, giving 10.
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    if (parseNumber(s, out)) return true;
    if (s.rfind("RT_", 0) == 0) s.remove_prefix(3);
    for (const auto& t : kTypes) {
        if (s == t.name) {
            out = t.id;
            return true;
        }
    }
    return false;
}

// A query string "#123" stands for the number 123.
bool queryNumber(LPCWSTR query, unsigned& out) {
    // Integer ids passed as pointer values (MAKEINTRESOURCE) are taken as they are.
    if (IS_INTRESOURCE(query)) {
        out = static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(query));
        return true;
    }
    // A query without '#' is compared as text by the caller. So is one like "#1a", whose digits
    // fail.
    if (query[0] != L'#') return false;
    std::string digits;
    for (const WCHAR* p = query + 1; *p; ++p) {
        if (*p < L'0' || *p > L'9') return false;
        digits.push_back(static_cast<char>(*p));
    }
    return parseNumber(digits, out);
}

bool textMatches(const char* text, LPCWSTR query) {
    if (!text) return false;
    // The UTF-8 table text is converted to UTF-16 and compared with ASCII-only case folding.
    return win32impl::equalsNoCase(win32impl::utf8ToUtf16(text), std::wstring_view(query, win32impl::wideLength(query)));
}

bool typeMatches(const ZelResource& r, LPCWSTR type) {
    unsigned want = 0;
    // A numeric query matches only entries whose type string resolves to that same number. A text
    // query compares the type string itself.
    if (queryNumber(type, want)) {
        unsigned have = 0;
        return numericType(r.type, have) && have == want;
    }
    return textMatches(r.type, type);
}

bool nameMatches(const ZelResource& r, LPCWSTR name) {
    unsigned want = 0;
    // A numeric name matches only entries that have no name string, by their id. A text name needs
    // an entry with a name string.
    if (queryNumber(name, want)) return r.name == nullptr && r.id == want;
    return r.name != nullptr && textMatches(r.name, name);
}

std::uintptr_t moduleOf(HMODULE h) {
    // A null module means the main module.
    return h ? reinterpret_cast<std::uintptr_t>(h) : win32impl::mainModuleBase();
}

const Record* validRecord(HRSRC h) {
    const auto* r = reinterpret_cast<const Record*>(h);
    // Must run with the registry mutex held, because it reads `known`.
    if (!r || !registry().known.count(r) || !r->live) return nullptr;
    return r;
}

}  // namespace

extern "C" {

void ZelRegisterModuleResources(const void* addressInModule, const ZelResource* table, std::size_t count) {
    const std::uintptr_t module = win32impl::moduleBaseOf(addressInModule);
    // An unknown address, or a null table with a nonzero count, registers nothing, and the caller
    // is not told.
    if (!module || (!table && count)) return;
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    for (std::size_t i = 0; i < count; ++i) {
        reg.records.push_back(Record{module, table[i], true});
        // push_back on a deque keeps the addresses of earlier elements stable, so HRSRC values
        // handed out before stay valid.
        reg.known.insert(&reg.records.back());
    }
}

void ZelUnregisterModuleResources(const void* addressInModule) {
    const std::uintptr_t module = win32impl::moduleBaseOf(addressInModule);
    if (!module) return;
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    for (Record& r : reg.records)
        if (r.module == module) r.live = false;
}

HRSRC WINAPI FindResourceExW(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, WORD wLanguage) {
    if (!lpType || !lpName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::uintptr_t module = moduleOf(hModule);
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    // These pick the error on a miss. Nothing live in the module gives
    // ERROR_RESOURCE_DATA_NOT_FOUND, entries but none of the type give
    // ERROR_RESOURCE_TYPE_NOT_FOUND, and otherwise the result is ERROR_RESOURCE_NAME_NOT_FOUND.
    // The first match in registration order wins.
    bool anyInModule = false, anyOfType = false;
    for (const Record& r : reg.records) {
        if (!r.live || r.module != module) continue;
        anyInModule = true;
        if (!typeMatches(r.resource, lpType)) continue;
        anyOfType = true;
        if (nameMatches(r.resource, lpName)) return reinterpret_cast<HRSRC>(const_cast<Record*>(&r));
    }
    SetLastError(!anyInModule ? ERROR_RESOURCE_DATA_NOT_FOUND
                              : (!anyOfType ? ERROR_RESOURCE_TYPE_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND));
    return nullptr;
}

HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType) {
    // FindResourceW takes the name before the type, so the two are swapped here.
    return FindResourceExW(hModule, lpType, lpName, 0);
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    const Record* r = validRecord(hResInfo);
    if (!r) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The handle is the table's own data pointer, which LockResource returns unchanged.
    return const_cast<unsigned char*>(r->resource.data);
}

LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    const Record* r = validRecord(hResInfo);
    if (!r) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(r->resource.size);
}

BOOL WINAPI FreeResource(HGLOBAL hResData) { return FALSE; }  // obsolete on Win32: nothing to free

}  // extern "C"
