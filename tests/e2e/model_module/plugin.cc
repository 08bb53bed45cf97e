// A framework client that walks the whole document and art model: at start-up it adds a
// Help menu item that runs the walk in the current document and subscribes to the
// art-change notifier, whose notification it reads when the host sends it; its annotator
// notes each annotation message the host sends it (drawn or made invalid).
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/Annotator.h"
#include "core/events/Message.h"
#include "core/events/Notifier.h"
#include "core/events/NotifierType.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/menus/MenuItem.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

void note(const std::string& what) { OutputDebugStringA(("model: " + what + "\n").c_str()); }

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace modelwalk

namespace {

class Client {
public:
    explicit Client(zel::core::Plugin* plugin) : plugin_(plugin) {}

    void onStartup() {
        dispatcher()->registerNotifier(artChanged_);
        annotator_ = zel::core::Annotator("Model Marks", zel::core::__Callback<Client>(this, &Client::annotation));
        dispatcher()->registerAnnotator(annotator_);
    }
    void onShutdown() {
        dispatcher()->unregisterNotifier(artChanged_);
        annotator_.destroy();
        menuItem_.destroy();
    }

private:
    zel::core::__IntDispatcherData* dispatcher() const { return plugin_->dispatcher()->dispatcher; }

    void chosen() {
        modelwalk::walkLayersAndArt();
        modelwalk::walkBezier();
        modelwalk::walkColors();
        modelwalk::walkView();
        modelwalk::walkText();
        modelwalk::walkArtCreation();
        modelwalk::walkPreferences();
        modelwalk::walkTools();
        modelwalk::walkSpots();
    }
    void artChanged() {
        const auto* message = dynamic_cast<const zel::core::NotifyMessage*>(dispatcher()->currentMessage());
        modelwalk::walkArtChange(message != nullptr ? message->notification() : nullptr);
    }

    void annotation() {
        const auto* message = dynamic_cast<const zel::core::AnnotatorMessage*>(dispatcher()->currentMessage());
        if (message == nullptr) return;
        modelwalk::note("annotation " + modelwalk::number(message->type()) + " view " +
                        (message->view() != nullptr ? "yes" : "no"));
    }

    zel::core::Plugin* plugin_;
    zel::core::Annotator annotator_;
    zel::core::Notifier artChanged_{zel::core::ArtObjectsChangedNotifierType,
                                    zel::core::__Callback<Client>(this, &Client::artChanged)};
    zel::core::MenuItem menuItem_{zel::core::HelpMenuGroup, "Walk Model",
                                  zel::core::__Callback<Client>(this, &Client::chosen)};
};

Client* theClient = nullptr;

}  // namespace

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Client(plugin);
    plugin->setStartupCallback(zel::core::__Callback<Client>(theClient, &Client::onStartup));
    plugin->setShutdownCallback(zel::core::__Callback<Client>(theClient, &Client::onShutdown));
    return true;
}

void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
