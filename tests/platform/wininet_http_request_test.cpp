// A request built from a connection: InternetConnectW, HttpOpenRequestW,
// HttpAddRequestHeadersW and HttpSendRequestA, and the thread's last response text.
#include "wininet_session.h"

using aihost::http::answer;
using aihost::http::LocalHttpServer;
using aihost::http::ReceivedRequest;

namespace {

// Sends a POST through a connection handle and a request handle to a local HTTPS server reached
// under a routed host name, then checks what the server received. It also checks the text a failed
// send leaves for the thread's last-response query. The fixture adds a connection and a request to
// the inherited session. open must run before any send, and TearDown closes the request, then the
// connection, then lets the base close the session.
class WinInetHttpRequest : public WinInetSession {
protected:
    // Child handles close before their parent. A null handle means open stopped part-way, so that
    // handle is skipped.
    void TearDown() override {
        if (request != nullptr) {
            EXPECT_TRUE(InternetCloseHandle(request));
        }
        if (connection != nullptr) {
            EXPECT_TRUE(InternetCloseHandle(connection));
        }
        WinInetSession::TearDown();
    }

    // ASSERT_NE inside a void helper returns only from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void open(const wchar_t* server, INTERNET_PORT port, DWORD flags) {
        connection = InternetConnectW(session, server, port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
        ASSERT_NE(connection, nullptr);
        request = HttpOpenRequestW(connection, L"POST", L"/a/b?q=1", nullptr, nullptr, nullptr, flags, 0);
        ASSERT_NE(request, nullptr);
    }

    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;
};

}  // namespace

TEST_F(WinInetHttpRequest, PostsTheBodyWithTheAddedHeadersToThePathOnTheNamedServer) {
    const aihost::tls::Identity identity = authority.issue("DNS:forms.example");
    LocalHttpServer server([](const ReceivedRequest&) { return answer(200, "thanks"); }, &identity);
    // The request still names forms.example, so the certificate issued for that name is checked,
    // while the socket goes to the local server's port.
    wininet::testing::routeHost("forms.example", 443, "127.0.0.1", server.port());
    ASSERT_NO_FATAL_FAILURE(open(L"forms.example", INTERNET_DEFAULT_HTTPS_PORT,
                                 INTERNET_FLAG_RELOAD | INTERNET_FLAG_SECURE | INTERNET_FLAG_KEEP_CONNECTION));
    const std::wstring headers =
        L"Host: forms.example\nKeep-Alive: 300\nContent-Type: application/x-www-form-urlencoded\n";
    // Headers are separated by newlines, and the length is counted in wide characters, not bytes.
    EXPECT_TRUE(HttpAddRequestHeadersW(request, headers.c_str(), static_cast<DWORD>(headers.size()),
                                       HTTP_ADDREQ_FLAG_ADD));
    std::string body = "a=1&c=x%20y";
    ASSERT_TRUE(HttpSendRequestA(request, nullptr, 0, body.data(), static_cast<DWORD>(body.size())));
    char answerText[64] = {};
    DWORD read = 0;
    ASSERT_TRUE(InternetReadFile(request, answerText, sizeof answerText, &read));
    EXPECT_EQ(std::string(answerText, read), "thanks");

    const ReceivedRequest received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/a/b?q=1");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.header("Host"), "forms.example");
    EXPECT_EQ(received.header("Keep-Alive"), "300");
    EXPECT_EQ(received.header("Content-Type"), "application/x-www-form-urlencoded");
    // This value is the agent string given to InternetOpenW by the base fixture's SetUp.
    EXPECT_EQ(received.header("User-Agent"), "Test Agent/1.0");
    EXPECT_EQ(received.header("Expect"), "");
}

TEST_F(WinInetHttpRequest, AFailedSendLeavesItsTextForTheThread) {
    ASSERT_NO_FATAL_FAILURE(open(L"127.0.0.1", aihost::http::refusedPort(), 0));
    EXPECT_FALSE(HttpSendRequestA(request, nullptr, 0, nullptr, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT));

    DWORD error = 1;
    // A length of 1 is too small for any text, so the first query must fail and report the size it
    // needs.
    DWORD length = 1;
    WCHAR text[4096] = {};
    EXPECT_FALSE(InternetGetLastResponseInfoW(&error, text, &length));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    const DWORD needed = length;
    ASSERT_GT(needed, 1u);
    ASSERT_TRUE(InternetGetLastResponseInfoW(&error, text, &length));
    EXPECT_EQ(error, 0u);
    // On success the length leaves out the terminator that the needed size counted: a needed size
    // of 20 gives 19 characters, and text[19] is 0.
    EXPECT_EQ(length, needed - 1);
    EXPECT_EQ(text[length], 0);
}
