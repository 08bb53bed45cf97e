// The state of one POST request: the form body, encoded once when the request is made, is
// sent to the URL's server and path with the request's own header lines.
#pragma once
#include <string>

#include "zel_plat/Sources/http/HttpRequestState.h"

namespace zel::plat {

class __InternetPOSTImpl : public HttpRequestState {
public:
    // Takes ownership of the callbacks (either may be null).
    __InternetPOSTImpl(const std::string& url, std::string body, utils::Callback* response, utils::Callback* error,
                       bool async);

private:
    void transfer() override;
    enum class Outcome { Nothing, Response, Error };
    Outcome send(HINTERNET internet, bool secure, const std::string& server, const std::string& path);
    std::wstring headerLines(const std::string& server) const;

    const std::string body_;
    const std::string userAgent_;
};

}  // namespace zel::plat
