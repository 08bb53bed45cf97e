// The one internet handle all GET requests share: it opens with the first live request,
// closes with the last, and carries the agent of the Windows version it was opened on.
#include <win32/testing_system.h>

#include "http_request_fixture.h"
#include "zel_plat/Sources/http/InternetGET.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;

namespace {

using SharedHandle = GetRequestTest;

}  // namespace

TEST_F(SharedHandle, ClosesWithTheLastRequestAndReopensForTheNext) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);
    {
        const zel::plat::InternetGET other(server.url(), nullptr, nullptr, false);
        EXPECT_EQ(wininet::testing::openHandleCount(), 1);
        make(server.url(), false);
        EXPECT_EQ(wininet::testing::openHandleCount(), 1);
        request.reset();
        EXPECT_EQ(wininet::testing::openHandleCount(), 1);
    }
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);

    make(server.url(), false);
    EXPECT_EQ(wininet::testing::openHandleCount(), 1);
    request->run();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isResponse);
}

TEST_F(SharedHandle, TheAgentNamesTheWindowsVersionTheHandleWasOpenedOn) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    struct Case {
        DWORD major, minor;
        WORD servicePack;
        std::string agent;
    };
    const Case cases[] = {
        {10, 0, 0, "ZIRuvivazar GET/WinINet Windows/10.0.0 (x64)"},
        {6, 1, 1, "ZIRuvivazar GET/WinINet Windows/6.1.1 (x64)"},
        {5, 1, 0, "ZIRuvivazar GET/WinINet Windows/6.0.0 (x64)"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].agent);
        win32::testing::setWindowsVersion(cases[i].major, cases[i].minor, cases[i].servicePack);
        make(server.url(), false);  // the previous request went: a new handle opens
        request->run();
        request.reset();
        EXPECT_EQ(wininet::testing::openHandleCount(), 0);
        ASSERT_TRUE(server.waitForRequests(i + 1));
        EXPECT_EQ(server.requests()[i].header("User-Agent"), cases[i].agent);
    }
}
