// Each way a WinINet request can fail here, and the WinINet error number it gives.
#include "wininet_session.h"

#include <win32/testing_system.h>

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;
using aihost::http::Reply;

namespace {

using WinInetErrors = WinInetSession;

Reply ok(const ReceivedRequest&) { return answer(200, "ok"); }

// Sends a body 93 bytes shorter than its length says, and closes.
Reply cutShort(const ReceivedRequest&) {
    return Reply{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial", Reply::Then::Close};
}

// The calling thread's last response text (ASCII only).
std::string lastResponseText() {
    DWORD error = 0;
    WCHAR text[1024] = {};
    DWORD length = 1024;
    if (!InternetGetLastResponseInfoW(&error, text, &length)) return "(none)";
    return std::string(text, text + length);
}

}  // namespace

TEST_F(WinInetErrors, EachWayOfFailingGivesItsWinInetError) {
    const aihost::tls::Identity ownSigned = aihost::tls::selfSigned(localNames);
    const aihost::tls::Identity expired = authority.issue(localNames, {-2 * 86400, -86400});
    const aihost::tls::Identity trusted = authority.issue(localNames);
    LocalHttpServer plain(ok);
    LocalHttpServer selfSignedServer(ok, &ownSigned);
    LocalHttpServer expiredServer(ok, &expired);
    LocalHttpServer downgrading(
        [&](const ReceivedRequest&) { return answer(302, "", "Location: " + plain.url() + "\r\n"); }, &trusted);
    LocalHttpServer resetting([](const ReceivedRequest&) { return Reply{"", Reply::Then::Reset}; });
    LocalHttpServer mute([](const ReceivedRequest&) { return Reply{"", Reply::Then::Close}; });
    LocalHttpServer cutting(cutShort);
    wininet::testing::failNameLookups("updates.example");
    wininet::testing::routeHost("other-name.example", 443, "127.0.0.1", downgrading.port());

    struct Case {
        std::string url;
        DWORD error;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(aihost::http::refusedPort()) + "/", ERROR_INTERNET_CANNOT_CONNECT},
        {"http://updates.example/", ERROR_INTERNET_NAME_NOT_RESOLVED},
        {selfSignedServer.url(), ERROR_INTERNET_INVALID_CA},
        {expiredServer.url(), ERROR_INTERNET_SEC_CERT_DATE_INVALID},
        {"https://other-name.example/", ERROR_INTERNET_SEC_CERT_CN_INVALID},
        {downgrading.url(), ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR},
        {resetting.url(), ERROR_INTERNET_CONNECTION_RESET},
        {mute.url(), ERROR_HTTP_INVALID_SERVER_RESPONSE},
        {cutting.url(), ERROR_INTERNET_CONNECTION_ABORTED},
        {"http://", ERROR_INTERNET_INVALID_URL},
        {"gopher://127.0.0.1/", ERROR_INTERNET_UNRECOGNIZED_SCHEME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(fetch(c.url).error, c.error);
    }
    EXPECT_TRUE(plain.requests().empty());  // the downgrade was never followed
}

TEST_F(WinInetErrors, ABodyCutShortGivesWhatArrivedAndThenTheError) {
    LocalHttpServer cutting(cutShort);
    const Fetched fetched = fetch(cutting.url());
    EXPECT_TRUE(fetched.opened);
    EXPECT_EQ(fetched.body, "partial");
    EXPECT_EQ(fetched.error, static_cast<DWORD>(ERROR_INTERNET_CONNECTION_ABORTED));
}

// The HTTP engine is a library of its own, loaded at the first request. Where it cannot be
// loaded, every way of sending fails as an internal fault whose text says why, nothing
// reaches the server, and the requests after it are loaded again find it.
TEST_F(WinInetErrors, WithoutItsHttpEngineARequestFailsAndSaysWhy) {
    LocalHttpServer server(ok);
    win32::testing::setOwnLibraryFolder("/nonexistent-folder");
    EXPECT_EQ(fetch(server.url()).error, static_cast<DWORD>(ERROR_INTERNET_INTERNAL_ERROR));
    EXPECT_NE(lastResponseText().find("/nonexistent-folder/libwin32_http.so"), std::string::npos) << lastResponseText();

    const HINTERNET connection =
        InternetConnectW(session, L"127.0.0.1", server.port(), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    const HINTERNET request = HttpOpenRequestW(connection, L"GET", L"/", nullptr, nullptr, nullptr, 0, 0);
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(HttpSendRequestA(request, nullptr, 0, nullptr, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_INTERNAL_ERROR));
    char byte = 0;
    DWORD read = 1;
    EXPECT_FALSE(InternetReadFile(request, &byte, 1, &read));
    EXPECT_EQ(read, 0u);
    EXPECT_TRUE(InternetCloseHandle(request));
    EXPECT_TRUE(InternetCloseHandle(connection));
    EXPECT_TRUE(server.requests().empty());

    win32::testing::setOwnLibraryFolder("");
    EXPECT_EQ(fetch(server.url()).body, "ok");
}
