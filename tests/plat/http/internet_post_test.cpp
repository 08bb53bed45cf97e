// A POST request: the request line, header lines and form body it sends over HTTP and
// HTTPS, the answer it hands back, the URL and connection failures it reports, and that
// neither its destruction nor shutdown lets a worker deliver.
#include <memory>

#include "core/json/Node.h"
#include "http_request_fixture.h"
#include "zel_plat/Sources/http/InternetGET.h"
#include "zel_plat/Sources/http/InternetPOST.h"
#include "aip/prefs/PersistentDictionary.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/detail/PrefFactory.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;
using aihost::http::Reply;
using zel::json::Node;

namespace {

// Neither name resolves on its own; route sends them to the local servers.
constexpr char kPlainHost[] = "forms.example";
constexpr char kSecureHost[] = "secure.example";
// The User-Agent every POST sends, checked on each request.
constexpr char kAgent[] = "ZIRuvivazar POST/WinINet Windows/10.0.0 (x64)";

// Echoes the form back after a prefix, so a report's body shows exactly what was sent.
Reply echoBody(const ReceivedRequest& request) { return answer(200, "got " + request.body); }

class PostRequest : public PostRequestTest {
protected:
    // Every kind of field a client's dictionary holds.
    static zel::core::DictionaryPref mixedFields() {
        Node* root = Node::create(zel::json::Object, "");
        // One member of each kind: a boolean, an integer one above 2^53 that a double cannot hold,
        // a real with no exact binary form, and a key and a string value full of characters the
        // form encoding must escape, including non-ASCII bytes.
        for (Node* member : {Node::createBool("flag", true), Node::createInteger("count", 9007199254740993),
                             Node::createReal("ratio", 0.1), Node::createString("name", "Ann & Bob = \xC3\xA4"),
                             Node::createString("a&b", "c")}) {
            root->addMember(member);
            member->release();  // the object keeps its own reference
        }
        zel::plat::PersistentData* dictionary = new zel::aip::PersistentDictionary(root);
        // The pref is built over the dictionary and copied into the returned DictionaryPref; the
        // unique_ptr frees it when the function returns.
        const std::unique_ptr<zel::core::PrefData> pref(zel::core::makePrefFromPersistentData(dictionary));
        return zel::core::DictionaryPref(*pref);
    }
    // Members come out sorted by key, the boolean as 1, the integer exact, the real with 17
    // significant digits, and every reserved byte as a %-escape with lowercase hex, a space as %20
    // rather than +.
    static constexpr char kMixedBody[] =
        "a%26b=c&count=9007199254740993&flag=1&name=Ann%20%26%20Bob%20%3d%20%c3%a4&ratio=0.10000000000000001";

    // The URL parser takes no port: the named hosts lead to the local servers.
    void route(const LocalHttpServer& plain, const LocalHttpServer& secure) {
        wininet::testing::routeHost(kPlainHost, 80, "127.0.0.1", plain.port());
        wininet::testing::routeHost(kSecureHost, 443, "127.0.0.1", secure.port());
    }
};

Reply silence(const ReceivedRequest&) { return Reply{"", Reply::Then::Silence}; }

}  // namespace

TEST_F(PostRequest, SendsTheFormWithItsHeaderLinesOverHttpAndHttps) {
    // The secure server's certificate names the secure host and comes from the fixture's
    // authority, so the HTTPS row succeeds.
    const aihost::tls::Identity identity = authority.issue(std::string("DNS:") + kSecureHost);
    LocalHttpServer plain(echoBody);
    LocalHttpServer secure(echoBody, &identity);
    route(plain, secure);
    const auto fields = mixedFields();
    struct Row {
        bool async;
        std::string url, host;
        LocalHttpServer* server;
    };
    // The synchronous row goes over plain HTTP, the asynchronous one over HTTPS, with the same
    // path and query.
    const Row rows[] = {
        {false, std::string("http://") + kPlainHost + "/a/b?q=1", kPlainHost, &plain},
        {true, std::string("https://") + kSecureHost + "/a/b?q=1", kSecureHost, &secure},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        reports.clear();
        make(row.url, row.async, fields);
        EXPECT_EQ(request->isAsync(), row.async);
        request->run();
        // Only the asynchronous request needs the main thread to take the worker's hand-off; the
        // synchronous one has reported before run returns.
        if (row.async) {
            ASSERT_NO_FATAL_FAILURE(deliver());
        }

        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].isResponse);
        EXPECT_EQ(reports[0].body, std::string("got ") + kMixedBody);
        EXPECT_TRUE(reports[0].onMainThread);
        EXPECT_EQ(reports[0].openContexts, 1u);

        // Waits until the server has recorded the request before reading it.
        ASSERT_TRUE(row.server->waitForRequests(1));
        const ReceivedRequest sent = row.server->requests().back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.target, "/a/b?q=1");
        EXPECT_EQ(sent.header("Host"), row.host);
        EXPECT_EQ(sent.header("User-Agent"), kAgent);
        EXPECT_EQ(sent.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
        EXPECT_EQ(sent.header("Keep-Alive"), "300");
        EXPECT_EQ(sent.header("Connection"), "keep-alive");
        // sizeof counts the array's terminating null, hence the one subtracted.
        EXPECT_EQ(sent.header("Content-Length"), std::to_string(sizeof kMixedBody - 1));
        EXPECT_EQ(sent.body, kMixedBody);

        finishWorkers();
        EXPECT_FALSE(request->isRunning());
        // After the worker has ended, the request is reset: not running and holding no response.
        EXPECT_EQ(request->response(), "");
    }
}

