// A GET callback that throws. A synchronous request reports it as its error, as any failure
// inside the request; an asynchronous one was delivered by the host's loop, where the
// exception stops and is written to the debug output, and the worker still learns of the
// delivery and ends. Either way the host application context the callback ran in is popped.
#include <stdexcept>

#include "http_request_fixture.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;

namespace {

using GetCompletion = GetRequestTest;

}  // namespace

TEST_F(GetCompletion, AnExceptionFromTheResponseCallbackNeverEscapesAndLeavesNoContextOpen) {
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "ok"); });
    const struct {
        bool async;
        std::size_t reportCount;  // the response, then for a synchronous request its error
        const char* debugOutput;
    } rows[] = {
        {false, 2, ""},
        {true, 1, "Uncaught exception in scheduled callback: client failure\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.async ? "asynchronous" : "synchronous");
        win32::testing::clearDebugOutput();
        reports.clear();
        make(server.url("/latest"), row.async);
        duringCallback = [this] {
            if (reports.size() == 1) throw std::runtime_error("client failure");
        };
        request->run();
        if (row.async) {
            ASSERT_NO_FATAL_FAILURE(deliver());
        }

        ASSERT_EQ(reports.size(), row.reportCount);
        EXPECT_TRUE(reports[0].isResponse);
        EXPECT_EQ(reports[0].openContexts, 1u);
        if (row.reportCount == 2) {
            EXPECT_FALSE(reports[1].isResponse);
        }
        EXPECT_EQ(win32::testing::debugOutput(), row.debugOutput);
        EXPECT_EQ(host.ledger().count("app context"), 0);
        finishWorkers();
        EXPECT_FALSE(request->isRunning());
    }
}
