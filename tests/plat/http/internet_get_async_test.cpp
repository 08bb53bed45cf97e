// An asynchronous GET request: the worker's report reaches the client on the main thread,
// every failure class arrives through the error callback, and neither shutdown nor the
// request's destruction lets a worker deliver or outlive what it uses.
#include "http_request_fixture.h"
#include "zel_plat/Sources/http/InternetGET.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;
using aihost::http::Reply;

namespace {

using AsyncGet = GetRequestTest;

// The server records the request but never answers, so the worker stays blocked until the client's
// timeout or the closing of its handle ends the transfer.
Reply silence(const ReceivedRequest&) { return Reply{"", Reply::Then::Silence}; }

}  // namespace

TEST_F(AsyncGet, TheWorkersResponseReachesTheCallbackOnTheMainThreadInsideAnApplicationContext) {
    const aihost::tls::Identity identity = authority.issue("DNS:localhost,IP:127.0.0.1");
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "secure hello"); }, &identity);
    make(server.url("/latest"), true);
    EXPECT_TRUE(request->isAsync());
    request->run();
    EXPECT_TRUE(reports.empty());  // run returned at once

    // The worker's report becomes a callback only once deliver lets the main thread take the
    // hand-off; before that the reports stay empty.
    ASSERT_NO_FATAL_FAILURE(deliver());
    ASSERT_EQ(reports.size(), 1u);
    const Report& report = reports[0];
    EXPECT_TRUE(report.isResponse);
    EXPECT_EQ(report.body, "secure hello");
    EXPECT_TRUE(report.onMainThread);
    // Exactly one application context is open around the callback, and the request still counts as
    // running while it is called.
    EXPECT_EQ(report.openContexts, 1u);
    EXPECT_TRUE(report.running);

    // Running clears only after the worker has ended, which is why the callback still saw it set.
    finishWorkers();
    EXPECT_FALSE(request->isRunning());
}

TEST_F(AsyncGet, EachFailureArrivesThroughTheErrorCallbackWithItsClass) {
    const aihost::tls::Identity ownSigned = aihost::tls::selfSigned("DNS:localhost,IP:127.0.0.1");
    LocalHttpServer selfSignedServer([](const ReceivedRequest&) { return answer(200, "ok"); }, &ownSigned);
    // This name's lookups fail inside the WinINet test layer, so the case does not depend on real
    // DNS.
    wininet::testing::failNameLookups("updates.example");
    struct Case {
        std::string url;
        std::int32_t rawError, code;
        std::string message;  // WinINet's text, from its module
    };
    // One case per failure class: a refused port, an unresolved name, a certificate outside the
    // fixture's authority and a URL with no host; code is the client's own class beside WinINet's
    // raw error.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(aihost::http::refusedPort()) + "/", ERROR_INTERNET_CANNOT_CONNECT, 90,
         "A connection with the server could not be established\r\n"},
        {"http://updates.example/version", ERROR_INTERNET_NAME_NOT_RESOLVED, 70,
         "The server name or address could not be resolved\r\n"},
        {selfSignedServer.url(), ERROR_INTERNET_INVALID_CA, 180,
         "The certificate authority is invalid or incorrect\r\n"},
        {"http://", ERROR_INTERNET_INVALID_URL, 30, "The URL is invalid\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        reports.clear();
        make(c.url, true);
        request->run();
        ASSERT_NO_FATAL_FAILURE(deliver());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(reports[0].isResponse);
        EXPECT_EQ(reports[0].rawError, c.rawError);
        EXPECT_EQ(reports[0].code, c.code);
        EXPECT_EQ(reports[0].message, c.message);
        // Each case's worker ends before the next case starts, so no earlier report can land in a
        // later case.
        finishWorkers();
    }
}

TEST_F(AsyncGet, AServerSilentForThirtySecondsTimesOut) {
    LocalHttpServer server(silence);
    make(server.url(), true);
    request->run();
    // The clock moves only once the request has reached the server, so the 30000 ms of silence are
    // counted while the worker waits for an answer.
    ASSERT_TRUE(server.waitForRequests(1));
    host.advanceTime(30000);
    ASSERT_NO_FATAL_FAILURE(deliver());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rawError, ERROR_INTERNET_TIMEOUT);
    EXPECT_EQ(reports[0].code, 50);
}

TEST_F(AsyncGet, AWorkerThatFinishesAfterShutdownBeganDeliversNothing) {
    // The gate holds the server's answer until shutdown has been marked, so the worker's response
    // arrives after shutdown began.
    Gate gate;
    LocalHttpServer server([&](const ReceivedRequest&) {
        gate.wait();
        return answer(200, "too late");
    });
    make(server.url(), true);
    request->run();
    ASSERT_TRUE(server.waitForRequests(1));
    zel::plat::InternetGET::markShutdown();
    gate.open();
    EXPECT_TRUE(zel::plat::stopHttpWorkers());  // it dropped its report and ended
    host.advanceTime(100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AsyncGet, AWorkerWaitingForDeliveryCancelsItAtShutdown) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    make(server.url(), true);
    request->run();
    // The worker already has its response and sleeps in the hand-off wait, so shutdown is marked
    // while it waits for delivery.
    ASSERT_TRUE(win32::testing::waitForSleepers(1));
    zel::plat::InternetGET::markShutdown();
    win32::testing::advanceClock(zel::plat::kHandOffWaitStepMilliseconds);  // its next step, without the loop
    EXPECT_TRUE(zel::plat::stopHttpWorkers());
    host.advanceTime(100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AsyncGet, ARequestDestroyedWhileItsWorkerWaitsForTheServerDeliversNothing) {
    LocalHttpServer server(silence);
    make(server.url(), true);
    request->run();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(zel::plat::stopHttpWorkers(std::chrono::milliseconds(0)));  // still running
    request.reset();  // the last request closes the shared handle, which cancels the worker's transfer
    EXPECT_TRUE(zel::plat::stopHttpWorkers());
    host.advanceTime(100);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);
}

TEST_F(AsyncGet, ARequestItsOwnCallbackDestroysLetsItsWorkerEndCleanly) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    make(server.url(), true);
    // The callback destroys the request it belongs to; deliver must still return and the worker
    // must still end.
    duringCallback = [&] { request.reset(); };
    request->run();
    ASSERT_NO_FATAL_FAILURE(deliver());
    EXPECT_EQ(reports.size(), 1u);
    finishWorkers();
}