TEST_F(PostRequest, WithoutFieldsTheBodyIsEmptyAndStillSent) {
    LocalHttpServer plain(echoBody);
    route(plain, plain);
    // A default DictionaryPref and one made from a JSON string rather than an object both yield no
    // fields.
    const zel::core::DictionaryPref fieldsCases[] = {zel::core::DictionaryPref(),
                                                     zel::core::DictionaryPref(*zel::core::makePrefFromJSON("\"text\""))};
    for (const zel::core::DictionaryPref& fields : fieldsCases) {
        reports.clear();
        make(std::string("http://") + kPlainHost + "/", false, fields);
        request->run();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].body, "got ");
    }
    // Both cases still sent a POST, each with a zero Content-Length.
    ASSERT_TRUE(plain.waitForRequests(2));
    for (const ReceivedRequest& sent : plain.requests()) {
        EXPECT_EQ(sent.header("Content-Length"), "0");
        EXPECT_EQ(sent.body, "");
    }
}

TEST_F(PostRequest, EachFailureArrivesThroughTheErrorCallbackWithItsCodeAndMessage) {
    wininet::testing::failNameLookups("nowhere.example");
    struct Case {
        std::string url;
        std::int32_t rawError, code;
        std::string message;
    };
    const std::string badScheme = "Invalid URL specified (must begin with \"http://\" or \"https://\")";
    // URLs the request's own parser refuses give -1 with code 10 and the parser's message; a
    // failed lookup gives WinINet's error with code 70.
    const Case cases[] = {
        {"ftp://files.example/a", -1, 10, badScheme},
        {"http://", -1, 10, badScheme},
        {"http:/", -1, 10, badScheme},
        {"https://", -1, 10, "Invalid URL specified (server name or IP address must be specified)"},
        {"https://secure.example", -1, 10, "Invalid URL specified (path or \"/\" on server must be specified)"},
        {"http://nowhere.example/form", ERROR_INTERNET_NAME_NOT_RESOLVED, 70,
         "The server name or address could not be resolved\r\n"},
        {"http:///form", ERROR_INVALID_PARAMETER, 10, ""},  // the empty server name is WinINet's to refuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        reports.clear();
        make(c.url, false, zel::core::DictionaryPref());
        request->run();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(reports[0].isResponse);
        EXPECT_EQ(reports[0].rawError, c.rawError);
        EXPECT_EQ(reports[0].code, c.code);
        // An empty expected message leaves the text unchecked.
        if (!c.message.empty()) {
            EXPECT_EQ(reports[0].message, c.message);
        }
    }
}

TEST_F(PostRequest, WithoutAnInternetHandleTheErrorIsMinusOneWithCodeTen) {
    // The handle is refused only while the request is made; it fails at run even though opening
    // would now succeed, so the failure stays with the request.
    wininet::testing::refuseInternetOpen(true);
    make(std::string("http://") + kPlainHost + "/", false, zel::core::DictionaryPref());
    wininet::testing::refuseInternetOpen(false);
    request->run();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rawError, -1);
    EXPECT_EQ(reports[0].code, 10);
    EXPECT_EQ(reports[0].message, "Could not open WinINet internet connection");
}

