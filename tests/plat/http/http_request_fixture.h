// A plug-in running in a simulated host on the manual clock, a certificate authority the
// WinINet stand-in trusts, and a GET or POST request whose callbacks record what they are
// told, on which thread and inside how many host application contexts.
#pragma once
#include <windows.h>
#include <wininet.h>
#include <wininet/testing.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/fixtures/running_plugin.h"
#include "core/http/InternetGET.h"
#include "core/http/InternetPOST.h"
#include <aihost/local_http_server.h>
#include "zel_plat/Sources/http/HttpWorkers.h"
#include "zel_plat/Sources/http/MainThreadHandOff.h"

struct Report {
    bool isResponse = false;
    std::string body;
    std::int32_t code = 0;
    std::int32_t rawError = 0;
    std::string message;
    bool running = false;
    bool onMainThread = false;
    std::size_t openContexts = 0;
};

// Holds the server's answers back until the test opens it (or 10 s have passed).
class Gate {
public:
    void open() {
        {
            std::lock_guard guard(lock_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock guard(lock_);
        changed_.wait_for(guard, std::chrono::seconds(10), [&] { return open_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool open_ = false;
};

template <class Request>
class HttpRequestTest : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        mainThread_ = GetCurrentThreadId();
        wininet::testing::trustCertificateAuthority(authority.certificatePem());
    }
    void TearDown() override {
        finishWorkers();
        request.reset();
        wininet::testing::reset();  // routes and failing names stay with their test
        RunningPlugin::TearDown();
    }

    // A request with the recording callbacks, on a worker thread when `async`; `fields`
    // come before the callbacks (a POST's form).
    template <class... Fields>
    void make(const std::string& url, bool async, Fields... fields) {
        const zel::core::__Callback<HttpRequestTest> onResponse(this, &HttpRequestTest::recordResponse);
        const zel::core::__Callback<HttpRequestTest> onError(this, &HttpRequestTest::recordError);
        request.reset(async ? Request::createAsync(url, fields..., onResponse, onError)
                            : new Request(url, fields..., onResponse, onError));
    }

    // Once the worker waits for its report to be delivered, the host's loop runs the
    // one-shot callback that delivers it.
    void deliver() {
        ASSERT_TRUE(win32::testing::waitForSleepers(1));
        host.advanceTime(10);
    }

    // Lets waiting workers take their next step and end, and joins them.
    void finishWorkers() {
        host.advanceTime(zel::plat::kHandOffWaitStepMilliseconds);
        EXPECT_TRUE(zel::plat::stopHttpWorkers());
    }

    aihost::tls::Authority authority;
    std::unique_ptr<Request> request;
    std::vector<Report> reports;
    std::function<void()> duringCallback;  // runs inside each callback, after the recording

private:
    void recordResponse() { record(true); }
    void recordError() { record(false); }
    void record(bool isResponse) {
        reports.push_back(Report{isResponse, request->response(), request->errorCode(), request->rawError(),
                                 request->errorMessage(), request->isRunning(), GetCurrentThreadId() == mainThread_,
                                 host.ledger().outstanding("app context").size()});
        if (duringCallback) duringCallback();
    }

    DWORD mainThread_ = 0;
};

using GetRequestTest = HttpRequestTest<zel::core::InternetGET>;
using PostRequestTest = HttpRequestTest<zel::core::InternetPOST>;
