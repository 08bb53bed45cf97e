// A framework client with one panel, "Web View", filled by a web view that shows the page
// "webview.html" of the host's folder of kind 0 (`aihost --folder 0=DIR`). Two Help menu
// items work it: "Web View Script" notes the address and the loading state and calls a
// script function of the page, noting the outcome when the call completes; "Web View
// Detach" takes the web view out of the panel, so that completions still on their way
// arrive after its host window is gone. Everything goes at pre-shutdown. What it reads
// goes to the debugger output as "webview: ..." lines. The file ends in .cc so the test
// executable's *.cpp glob leaves it out.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/ClientHooks.h"
#include "core/Illustrator.h"
#include "core/Plugin.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/menus/MenuItem.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/ui/WebView.h"

namespace {

using zel::core::__Callback;

// Framework folder code 10 is the host's folder kind 0.
constexpr std::int32_t kPagesFolderCode = 10;
constexpr const char* kPageName = "webview.html";

void note(const std::string& what) { OutputDebugStringA(("webview: " + what + "\n").c_str()); }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A drive path as it is (the web view puts "file://" before it); a POSIX one as a file://
// address, since the web view would read it as a host name. The host ends its folders in
// a separator of its own.
std::string pageAddress(std::string folder) {
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    const bool drive = folder.size() > 1 && folder[1] == ':';
    return drive ? folder + "\\" + kPageName : "file://" + folder + "/" + kPageName;
}

class Client {
public:
    void onApplicationStarted() {
        panel_.emplace("Web View", zel::core::Size(360, 240), false, false, zel::core::ImageIDs(0, 0, 0, 0, 0, 0));
        view_.emplace(zel::core::Rect(0, 0, 360, 240));
        const bool placed = panel_->addWidget(*view_);
        const std::string folder = zel::core::Illustrator::instance()->folderPath(kPagesFolderCode);
        if (!folder.empty()) view_->navigate(pageAddress(folder));
        note("panel made " + std::to_string(panel_->platformPanel() != nullptr) + " placed " +
             std::to_string(placed) + " url " + quoted(view_->url()));
    }

    void onPreShutdown() {
        scriptItem_.destroy();
        detachItem_.destroy();
        if (panel_) panel_->destroy();
        view_.reset();
        panel_.reset();
    }

private:
    void runScript() {
        if (!view_) return;
        note("url " + quoted(view_->url()) + " loading " + std::to_string(view_->isLoading()));
        // A quote and a line break, which must reach the page as one string argument.
        view_->callScriptFunction("showTitle", {"Web \"View\"\n"}, __Callback<Client>(this, &Client::scriptDone));
    }

    void scriptDone() {
        std::string error;
        const bool failed = view_->lastScriptError(error);
        note("script done failed " + std::to_string(failed) + " error " + quoted(error) + " result " +
             quoted(view_->lastScriptResult()));
    }

    void detach() {
        if (!panel_ || !view_) return;
        const bool removed = panel_->removeWidget(*view_);
        note("detached " + std::to_string(removed) + " url " + quoted(view_->url()));
    }

    std::optional<zel::core::Panel> panel_;
    std::optional<zel::core::WebView> view_;
    zel::core::MenuItem scriptItem_{zel::core::HelpMenuGroup, "Web View Script",
                                    __Callback<Client>(this, &Client::runScript)};
    zel::core::MenuItem detachItem_{zel::core::HelpMenuGroup, "Web View Detach",
                                    __Callback<Client>(this, &Client::detach)};
};

Client* theClient = nullptr;

}  // namespace

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Client();
    plugin->setPostStartupCallback(__Callback<Client>(theClient, &Client::onApplicationStarted));
    plugin->setPreShutdownCallback(__Callback<Client>(theClient, &Client::onPreShutdown));
    return true;
}

void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