// POST and GET requests keep one handle each: neither the second POST request nor its reset
// changes the count while the first lives, both handles close once every request is gone, and a
// later POST opens a new one with the same agent.
TEST_F(PostRequest, AllPostRequestsShareOneHandleAndOneAgentApartFromGetRequests) {
    LocalHttpServer plain(echoBody);
    route(plain, plain);
    const std::string url = std::string("http://") + kPlainHost + "/";
    {
        const zel::plat::InternetPOST first(url, nullptr, nullptr, nullptr, false);
        const zel::plat::InternetGET get(plain.url(), nullptr, nullptr, false);
        EXPECT_EQ(wininet::testing::openHandleCount(), 2);  // one POST handle, one GET handle
        make(url, false, zel::core::DictionaryPref());
        EXPECT_EQ(wininet::testing::openHandleCount(), 2);
        request->run();
        request.reset();
        EXPECT_EQ(wininet::testing::openHandleCount(), 2);
    }
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);
    make(url, false, zel::core::DictionaryPref());
    request->run();
    ASSERT_TRUE(plain.waitForRequests(2));
    for (const ReceivedRequest& sent : plain.requests()) EXPECT_EQ(sent.header("User-Agent"), kAgent);
}

TEST_F(PostRequest, WithNeitherCallbackTheFormIsSentAndNothingIsReported) {
    LocalHttpServer plain(echoBody);
    route(plain, plain);
    const auto fields = mixedFields();
    // The fields reach the request as the platform dictionary behind the pref, and with no
    // callbacks the form is still sent in full.
    zel::plat::InternetPOST bare(std::string("http://") + kPlainHost + "/",
                                 dynamic_cast<const zel::plat::PersistentDictionary*>(fields.impl()), nullptr, nullptr, false);
    bare.run();
    ASSERT_EQ(plain.requests().size(), 1u);
    EXPECT_EQ(plain.requests()[0].body, kMixedBody);
    EXPECT_FALSE(bare.isRunning());
    EXPECT_EQ(wininet::testing::openHandleCount(), 1);  // only the POST handle: the exchange's are closed
}

// As for GET, closing the handle under a blocked worker ends it without a report.
TEST_F(PostRequest, ARequestDestroyedWhileItsWorkerWaitsForTheServerDeliversNothing) {
    LocalHttpServer plain(silence);
    route(plain, plain);
    make(std::string("http://") + kPlainHost + "/", true, zel::core::DictionaryPref());
    request->run();
    ASSERT_TRUE(plain.waitForRequests(1));
    EXPECT_FALSE(zel::plat::stopHttpWorkers(std::chrono::milliseconds(0)));  // still running
    request.reset();  // the last request closes the POST handle, which cancels the worker's exchange
    EXPECT_TRUE(zel::plat::stopHttpWorkers());
    host.advanceTime(100);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);
}

TEST_F(PostRequest, ARequestItsOwnCallbackDestroysLetsItsWorkerEndCleanly) {
    LocalHttpServer plain(echoBody);
    route(plain, plain);
    make(std::string("http://") + kPlainHost + "/", true, zel::core::DictionaryPref());
    // The callback destroys its own request; once the worker ends, the POST handle is closed too.
    duringCallback = [&] { request.reset(); };
    request->run();
    ASSERT_NO_FATAL_FAILURE(deliver());
    EXPECT_EQ(reports.size(), 1u);
    finishWorkers();
    EXPECT_EQ(wininet::testing::openHandleCount(), 0);
}

TEST_F(PostRequest, TheApplicationShutdownStopsPostWorkersFromDelivering) {
    // The gate keeps the server from answering until after the host's shutdown has begun.
    Gate gate;
    LocalHttpServer plain([&](const ReceivedRequest& sent) {
        gate.wait();
        return echoBody(sent);
    });
    route(plain, plain);
    make(std::string("http://") + kPlainHost + "/", true, zel::core::DictionaryPref());
    request->run();
    ASSERT_TRUE(plain.waitForRequests(1));
    host.applicationShutdown();  // the pre-shutdown phase marks POST requests as shut down
    gate.open();
    EXPECT_TRUE(zel::plat::stopHttpWorkers());  // it dropped its report and ended
    host.advanceTime(100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PostRequest, TheGetShutdownMarkLeavesPostRequestsDelivering) {
    LocalHttpServer plain(echoBody);
    route(plain, plain);
    // Only the GET mark is set here, and the POST request still delivers its response.
    zel::plat::InternetGET::markShutdown();
    make(std::string("http://") + kPlainHost + "/", true, zel::core::DictionaryPref());
    request->run();
    ASSERT_NO_FATAL_FAILURE(deliver());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isResponse);
    finishWorkers();

    // Once POST's own mark is set, rerunning the same request delivers nothing.
    zel::plat::InternetPOST::markShutdown();
    reports.clear();
    request->run();
    EXPECT_TRUE(zel::plat::stopHttpWorkers());  // it dropped its report and ended
    host.advanceTime(100);
    EXPECT_TRUE(reports.empty());
}
