// VerifyVersionInfoW against the version this stand-in reports (10.0 unless a test
// configures another).
#include "internal.h"

#include <win32/testing_system.h>

#include <mutex>

namespace {

// The version reported until setWindowsVersion changes it: 10.0 with no service pack.
struct Version {
    DWORD major = 10;
    DWORD minor = 0;
    WORD servicePackMajor = 0;
    WORD servicePackMinor = 0;
};

// Guards configured, which setWindowsVersion writes and current() copies out under the lock.
std::mutex versionMutex;
Version configured;

Version current() {
    std::lock_guard<std::mutex> lock(versionMutex);
    return configured;
}

// The fields the test supports, most significant first: together they form one
// version number, so 10.0 is at least 6.3.
struct Field {
    DWORD typeBit;
    DWORD (*system)(const Version&);
    DWORD (*requested)(const OSVERSIONINFOEXW&);
};

// The order matters: VerifyVersionInfoW walks these entries from first to last and stops at the
// first one that differs.
constexpr Field kFields[] = {
    {VER_MAJORVERSION, [](const Version& v) { return v.major; },
     [](const OSVERSIONINFOEXW& r) { return r.dwMajorVersion; }},
    {VER_MINORVERSION, [](const Version& v) { return v.minor; },
     [](const OSVERSIONINFOEXW& r) { return r.dwMinorVersion; }},
    {VER_SERVICEPACKMAJOR, [](const Version& v) { return DWORD{v.servicePackMajor}; },
     [](const OSVERSIONINFOEXW& r) { return DWORD{r.wServicePackMajor}; }},
    {VER_SERVICEPACKMINOR, [](const Version& v) { return DWORD{v.servicePackMinor}; },
     [](const OSVERSIONINFOEXW& r) { return DWORD{r.wServicePackMinor}; }},
};
constexpr DWORD kSupportedTypes = VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR | VER_SERVICEPACKMINOR;

// Index of the single set bit in a type constant; it gives the position of that type's condition
// slot.
int bitIndex(DWORD bit) {
    int index = 0;
    while ((bit >> index) != 1) ++index;
    return index;
}

BYTE conditionFor(DWORDLONG mask, DWORD typeBit) {
    // Each type has a 3-bit condition slot at 3 times its bit index, the layout
    // VerSetConditionMask writes.
    return static_cast<BYTE>((mask >> (3 * bitIndex(typeBit))) & 7);
}

bool holds(BYTE condition, DWORD system, DWORD requested) {
    switch (condition) {
        case VER_EQUAL: return system == requested;
        case VER_GREATER: return system > requested;
        case VER_GREATER_EQUAL: return system >= requested;
        case VER_LESS: return system < requested;
        case VER_LESS_EQUAL: return system <= requested;
        // A condition code outside the five comparisons never holds.
        default: return false;
    }
}

}  // namespace

namespace win32::testing {

void setWindowsVersion(std::uint32_t major, std::uint32_t minor, std::uint16_t servicePackMajor,
                       std::uint16_t servicePackMinor) {
    std::lock_guard<std::mutex> lock(versionMutex);
    configured = {major, minor, servicePackMajor, servicePackMinor};
}

}  // namespace win32::testing

extern "C" {

ULONGLONG WINAPI VerSetConditionMask(ULONGLONG ConditionMask, DWORD TypeMask, BYTE Condition) {
    // A condition outside VER_EQUAL through VER_LESS_EQUAL leaves the mask unchanged.
    if (Condition == 0 || Condition > VER_LESS_EQUAL) return ConditionMask;
    // Every type bit among the low eight gets the condition in its slot, replacing any earlier
    // one, so the last call for a type wins.
    for (int index = 0; index < 8; ++index) {
        if (TypeMask & (1u << index)) {
            ConditionMask &= ~(7ULL << (3 * index));
            ConditionMask |= static_cast<ULONGLONG>(Condition) << (3 * index);
        }
    }
    return ConditionMask;
}

BOOL WINAPI VerifyVersionInfoW(LPOSVERSIONINFOEXW lpVersionInformation, DWORD dwTypeMask,
                               DWORDLONG dwlConditionMask) {
    // Type bits other than the four compared fields are rejected, as is an empty type mask.
    if (lpVersionInformation == nullptr || dwTypeMask == 0 || (dwTypeMask & ~kSupportedTypes) != 0) {
        SetLastError(ERROR_BAD_ARGUMENTS);
        return FALSE;
    }
    const Version system = current();
    bool result = true;
    for (const Field& field : kFields) {
        if ((dwTypeMask & field.typeBit) == 0) continue;
        const BYTE condition = conditionFor(dwlConditionMask, field.typeBit);
        // A requested field with no valid condition in the mask fails the whole check.
        if (condition == 0 || condition > VER_LESS_EQUAL) {
            SetLastError(ERROR_BAD_ARGUMENTS);
            return FALSE;
        }
        const DWORD have = field.system(system);
        const DWORD want = field.requested(*lpVersionInformation);
        // The fields compare as one number. At 10.0, requiring major >= 6 and minor >= 3 stops at
        // the major (10 > 6) and succeeds. Requiring major == 10 and minor >= 1 goes on to the
        // minor, and 0 >= 1 fails.
        result = holds(condition, have, want);
        if (have != want) break;  // a more significant field decides
    }
    if (!result) {
        // A comparison that fails reports ERROR_OLD_WIN_VERSION, whichever condition was asked
        // for.
        SetLastError(ERROR_OLD_WIN_VERSION);
        return FALSE;
    }
    return TRUE;
}

}  // extern "C"
