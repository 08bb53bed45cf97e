// The state of one GET request: the URL is opened in one WinINet call.
#pragma once
#include "zel_plat/Sources/http/HttpRequestState.h"

namespace zel::plat {

class __InternetGETImpl : public HttpRequestState {
public:
    // Takes ownership of the callbacks (either may be null).
    __InternetGETImpl(const std::string& url, utils::Callback* response, utils::Callback* error, bool async);

private:
    void transfer() override;
};

}  // namespace zel::plat
