// What a user of the aihost tool can drive, listed on request (--list-menus, --list-controls):
// the host names of the menu items, and the controls of a shown window with the numbers
// --click, --type and --choose take. The lines go into the session's report.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <aihost/application.h>

namespace aihost {

struct Listings : Application::Component {
    static Listings& of(Application& app) { return app.component<Listings>(); }
    std::vector<std::string> lines;
};

// `menu item "<host name>" "<text>" in "<group>"`, one line per live item in the order added,
// with " disabled" and " checked" after it when so.
void listMenuItems(Application& app);

// `control "<window>"/#N <class> "<caption>" at L,T size WxH`, one line per control of the
// window (a shown panel, pop-up or top-level window of that title; see controlsRoot) in the
// order made, in points from the top left of the window's client area, with " hidden" and
// " disabled" after it when so. std::invalid_argument when there is no such window.
void listControls(Application& app, const std::string& window);

// The names among `names` nearest to `wanted` (fewest single-character edits, ignoring
// case; names holding it come first), at most `most`, nearest first.
std::vector<std::string> closestNames(std::string_view wanted, const std::vector<std::string>& names, std::size_t most);

}  // namespace aihost
