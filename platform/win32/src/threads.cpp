// The thread snapshot over /proc, OpenThread, and the times of a thread and of the process.
//
// Creation times come from the kernel's start time of each thread (in clock ticks since
// boot, so threads started within one tick tie) and are moved onto the one clock of this
// stand-in by the clock's distance from real time, rounded to whole minutes: a thread
// created just now shows as created just now also on a manual clock, and the rounding
// keeps that distance identical between two calls, so ties stay ties. The process was
// created when its first thread was.
#include "internal.h"
#include "files_handles.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t kUnitsPerSecond = 10000000;         // FILETIME: 100 ns units
constexpr std::uint64_t kUnixEpochSeconds = 11644473600ULL;  // 1601-01-01 to 1970-01-01
constexpr std::int64_t kMicrosPerMinute = 60LL * 1000000;

struct ThreadId {
    DWORD thread;
    DWORD process;
};

struct Snapshot : win32impl::KernelObject {
    std::vector<ThreadId> threads;
    std::size_t next = 0;
};

struct OpenedThread : win32impl::KernelObject {
    ThreadId id{};
};

std::vector<DWORD> numericEntries(const std::string& folder) {
    std::vector<DWORD> ids;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return ids;
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const unsigned long id = std::strtoul(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && id > 0) ids.push_back(static_cast<DWORD>(id));
    }
    ::closedir(dir);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Every thread of the system, by process; a process's first thread (its id is the
// process id) comes first among its threads.
std::vector<ThreadId> systemThreads() {
    std::vector<ThreadId> threads;
    for (const DWORD process : numericEntries("/proc")) {
        std::vector<DWORD> tids = numericEntries("/proc/" + std::to_string(process) + "/task");
        std::stable_partition(tids.begin(), tids.end(), [process](DWORD tid) { return tid == process; });
        for (const DWORD tid : tids) threads.push_back({tid, process});
    }
    return threads;
}

std::optional<DWORD> owningProcess(DWORD thread) {
    std::ifstream status("/proc/" + std::to_string(thread) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Tgid:", 0) == 0) return static_cast<DWORD>(std::strtoul(line.c_str() + 5, nullptr, 10));
    }
    return std::nullopt;
}

struct ThreadTimes {
    std::uint64_t startTicks = 0;
    std::uint64_t userTicks = 0;
    std::uint64_t kernelTicks = 0;
};

// Fields 14 (user), 15 (kernel) and 22 (start) of a thread's (or the process's) stat line.
std::optional<ThreadTimes> readStatTimes(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::vector<std::string> values;  // values[0] is field 3
    std::string value;
    while (fields >> value) values.push_back(value);
    if (values.size() < 20) return std::nullopt;
    ThreadTimes times;
    times.userTicks = std::strtoull(values[11].c_str(), nullptr, 10);
    times.kernelTicks = std::strtoull(values[12].c_str(), nullptr, 10);
    times.startTicks = std::strtoull(values[19].c_str(), nullptr, 10);
    return times;
}

