// Last error per thread, thread and process ids, debug output capture.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

// The main thread's value 1234 must not reach a new thread. The worker starts at 0, and its own
// value 5 stays in the worker. After the join the main thread still reads 1234.
TEST(LastError, IsPerThread) {
    SetLastError(1234);
    DWORD seenInWorker = 99;
    DWORD workerAfterSet = 0;
    std::thread worker([&] {
        seenInWorker = GetLastError();
        SetLastError(5);
        workerAfterSet = GetLastError();
    });
    worker.join();
    EXPECT_EQ(seenInWorker, 0u);
    EXPECT_EQ(workerAfterSet, 5u);
    EXPECT_EQ(GetLastError(), 1234u);
}

TEST(Threads, IdsDifferPerThreadAndProcessIdIsPid) {
    const DWORD main = GetCurrentThreadId();
    EXPECT_NE(main, 0u);
    // A second call on the same thread must return the same id.
    EXPECT_EQ(GetCurrentThreadId(), main);
    DWORD other = 0;
    std::thread worker([&] { other = GetCurrentThreadId(); });
    worker.join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, main);
    // The process id is compared with the host's getpid, so both calls must report the same
    // process.
    EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
}

TEST(DebugOutput, IsCapturedInOrderAsUtf8) {
    win32::testing::clearDebugOutput();
    OutputDebugStringA("one ");
    OutputDebugStringW(L"two \x00E9 ");
    // The two UTF-16 units form one surrogate pair and must come out as a single four-byte UTF-8
    // sequence. The é from the wide call becomes two bytes.
    const WCHAR pair[] = {0xD83D, 0xDE00, L'\n', 0};
    OutputDebugStringW(pair);
    // Null strings are accepted and add nothing to the capture.
    OutputDebugStringA(nullptr);
    OutputDebugStringW(nullptr);
    EXPECT_EQ(win32::testing::debugOutput(), "one two \xC3\xA9 \xF0\x9F\x98\x80\n");
    win32::testing::clearDebugOutput();
    EXPECT_EQ(win32::testing::debugOutput(), "");
}

TEST(DebugOutput, CapturesFromWorkerThreads) {
    win32::testing::clearDebugOutput();
    std::thread worker([] { OutputDebugStringA("from worker"); });
    worker.join();
    EXPECT_EQ(win32::testing::debugOutput(), "from worker");
}

TEST(DebugOutput, GoesToStderrWhenAsked) {
    win32::testing::clearDebugOutput();
    // While the variable is set, each write is also copied to stderr.
    setenv("ZEL_DEBUG_OUTPUT", "1", 1);
    testing::internal::CaptureStderr();
    OutputDebugStringA("visible\n");
    const std::string err = testing::internal::GetCapturedStderr();
    // The variable is removed before the second write, so "quiet" reaches only the capture and not
    // stderr.
    unsetenv("ZEL_DEBUG_OUTPUT");
    EXPECT_EQ(err, "visible\n");
    testing::internal::CaptureStderr();
    OutputDebugStringA("quiet\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The capture keeps both lines whatever the stderr setting was.
    EXPECT_EQ(win32::testing::debugOutput(), "visible\nquiet\n");
}
