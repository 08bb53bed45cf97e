// GET through the WinINet stand-in: the body over HTTP and HTTPS, what goes to the
// server, the handle table, cancelling by closing, the time-out on the one clock and the
// cap on a body's length.
#include <win32/testing.h>

#include "wininet_session.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;
using aihost::http::Reply;

namespace {

using WinInetGet = WinInetSession;

// Takes the request and answers nothing, so the client waits until it is cancelled or times out.
Reply silence(const ReceivedRequest&) { return Reply{"", Reply::Then::Silence}; }

}  // namespace

TEST_F(WinInetGet, ReadsTheWholeBodyOverHttpAndHttpsWhateverTheStatus) {
    // 200003 bytes, so the body comes in more than one read.
    const std::string body = std::string(200000, 'x') + "end";  // several reads
    const aihost::tls::Identity identity = authority.issue(localNames);
    LocalHttpServer plain([&](const ReceivedRequest&) { return answer(404, body); });
    LocalHttpServer secure([&](const ReceivedRequest&) { return answer(200, body); }, &identity);
    // A 404 over HTTP gives its body with no error, just as a 200 over HTTPS does: the status
    // alone doesn't fail a fetch.
    for (const std::string& url : {plain.url("/missing"), secure.url("/found")}) {
        SCOPED_TRACE(url);
        const Fetched fetched = fetch(url);
        EXPECT_EQ(fetched.error, 0u);
        EXPECT_EQ(fetched.body, body);
    }
}

TEST_F(WinInetGet, SendsTheSessionsAgentAndTheNoCacheLineAndNoHeadersOfCurlsOwn) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    ASSERT_EQ(fetch(server.url("/path?q=1")).body, "ok");
    // at(0) throws if no request arrived, so the checks below never read an empty list.
    const ReceivedRequest request = server.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/path?q=1");
    EXPECT_EQ(request.header("User-Agent"), "Test Agent/1.0");
    EXPECT_EQ(request.header("Pragma"), "no-cache");
    // An empty value means no Accept header was sent.
    EXPECT_EQ(request.header("Accept"), "");
}

TEST_F(WinInetGet, HandlesAreCountedAndAClosedOrWrongHandleIsRefused) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    const int before = wininet::testing::openHandleCount();
    const HINTERNET file = InternetOpenUrlW(session, wide(server.url()).c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(file, nullptr);
    // Opening a URL adds exactly one handle to the table.
    EXPECT_EQ(wininet::testing::openHandleCount(), before + 1);
    // A URL handle where a session is expected is refused for its type, not as invalid.
    EXPECT_EQ(InternetOpenUrlW(file, wide(server.url()).c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_INCORRECT_HANDLE_TYPE));

    EXPECT_TRUE(InternetCloseHandle(file));
    EXPECT_EQ(wininet::testing::openHandleCount(), before);
    char byte = 0;
    DWORD read = 0;
    // After closing, the handle is unknown: reading and closing again both fail with
    // ERROR_INVALID_HANDLE.
    EXPECT_FALSE(InternetReadFile(file, &byte, 1, &read));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(InternetCloseHandle(file));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(WinInetGet, ClosingTheSessionCancelsARequestWaitingForItsAnswer) {
    LocalHttpServer server(silence);
    const Fetched fetched = fetchWhile(server.url(), [&] {
        // Waits until the server has the request, so the close hits a request waiting for its
        // answer rather than one not yet sent.
        EXPECT_TRUE(server.waitForRequests(1));
        EXPECT_TRUE(InternetCloseHandle(session));
        // Cleared so the closed handle isn't used again.
        session = nullptr;
    });
    EXPECT_EQ(fetched.error, static_cast<DWORD>(ERROR_INTERNET_OPERATION_CANCELLED));
}

TEST_F(WinInetGet, AServerSilentForThirtySecondsOfTheClockTimesOut) {
    // Time now moves only when advanceClock is called, so the time-out needs no real waiting.
    win32::testing::useManualClock(1'700'000'000'000'000);
    LocalHttpServer server(silence);
    const Fetched fetched = fetchWhile(server.url(), [&] {
        EXPECT_TRUE(server.waitForRequests(1));
        // Thirty seconds of silence on that clock end the request with ERROR_INTERNET_TIMEOUT.
        win32::testing::advanceClock(30000);
    });
    EXPECT_EQ(fetched.error, static_cast<DWORD>(ERROR_INTERNET_TIMEOUT));
    // Back to the real clock.
    win32::testing::useRealClock();
}

TEST_F(WinInetGet, ABodyLongerThanTheCapFailsToReadInsteadOfGrowing) {
    const std::size_t cap = wininet::testing::kMaxResponseBodyBytes;
    struct Case {
        std::size_t length;
        DWORD error;
    };
    // A body of exactly the cap is read in full; one byte more fails with ERROR_NOT_ENOUGH_MEMORY.
    for (const Case& c : {Case{cap, 0}, Case{cap + 1, ERROR_NOT_ENOUGH_MEMORY}}) {
        SCOPED_TRACE(c.length);
        LocalHttpServer server([&](const ReceivedRequest&) { return answer(200, std::string(c.length, 'b')); });
        const Fetched fetched = fetch(server.url());
        EXPECT_EQ(fetched.error, c.error);
        // Either way, no more than the cap is kept.
        EXPECT_LE(fetched.body.size(), cap);
    }
}
