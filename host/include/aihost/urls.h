// The web addresses plug-ins asked the host to open ("AI URL Suite"), in order. The host
// opens no browser: it records them, and the aihost tool prints them.
#pragma once
#include <string>
#include <vector>

#include <aihost/application.h>

namespace aihost {

struct OpenedUrls : Application::Component {
    static OpenedUrls& of(Application& app) { return app.component<OpenedUrls>(); }
    std::vector<std::string> urls;
};

}  // namespace aihost
