// A synchronous GET request run on the main thread: its callback runs before run
// returns, inside a host application context, and the request is reset afterwards.
#include "http_request_fixture.h"
#include "zel_plat/Sources/http/InternetGET.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;
using aihost::http::Reply;

namespace {

using SyncGet = GetRequestTest;

}  // namespace

// Run blocks until the whole body is read and the callback has run; afterwards the request is
// reset, so it is not running, holds no response and leaves no application context outstanding.
TEST_F(SyncGet, TheResponseArrivesBeforeRunReturnsAndTheRequestIsThenReset) {
    const std::string body(10000, 'b');  // several 4096-byte pieces
    LocalHttpServer server([&](const ReceivedRequest&) { return answer(200, body); });
    make(server.url("/latest"), false);
    EXPECT_FALSE(request->isAsync());
    request->run();

    ASSERT_EQ(reports.size(), 1u);
    const Report& report = reports[0];
    EXPECT_TRUE(report.isResponse);
    EXPECT_EQ(report.body, body);
    // A response carries zero in both error fields.
    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.rawError, 0);
    EXPECT_TRUE(report.running);
    EXPECT_TRUE(report.onMainThread);
    EXPECT_EQ(report.openContexts, 1u);
    EXPECT_FALSE(request->isRunning());
    // The body went to the callback and the request's stored copy is empty again.
    EXPECT_EQ(request->response(), "");
    EXPECT_EQ(host.ledger().outstanding("app context").size(), 0u);
}

// The status code does not choose the callback: a 404 still goes to the response callback with its
// body.
TEST_F(SyncGet, AnErrorPageIsAResponseWithItsBody) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(404, "no such page"); });
    make(server.url("/missing"), false);
    request->run();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isResponse);
    EXPECT_EQ(reports[0].body, "no such page");
}

TEST_F(SyncGet, RunWhileRunningDoesNothingAndTheRequestRunsAgainAfterwards) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    make(server.url(), false);
    // The inner run is called while the outer one is still in its callback; it sends nothing, so
    // the server sees one request.
    duringCallback = [&] { request->run(); };
    request->run();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(server.requests().size(), 1u);

    // Once the first run has ended, the same object runs and reports again.
    request->run();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(SyncGet, WithoutAnInternetHandleTheErrorIsMinusOneAndTheNextRequestOpensOne) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    // Opening the shared handle fails, so the request reports -1 as both raw error and code, with
    // the client's own message.
    wininet::testing::refuseInternetOpen(true);
    make(server.url(), false);
    request->run();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isResponse);
    EXPECT_EQ(reports[0].rawError, -1);
    EXPECT_EQ(reports[0].code, -1);
    EXPECT_EQ(reports[0].message, "Could not open WinINet internet connection");

    wininet::testing::refuseInternetOpen(false);
    // The failed request stays alive while the next one is made, and that next one still opens the
    // handle and gets a response.
    const std::unique_ptr<zel::core::InternetGET> first = std::move(request);
    make(server.url(), false);
    request->run();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].isResponse);
}

TEST_F(SyncGet, WithNeitherCallbackTheUrlIsOpenedAndNothingIsReported) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    // With both callbacks null the URL is still fetched, and the request ends not running.
    zel::plat::InternetGET bare(server.url(), nullptr, nullptr, false);
    bare.run();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(bare.isRunning());
}

TEST_F(SyncGet, ABodyCutShortIsAnErrorNotAResponse) {
    LocalHttpServer server([](const ReceivedRequest&) {
        // The header promises 100 bytes but only seven arrive before the connection closes:
        // WinINet's aborted-connection error, code 100 and no partial body.
        return Reply{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial", Reply::Then::Close};
    });
    make(server.url(), false);
    request->run();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isResponse);
    EXPECT_EQ(reports[0].rawError, ERROR_INTERNET_CONNECTION_ABORTED);
    EXPECT_EQ(reports[0].code, 100);
    EXPECT_EQ(reports[0].body, "");
}

TEST_F(SyncGet, ARequestItsOwnCallbackDestroysEndsCleanly) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    make(server.url(), false);
    duringCallback = [&] { request.reset(); };
    // The raw pointer keeps the call going after the callback has reset the unique_ptr that owned
    // the request.
    zel::core::InternetGET* running = request.get();
    running->run();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);  // the last request took the shared handle with it
}
