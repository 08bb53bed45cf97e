// A GET callback that throws: the exception stops at the completion and is written to the
// debug output, the request finishes as if the callback had returned (no error callback
// follows, a worker learns of the delivery and ends), and the host application context
// the callback ran in is popped.
#include <stdexcept>

#include "get_request_fixture.h"

using testhttp::answer;
using testhttp::LocalHttpServer;
using testhttp::ReceivedRequest;

namespace {

using GetCompletion = GetRequestTest;

}  // namespace

TEST_F(GetCompletion, AnExceptionFromTheResponseCallbackEndsAtTheCompletion) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        win32::testing::clearDebugOutput();
        reports.clear();
        make(server.url("/latest"), async);
        duringCallback = [] { throw std::runtime_error("client failure"); };
        request->run();
        if (async) {
            ASSERT_NO_FATAL_FAILURE(deliver());
        }

        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].isResponse);
        EXPECT_EQ(reports[0].openContexts, 1u);
        EXPECT_EQ(win32::testing::debugOutput(), "Uncaught exception in HTTP completion: client failure\n");
        EXPECT_EQ(host.ledger().count("app context"), 0);
        finishWorkers();
        EXPECT_FALSE(request->isRunning());
    }
}
