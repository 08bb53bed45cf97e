/*
 * Writes readable lines about the host's menu items and a window's controls into the Listings
 * lines, and ranks names to suggest when a wanted one is missing. closestNames relies on the
 * case-folding and edit-distance helpers, and listControls turns window geometry into unscaled
 * numbers.
 */
#include <aihost/listings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <numeric>

#include <windows.h>
#include <win32/testing_input.h>

#include <aihost/menus.h>
#include <aihost/panel_input.h>
#include <aihost/panels.h>
#include <aihost/pointer_input.h>
#include <aihost/utf.h>

namespace aihost {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Levenshtein's distance over bytes, in one row.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t(0));
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string number(double value) {
    char text[32];
    // %g gives at most six significant digits and drops trailing zeros: 100.0 becomes "100", 12.5
    // stays "12.5".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// Names holding wanted as a case-insensitive substring come first, then the rest, each part by
// rising edit distance; stable_sort keeps input order on ties, duplicates are dropped and at most
// most names come back. An empty wanted holds in no name, so names rank by their length alone.
std::vector<std::string> closestNames(std::string_view wanted, const std::vector<std::string>& names, std::size_t most) {
    const std::string key = lower(wanted);
    struct Ranked {
        bool holds;
        std::size_t distance;
        const std::string* name;
    };
    std::vector<Ranked> ranked;
    for (const std::string& name : names) {
        const std::string candidate = lower(name);
        ranked.push_back({!key.empty() && candidate.find(key) != std::string::npos, editDistance(key, candidate), &name});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.holds != b.holds ? a.holds : a.distance < b.distance;
    });
    std::vector<std::string> closest;
    for (const Ranked& r : ranked) {
        if (closest.size() == most) break;
        if (std::find(closest.begin(), closest.end(), *r.name) == closest.end()) closest.push_back(*r.name);
    }
    return closest;
}

void listMenuItems(Application& app) {
    Menus& menus = Menus::of(app);
    std::vector<std::string>& lines = Listings::of(app).lines;
    for (const AIMenuItemHandle handle : menus.items()) {
        const HostMenuItem* item = menus.item(handle);
        const HostMenuGroup* group = menus.group(item->group);
        lines.push_back("menu item " + utf::quote(item->name) + " " + utf::quote(utf::encodeUtf8(item->text)) + " in " +
                        utf::quote(group ? group->name : "") + (item->enabled ? "" : " disabled") +
                        (item->checked ? " checked" : ""));
    }
}

// Positions are relative to the root's client area and, like sizes, divided by the window scale: a
// 150-pixel width at scale 1.5 lists as 100. Controls are numbered from 1 in creation order.
void listControls(Application& app, const std::string& window) {
    const HWND root = controlsRoot(app, window);
    const double scale = Panels::windowScale(app);
    std::vector<std::string>& lines = Listings::of(app).lines;
    const std::vector<HWND> controls = win32::testing::controlsInCreationOrder(root);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const HWND control = controls[i];
        RECT rect{};
        GetWindowRect(control, &rect);
        POINT topLeft{rect.left, rect.top};
        ScreenToClient(root, &topLeft);
        lines.push_back("control " + utf::quote(window) + "/#" + std::to_string(i + 1) + " " + windowClassName(control) + " " +
                        utf::quote(win32::testing::windowText(control)) + " at " + number(topLeft.x / scale) + "," +
                        number(topLeft.y / scale) + " size " + number((rect.right - rect.left) / scale) + "x" +
                        number((rect.bottom - rect.top) / scale) + (IsWindowVisible(control) ? "" : " hidden") +
                        (IsWindowEnabled(control) ? "" : " disabled"));
    }
    if (controls.empty()) lines.push_back("control " + utf::quote(window) + ": none");
}

}  // namespace aihost
