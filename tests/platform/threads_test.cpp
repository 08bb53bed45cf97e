// The thread snapshot, OpenThread, GetThreadTimes and GetProcessTimes.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <ctime>
#include <future>
#include <thread>
#include <vector>

namespace {

// Collects the thread-snapshot entries owned by the given process, in snapshot order. It uses
// EXPECT rather than ASSERT because ASSERT cannot return from a function that returns a value, so
// a failed snapshot is reported while the walk still goes on.
std::vector<THREADENTRY32> threadsOf(DWORD process) {
    std::vector<THREADENTRY32> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
    THREADENTRY32 entry{};
    // dwSize has to be set before the first call; RejectsAnEntryWithoutItsSizeAndADeadHandle shows
    // Thread32First failing with ERROR_BAD_LENGTH when it is left at zero.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == process) found.push_back(entry);
    // The walk has to end because the list ran out and not because of some other error, so the
    // last error after the final Thread32Next is checked.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(CloseHandle(snapshot));
    return found;
}

// Returns a thread's creation time as one 64-bit count of 100 ns FILETIME units. A zero exit time
// confirms the thread is still running. The ProcessTimes test also passes the process id here and
// expects the process's own creation time back.
ULONGLONG creationOf(DWORD threadId) {
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId);
    EXPECT_NE(thread, nullptr);
    FILETIME creation{}, exit{}, kernel{}, user{};
    EXPECT_TRUE(GetThreadTimes(thread, &creation, &exit, &kernel, &user));
    EXPECT_EQ(exit.dwLowDateTime | exit.dwHighDateTime, 0u);
    EXPECT_TRUE(CloseHandle(thread));
    // Joins the two 32-bit halves: the high part is shifted left by 32 and ORed with the low part,
    // so high 1 and low 5 give 4294967301.
    return (static_cast<ULONGLONG>(creation.dwHighDateTime) << 32) | creation.dwLowDateTime;
}

// The system time in the same 64-bit FILETIME units, so it compares directly with creationOf.
ULONGLONG clockNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// FILETIME ticks are 100 ns, so ten million of them make one second.
constexpr ULONGLONG kUnitsPerSecond = 10000000;

// A worker that stays alive until released.
class Worker {
public:
    // The thread publishes its id and then blocks on release_, so it stays in the snapshot until
    // the destructor runs. thread_ is declared last, so the promises and idFuture_ exist before
    // the lambda can touch them.
    Worker() : thread_([this] {
          id_.set_value(GetCurrentThreadId());
          release_.get_future().wait();
      }) {}
    // Releasing has to come before joining; joining first would wait forever on the thread that is
    // blocked on release_.
    ~Worker() {
        release_.set_value();
        thread_.join();
    }
    // Blocks until the worker has started and reported its id; the shared future lets id() be
    // called more than once.
    DWORD id() { return idFuture_.get(); }

private:
    std::promise<DWORD> id_;
    // Taken at construction because a promise hands out its future only once.
    std::shared_future<DWORD> idFuture_ = id_.get_future().share();
    std::promise<void> release_;
    std::thread thread_;
};

}  // namespace

TEST(ThreadSnapshot, ListsTheProcessThreadsWithTheFirstThreadFirst) {
    Worker worker;
    const DWORD workerId = worker.id();
    const std::vector<THREADENTRY32> threads = threadsOf(GetCurrentProcessId());
    // At least the main thread and the worker.
    ASSERT_GE(threads.size(), 2u);
    EXPECT_EQ(threads.front().th32ThreadID, GetCurrentThreadId());  // gtest runs on the main thread
    bool sawWorker = false;
    for (const THREADENTRY32& t : threads) sawWorker = sawWorker || t.th32ThreadID == workerId;
    EXPECT_TRUE(sawWorker);
}

// Two different failures are separated. The first call fails only on the zero size. After the
// snapshot is closed and the size is set, the call fails only on the closed handle. A second
// CloseHandle on it fails as well.
TEST(ThreadSnapshot, RejectsAnEntryWithoutItsSizeAndADeadHandle) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    EXPECT_FALSE(Thread32First(snapshot, &entry));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_LENGTH));
    EXPECT_TRUE(CloseHandle(snapshot));
    entry.dwSize = sizeof(entry);
    EXPECT_FALSE(Thread32First(snapshot, &entry));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(CloseHandle(snapshot));
}

