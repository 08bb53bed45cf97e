// What the user's document actions did, one line each as the trace writes it (HOST.md,
// "User actions"), in order; the aihost tool prints them after the session.
#pragma once
#include <string>
#include <vector>

#include <aihost/application.h>

namespace aihost {

struct DocumentActionLog : Application::Component {
    static DocumentActionLog& of(Application& app) { return app.component<DocumentActionLog>(); }
    std::vector<std::string> lines;
};

}  // namespace aihost
