// The plain HTTP messages of the local server, without TLS: both the server library and
// the host, which builds the update server's answers, have them.
#include <aihost/local_http_server.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace aihost::http {

namespace {

// Copies the text and lowers each byte through unsigned char, so bytes above 127 never reach
// std::tolower as negative values, which the C library does not accept.
std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Walks the header block one CRLF-ended line at a time and matches the name case-insensitively
// with its colon, so asking for "content-length" on the line "Content-Length:  12" yields "12"
// once the spaces and tabs are skipped. The first matching line wins. A missing header and an
// empty value both give "".
std::string ReceivedRequest::header(const std::string& name) const {
    const std::string wanted = lowerAscii(name) + ":";
    std::size_t begin = 0;
    while (begin < headers.size()) {
        std::size_t end = headers.find("\r\n", begin);
        if (end == std::string::npos) end = headers.size();
        const std::string line = headers.substr(begin, end - begin);
        if (lowerAscii(line.substr(0, wanted.size())) == wanted) {
            const std::size_t value = line.find_first_not_of(" \t", wanted.size());
            return value == std::string::npos ? "" : line.substr(value);
        }
        begin = end + 2;
    }
    return "";
}

// The reason phrase is always "Status", whatever the code. Only the blank line before the body is
// added here, so each line of extraHeaders must already end in CRLF. A 5-byte body gives
// "Content-Length: 5".
Reply answer(int status, const std::string& body, const std::string& extraHeaders) {
    Reply reply;
    reply.bytes = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    return reply;
}

// Splits the request line at its first and last space, so "GET /a b HTTP/1.1" gives method "GET"
// and target "/a b". The line is rejected if it has no space, starts with a space, or has nothing
// between the two spaces. On success, bodyLength holds the declared length, or 0 when there is
// none.
bool parseRequestHead(std::string_view head, ReceivedRequest& request, std::size_t& bodyLength) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (first == 0 || first == std::string_view::npos || last <= first + 1) return false;
    request.method = std::string(line.substr(0, first));
    request.target = std::string(line.substr(first + 1, last - first - 1));
    // The added CRLF gives the last header line the terminator that header() steps over to reach
    // the end.
    request.headers = lineEnd == std::string_view::npos ? std::string() : std::string(head.substr(lineEnd + 2)) + "\r\n";
    const std::string length = request.header("Content-Length");
    bodyLength = 0;
    if (length.empty()) return true;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bodyLength);
    // The value must be all digits, with no sign and no trailing text, must fit in size_t and must
    // not exceed kMaxRequestBodyBytes; "12abc" and an overflowing number both fail.
    return error == std::errc() && end == length.data() + length.size() && bodyLength <= kMaxRequestBodyBytes;
}

}  // namespace aihost::http
