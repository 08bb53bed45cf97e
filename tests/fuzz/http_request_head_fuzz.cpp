// The head of a request the host's local server reads (its update server takes requests
// from the plug-ins). For any bytes: reading never fails otherwise than by answering false;
// a head taken has a method without spaces, a target, and a body length within the
// server's limit that Content-Length, when given, writes (leading zeros allowed).
#include <aihost/local_http_server.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), size);
    aihost::http::ReceivedRequest request;
    std::size_t bodyLength = 0;
    if (!aihost::http::parseRequestHead(head, request, bodyLength)) return 0;
    FUZZ_REQUIRE(!request.method.empty() && request.method.find(' ') == std::string::npos);
    FUZZ_REQUIRE(!request.target.empty());
    FUZZ_REQUIRE(bodyLength <= aihost::http::kMaxRequestBodyBytes);
    const std::string length = request.header("Content-Length");
    FUZZ_REQUIRE(length.empty() ? bodyLength == 0 : length == std::to_string(bodyLength) || length.front() == '0');
    return 0;
}
