/*
 * Answers questions about the running Windows system and about the host. The version code comes
 * from testing a fixed table, newest first, with VerifyVersionInfoW. The main thread is taken to
 * be the thread of this process with the earliest creation time in a Toolhelp thread snapshot.
 * Modifier state is read with GetAsyncKeyState. Browser availability is asked of the host's URL
 * suite, which is acquired on first use.
 */
#include "aip/os/OperatingSystem.h"

#include <sdk/ai_url.h>

#include "aip/Suite.h"

namespace zel::aip {

namespace {

// Later than any thread's creation time: now plus 31,536,000,000 units of 100 ns.
constexpr ULONGLONG kCreationBoundMargin = 31536000000ULL;

struct VersionStep {
    std::uint16_t major, minor, servicePackMajor;
    std::int32_t code;
};

// Newest first: the first version the system is at least gives the code.
constexpr VersionStep kVersionSteps[] = {
    {10, 0, 0, 100000}, {6, 3, 0, 60300}, {6, 2, 0, 60200}, {6, 1, 1, 60101},
    {6, 1, 0, 60100},   {6, 0, 2, 60002}, {6, 0, 1, 60001},
};
constexpr std::int32_t kOldestVersionCode = 60000;

ULONGLONG asUnsigned(const FILETIME& time) {
    // Joins the two 32-bit halves into one 64-bit count, so creation times compare as plain
    // integers.
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The creation time of a thread of this process, when it can be opened and read.
bool creationTimeOf(DWORD threadId, ULONGLONG& created) {
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId);
    if (thread == nullptr) return false;
    FILETIME creation{}, exit{}, kernel{}, user{};
    const bool read = GetThreadTimes(thread, &creation, &exit, &kernel, &user) != FALSE;
    // The handle is closed before the result is used, whether GetThreadTimes succeeded or not.
    CloseHandle(thread);
    if (read) created = asUnsigned(creation);
    return read;
}

// Closes the snapshot on every way out.
class SnapshotHandle {
public:
    explicit SnapshotHandle(HANDLE handle) : handle_(handle) {}
    ~SnapshotHandle() {
        if (valid()) CloseHandle(handle_);
    }
    SnapshotHandle(const SnapshotHandle&) = delete;
    SnapshotHandle& operator=(const SnapshotHandle&) = delete;
    // CreateToolhelp32Snapshot reports failure with INVALID_HANDLE_VALUE; null is also treated as
    // invalid, so the destructor closes neither.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

bool isWindowsVersionAtLeast(std::uint16_t major, std::uint16_t minor, std::uint16_t servicePackMajor) {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    info.wServicePackMajor = servicePackMajor;
    DWORDLONG mask = 0;
    // Each of the three fields gets VER_GREATER_EQUAL and is named in the type mask below, so all
    // three take part in the test.
    mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask) != FALSE;
}

std::int32_t windowsVersionCode() {
    // The first passing step wins, so the table's order decides the result. For example, Windows
    // 10 passes {10,0,0} and returns 100000 without testing the older steps.
    for (const VersionStep& step : kVersionSteps)
        if (isWindowsVersionAtLeast(step.major, step.minor, step.servicePackMajor)) return step.code;
    return kOldestVersionCode;
}

bool findMainThreadId(DWORD& threadId) {
    const SnapshotHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot.valid()) return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // Because bound starts above now, the first readable thread always becomes the candidate;
    // after that, bound tracks the earliest creation time seen.
    ULONGLONG bound = asUnsigned(now) + kCreationBoundMargin;
    bool found = false;
    DWORD candidate = 0;
    const DWORD process = GetCurrentProcessId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
        // A thread snapshot lists the threads of every process, so threads owned by other
        // processes are skipped here.
        if (entry.th32OwnerProcessID != process) continue;
        ULONGLONG created = 0;
        // A thread that has ended, or cannot be opened or read, between the snapshot and the query
        // is skipped.
        if (!creationTimeOf(entry.th32ThreadID, created)) continue;
        if (created < bound) {  // strictly earlier: of two equal times the first met stays
            bound = created;
            candidate = entry.th32ThreadID;
            found = true;
        }
    }
    // threadId is written only when a thread was found, so the caller's value is otherwise left as
    // it was.
    if (found) threadId = candidate;
    return found;
}

std::int32_t modifierKeys() {
    std::int32_t flags = 0;
    // Any nonzero state counts as held, and the flags combine by OR. For example, Ctrl and Shift
    // give 4 | 1 = 5; VK_MENU is the Alt key.
    if (GetAsyncKeyState(VK_CONTROL) != 0) flags |= kModifierControl;
    if (GetAsyncKeyState(VK_SHIFT) != 0) flags |= kModifierShift;
    if (GetAsyncKeyState(VK_MENU) != 0) flags |= kModifierAlt;
    return flags;
}

bool isBrowserAvailable() {
    // The && makes sure sAIURL is dereferenced only after Suite::ensure reports success.
    return Suite::ensure(kAIURLSuite, kAIURLSuiteVersion, &sAIURL) && sAIURL->IsBrowserAvailable() != 0;
}

}  // namespace zel::aip
