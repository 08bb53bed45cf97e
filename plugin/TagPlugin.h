// The document-tagging plug-in: the framework's client. Its four lifecycle callbacks
// are registered on the framework's plug-in object by the setup hook.
#pragma once

namespace zel::core { class Plugin; }

namespace tag {

class Plugin {
public:
    explicit Plugin(zel::core::Plugin* framework) : framework_(framework) {}

    void onStartup();
    void onPostStartup();
    void onPreShutdown();
    void onShutdown();

    // Releases what the client still holds, before it is deleted.
    void destroy();

private:
    zel::core::Plugin* framework_;
};

}  // namespace tag