// The worker is created after the main thread, so its creation time is not earlier. The one-second
// slack on the clock allows for rounding between the two readings.
TEST(ThreadTimes, CreationTimesOrderThreadsAndFollowTheClock) {
    Worker worker;
    const ULONGLONG mainCreated = creationOf(GetCurrentThreadId());
    const ULONGLONG workerCreated = creationOf(worker.id());
    EXPECT_LE(mainCreated, workerCreated);
    EXPECT_LE(workerCreated, clockNow() + kUnitsPerSecond);

    // On a manual clock far in the past the threads are as old as they are in real time.
    win32::testing::useManualClock(1'000'000'000'000'000);  // 2001-09-09
    // Both this value and the creation times below are read on the shifted clock. The checks place
    // the worker's creation between one hour before and one minute after the manual time.
    const ULONGLONG manualNow = clockNow();
    const ULONGLONG shiftedWorker = creationOf(worker.id());
    EXPECT_LE(shiftedWorker, manualNow + 60 * kUnitsPerSecond);  // within the minute the shift is rounded to
    EXPECT_GE(shiftedWorker + 3600 * kUnitsPerSecond, manualNow);
    EXPECT_LE(creationOf(GetCurrentThreadId()), shiftedWorker);
    // Switches back so that later tests see the real clock.
    win32::testing::useRealClock();
}

// OpenThread refuses thread id 0 with ERROR_INVALID_PARAMETER. GetThreadTimes given a made-up
// handle value fails with ERROR_INVALID_HANDLE.
TEST(ThreadTimes, UnknownThreadsAndHandlesFail) {
    EXPECT_EQ(OpenThread(THREAD_QUERY_INFORMATION, FALSE, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    FILETIME a{}, b{}, c{}, d{};
    EXPECT_FALSE(GetThreadTimes(reinterpret_cast<HANDLE>(0x77777770), &a, &b, &c, &d));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

namespace {

// All four process times as 64-bit FILETIME counts. Creation and exit are points in time; kernel
// and user are durations.
struct ProcessTimes {
    ULONGLONG creation, exit, kernel, user;
};

ProcessTimes processTimes() {
    FILETIME creation{}, exit{}, kernel{}, user{};
    EXPECT_TRUE(GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user));
    // Does the same high and low join as creationOf and clockNow.
    auto value = [](const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return {value(creation), value(exit), value(kernel), value(user)};
}

// Microseconds of processor time the process has used, as the C library counts it.
ULONGLONG processorMicroseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    // Converts seconds to microseconds and adds the nanoseconds truncated to microseconds. For
    // example, 1 s and 2,500,999 ns give 1,002,500.
    return static_cast<ULONGLONG>(used.tv_sec) * 1000000 + static_cast<ULONGLONG>(used.tv_nsec) / 1000;
}

}  // namespace

// An exit time of zero means the process is still running. On the manual clock the creation time
// stays equal to creationOf's answer and within the one-minute slack.
TEST(ProcessTimes, CreatedWithTheFirstThreadAndFollowingTheClock) {
    ProcessTimes times = processTimes();
    EXPECT_EQ(times.creation, creationOf(GetCurrentProcessId()));
    EXPECT_LE(times.creation, clockNow());
    EXPECT_EQ(times.exit, 0u);

    win32::testing::useManualClock(1'000'000'000'000'000);  // 2001-09-09
    times = processTimes();
    EXPECT_LE(times.creation, clockNow() + 60 * kUnitsPerSecond);
    EXPECT_EQ(times.creation, creationOf(GetCurrentProcessId()));
    // Restores the real clock for later tests.
    win32::testing::useRealClock();
}

// Kernel plus user time is counted in 100 ns units, so dividing by 10 gives microseconds. For
// example, 150000 plus 50000 units give 20000 µs. That figure must fall between the C library's
// readings taken just before and just after, give or take 1 ms.
TEST(ProcessTimes, KernelAndUserTimesAreTheProcessorTimeUsed) {
    // Work until the processor time has visibly grown, then compare with the C library's count.
    volatile ULONGLONG sink = 0;
    // Spins until at least 20 ms of processor time have been used, so the counts are well above
    // zero. The volatile sink keeps the compiler from dropping the loop.
    const ULONGLONG start = processorMicroseconds();
    while (processorMicroseconds() < start + 20000)
        for (int i = 0; i < 10000; ++i) sink = sink + static_cast<ULONGLONG>(i);
    const ULONGLONG before = processorMicroseconds();
    const ProcessTimes times = processTimes();
    const ULONGLONG after = processorMicroseconds();
    const ULONGLONG usedMicroseconds = (times.kernel + times.user) / 10;
    EXPECT_GE(usedMicroseconds + 1000, before);  // the two counts may round differently
    EXPECT_LE(usedMicroseconds, after + 1000);
}

// A made-up handle value fails with ERROR_INVALID_HANDLE. A valid handle with a null kernel-time
// pointer fails with ERROR_NOACCESS, so every output pointer is required.
TEST(ProcessTimes, OnlyTheCurrentProcessAndAllOutputs) {
    FILETIME a{}, b{}, c{}, d{};
    EXPECT_FALSE(GetProcessTimes(reinterpret_cast<HANDLE>(0x77777770), &a, &b, &c, &d));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(GetProcessTimes(GetCurrentProcess(), &a, &b, nullptr, &d));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOACCESS));
}
