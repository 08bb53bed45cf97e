// The views module's client: once the application has started it makes the panels; a Help
// menu item runs the modal dialog; a tool is there to select; everything goes at
// pre-shutdown. The files end in .cc so the test executable's *.cpp glob leaves them out.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "aip/color/ArtColor.h"
#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "core/detail/Bridge.h"
#include "core/events/Tool.h"
#include "core/events/detail/__IntToolSubclass.h"
#include "core/menus/MenuItem.h"
#include "tests/e2e/views_module/views.h"

namespace viewsmodule {

// Each call writes one debugger-output line with the "views: " prefix and a newline, which the
// aihost sessions print.
void note(const std::string& what) { OutputDebugStringA(("views: " + what + "\n").c_str()); }

// %g gives at most six significant digits in the shorter of the fixed and exponent forms, e.g.
// 0.25 gives "0.25"; 32 bytes hold any double in that form.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Only RGB colours are spelled out; each channel from 0 to 1 is scaled to 0 to 255 and rounded,
// e.g. 0.3137 gives 80; other colour types show their numeric code.
std::string colorText(const zel::core::ArtColor& color) {
    if (color.colorType() == zel::core::ArtColor::NoneColorType) return "none";
    if (color.colorType() != zel::core::ArtColor::RGBColorType) return "type " + std::to_string(color.colorType());
    const zel::core::ArtColor::Channels channels = color.channels();
    const auto byte = [](double part) { return std::to_string(std::lround(part * 255)); };
    return "RGB(" + byte(channels.rgb.red) + "," + byte(channels.rgb.green) + "," + byte(channels.rgb.blue) + ")";
}

// The reverse of colorText's scaling: 40 becomes 40/255 ≈ 0.157, which colorText rounds back to
// 40.
zel::core::ArtColor rgb(int red, int green, int blue) {
    AIColor color{};
    color.kind = kThreeColor;
    color.c.rgb = {red / 255.0, green / 255.0, blue / 255.0};
    return zel::core::wrapArtColor(zel::aip::ArtColor(color));
}

zel::core::ImageIDs swatchPicture() { return zel::core::ImageIDs(3100, 3101, 3102, 3103, 3104, 3105); }

// Counts only the widgets that addWidget accepted, so a session shows a refusal as, e.g.,
// "swatches widgets placed 8 of 9".
void placeAll(zel::core::Window& window, const std::string& what,
              std::initializer_list<const zel::core::Widget*> widgets) {
    std::size_t placed = 0;
    for (const zel::core::Widget* widget : widgets) placed += window.addWidget(*widget) ? 1 : 0;
    note(what + " widgets placed " + std::to_string(placed) + " of " + std::to_string(widgets.size()));
}

}  // namespace viewsmodule

namespace {

using viewsmodule::note;

class Client {
public:
    // The sources are made first because the views panel is made from them; the note prints 1 if
    // the tool was added and 0 if its handle is empty.
    void onApplicationStarted() {
        sources_.make();
        views_.make(sources_);
        tool_ = zel::core::addTool("views tool", "Views Tool", "Selects nothing; closes the pop-ups");
        note("tool added " + std::to_string(!tool_.isEmpty()));
    }
    // Tears down in the reverse order of making: the menu item and the tool go first, then the
    // views, and the sources they were made from go last.
    void onPreShutdown() {
        menuItem_.destroy();
        tool_.destroy();
        views_.destroy();
        sources_.destroy();
    }
    // Only notes the change; nothing is redrawn here.
    void onBrightness() { note("brightness changed"); }

private:
    void dialogChosen() { viewsmodule::runViewsDialog(sources_); }

    viewsmodule::PopupSources sources_;
    viewsmodule::ViewsPanel views_;
    zel::core::Tool tool_;
    // Built together with the Client, so the Help menu item exists from pluginSetup on; its
    // callback binds `this`, so the Client must stay at one address, which holding it through a
    // pointer ensures.
    zel::core::MenuItem menuItem_{zel::core::HelpMenuGroup, "Views Dialog",
                                  zel::core::__Callback<Client>(this, &Client::dialogChosen)};
};

// The one Client, created in pluginSetup and deleted in pluginTeardown.
Client* theClient = nullptr;

}  // namespace

namespace tag {

// Registers three callbacks, all bound to the same Client; returning true lets setup go on.
bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Client();
    plugin->setPostStartupCallback(zel::core::__Callback<Client>(theClient, &Client::onApplicationStarted));
    plugin->setPreShutdownCallback(zel::core::__Callback<Client>(theClient, &Client::onPreShutdown));
    plugin->setUiBrightnessCallback(zel::core::__Callback<Client>(theClient, &Client::onBrightness));
    return true;
}

// By this point pre-shutdown has already destroyed the Client's UI, so deleting it here frees only
// the object.
void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
