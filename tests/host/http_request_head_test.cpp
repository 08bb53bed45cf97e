// The head of a request the host's local server reads: what is taken, and what is refused
// (the connection then closes without an answer).
#include <gtest/gtest.h>

#include <string>

#include <aihost/local_http_server.h>

namespace {

// Each case gives a head without its closing blank line and whether it is taken. When it is taken,
// the case also gives the method, target and body length. The target runs from the first space to
// the last, so "/a b" keeps its space. The header name matches in any case. The length may reach
// 16777216 but not one more, and overflow, a sign or trailing text refuses the head. An empty
// method, an empty target or a missing version also refuses it. Without Content-Length, the length
// is 0.
TEST(HttpRequestHead, TheLineAndTheAnnouncedLengthAreTakenOrTheHeadRefused) {
    struct Case {
        const char* head;
        bool taken;
        const char* method;
        const char* target;
        std::size_t bodyLength;
    } cases[] = {
        {"GET /check/currentversion.php?p=PQLX23 HTTP/1.1\r\nHost: x", true, "GET",
         "/check/currentversion.php?p=PQLX23", 0},
        {"POST /form HTTP/1.1\r\ncontent-length: 12", true, "POST", "/form", 12},
        {"GET /a b HTTP/1.1", true, "GET", "/a b", 0},
        {"GET / HTTP/1.1\r\nContent-Length: 16777216", true, "GET", "/", 16u << 20},
        {"GET / HTTP/1.1\r\nContent-Length: 16777217", false, "", "", 0},
        {"GET / HTTP/1.1\r\nContent-Length: 99999999999999999999999", false, "", "", 0},
        {"GET / HTTP/1.1\r\nContent-Length: -5", false, "", "", 0},
        {"GET / HTTP/1.1\r\nContent-Length: 12abc", false, "", "", 0},
        {"GET /", false, "", "", 0},
        {"GET  HTTP/1.1", false, "", "", 0},
        {" / HTTP/1.1", false, "", "", 0},
        {"", false, "", "", 0},
    };
    for (const Case& c : cases) {
        aihost::http::ReceivedRequest request;
        std::size_t bodyLength = 0;
        ASSERT_EQ(aihost::http::parseRequestHead(c.head, request, bodyLength), c.taken) << c.head;
        // A refused head has no method, target or length worth checking.
        if (!c.taken) continue;
        EXPECT_EQ(request.method, c.method) << c.head;
        EXPECT_EQ(request.target, c.target) << c.head;
        EXPECT_EQ(bodyLength, c.bodyLength) << c.head;
    }
}

}  // namespace