std::optional<std::uint64_t> bootTimeSeconds() {
    std::ifstream stat("/proc/stat");
    std::string key;
    std::uint64_t value = 0;
    while (stat >> key) {
        if (key == "btime" && stat >> value) return value;
        stat.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

std::int64_t realUnixMicros() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The one clock's distance from real time, in 100 ns units, rounded to whole minutes.
std::int64_t clockOffsetUnits() {
    const std::int64_t micros = win32impl::unixMicros() - realUnixMicros();
    const std::int64_t half = micros >= 0 ? kMicrosPerMinute / 2 : -kMicrosPerMinute / 2;
    const std::int64_t minutes = (micros + half) / kMicrosPerMinute;
    return minutes * 60 * static_cast<std::int64_t>(kUnitsPerSecond);
}

FILETIME toFileTime(std::uint64_t units) {
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(units & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(units >> 32);
    return time;
}

std::uint64_t unitsPerTick() { return kUnitsPerSecond / static_cast<std::uint64_t>(::sysconf(_SC_CLK_TCK)); }

// The creation time, on the one clock, of a thread started `startTicks` after boot.
FILETIME creationTime(std::uint64_t bootSeconds, std::uint64_t startTicks) {
    const std::uint64_t created = (bootSeconds + kUnixEpochSeconds) * kUnitsPerSecond + startTicks * unitsPerTick();
    return toFileTime(static_cast<std::uint64_t>(static_cast<std::int64_t>(created) + clockOffsetUnits()));
}

std::uint64_t unitsOf(const timeval& time) {
    return static_cast<std::uint64_t>(time.tv_sec) * kUnitsPerSecond + static_cast<std::uint64_t>(time.tv_usec) * 10;
}

bool fillEntry(Snapshot& snapshot, LPTHREADENTRY32 entry) {
    if (entry == nullptr || entry->dwSize < sizeof(THREADENTRY32)) {
        SetLastError(ERROR_BAD_LENGTH);
        return false;
    }
    if (snapshot.next >= snapshot.threads.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return false;
    }
    const ThreadId& id = snapshot.threads[snapshot.next++];
    entry->cntUsage = 0;
    entry->th32ThreadID = id.thread;
    entry->th32OwnerProcessID = id.process;
    entry->tpBasePri = 8;  // normal priority
    entry->tpDeltaPri = 0;
    entry->dwFlags = 0;
    return true;
}

BOOL walk(HANDLE hSnapshot, LPTHREADENTRY32 lpte, bool restart) {
    const auto snapshot = win32impl::objectOf<Snapshot>(hSnapshot);
    if (!snapshot) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (restart) snapshot->next = 0;
    return fillEntry(*snapshot, lpte) ? TRUE : FALSE;
}

}  // namespace

extern "C" {

HANDLE WINAPI CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID) {
    auto snapshot = std::make_shared<Snapshot>();
    if (dwFlags & TH32CS_SNAPTHREAD) snapshot->threads = systemThreads();
    return win32impl::addHandle(std::move(snapshot));
}

BOOL WINAPI Thread32First(HANDLE hSnapshot, LPTHREADENTRY32 lpte) { return walk(hSnapshot, lpte, true); }

BOOL WINAPI Thread32Next(HANDLE hSnapshot, LPTHREADENTRY32 lpte) { return walk(hSnapshot, lpte, false); }

HANDLE WINAPI OpenThread(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwThreadId) {
    const std::optional<DWORD> process = dwThreadId == 0 ? std::nullopt : owningProcess(dwThreadId);
    if (!process) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<OpenedThread>();
    thread->id = {dwThreadId, *process};
    return win32impl::addHandle(std::move(thread));
}

BOOL WINAPI GetThreadTimes(HANDLE hThread, LPFILETIME lpCreationTime, LPFILETIME lpExitTime,
                           LPFILETIME lpKernelTime, LPFILETIME lpUserTime) {
    const auto thread = win32impl::objectOf<OpenedThread>(hThread);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!lpCreationTime || !lpExitTime || !lpKernelTime || !lpUserTime) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    const ThreadId& id = thread->id;
    const std::optional<ThreadTimes> times =
        readStatTimes("/proc/" + std::to_string(id.process) + "/task/" + std::to_string(id.thread) + "/stat");
    const std::optional<std::uint64_t> boot = bootTimeSeconds();
    if (!times || !boot) {  // the thread has ended
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *lpCreationTime = creationTime(*boot, times->startTicks);
    *lpExitTime = toFileTime(0);
    *lpKernelTime = toFileTime(times->kernelTicks * unitsPerTick());
    *lpUserTime = toFileTime(times->userTicks * unitsPerTick());
    return TRUE;
}

BOOL WINAPI GetProcessTimes(HANDLE hProcess, LPFILETIME lpCreationTime, LPFILETIME lpExitTime,
                            LPFILETIME lpKernelTime, LPFILETIME lpUserTime) {
    if (hProcess != GetCurrentProcess()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!lpCreationTime || !lpExitTime || !lpKernelTime || !lpUserTime) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    const std::optional<ThreadTimes> times = readStatTimes("/proc/self/stat");
    const std::optional<std::uint64_t> boot = bootTimeSeconds();
    rusage usage{};
    if (!times || !boot || ::getrusage(RUSAGE_SELF, &usage) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    *lpCreationTime = creationTime(*boot, times->startTicks);
    *lpExitTime = toFileTime(0);
    // The processor times of all threads, finer than the stat line's clock ticks.
    *lpKernelTime = toFileTime(unitsOf(usage.ru_stime));
    *lpUserTime = toFileTime(unitsOf(usage.ru_utime));
    return TRUE;
}

}  // extern "C"
