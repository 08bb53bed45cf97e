#include <aihost/pointer_input.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <ole/testing_drag_drop.h>
#include <win32/testing_input.h>

#include <aihost/modal_answers.h>
#include <aihost/panel_input.h>
#include <aihost/panels.h>
#include <aihost/utf.h>

#include "whole_number.h"
#include "window_search.h"

namespace aihost {

namespace {

// Points up to this many from a control's corner.
constexpr double kMaxPoints = 100000;
// A drag's moves from its press to its release.
constexpr int kDragMoves = 4;

// Start of every message for text that is not a control point.
const char* const kForm = "not WINDOW/#N@X,Y: ";

double coordinate(const std::string& text, const std::string& whole) {
    // Text that is not decimal becomes -1, so it fails the 0..kMaxPoints test below; NaN fails
    // that test as well.
    const double value = isDecimal(text) ? std::strtod(text.c_str(), nullptr) : -1;
    if (!(value >= 0 && value <= kMaxPoints)) throw std::invalid_argument(kForm + whole);
    return value;
}

// The shown top-level window of that title, or null.
HWND shownWindowTitled(const std::string& title) {
    return firstTopLevel(
        [&title](HWND window) { return IsWindowVisible(window) && win32::testing::windowText(window) == title; });
}

// The control a point names, and where the point is on the screen.
struct Located {
    HWND control = nullptr;
    POINT client{};
    POINT screen{};
    std::string name;  // "Views"/#2@12,12
};

// N counts from 1 through the root's controls in creation order. The point is scaled to pixels:
// 12,12 at scale 1.5 is 18,18 in the client. A point at or beyond the client's right or bottom
// edge throws. %g keeps the name short, so 12.5 stays "12.5".
Located locate(Application& app, const ControlPoint& at) {
    const std::string where = utf::quote(at.window);
    const std::vector<HWND> controls = win32::testing::controlsInCreationOrder(controlsRoot(app, at.window));
    const std::string what = "control #" + std::to_string(at.number) + " of window " + where;
    if (at.number > controls.size())
        throw std::invalid_argument("aihost: window " + where + " has no control #" + std::to_string(at.number) +
                                    " (it has " + std::to_string(controls.size()) + ")");
    Located found;
    found.control = controls[at.number - 1];
    if (!IsWindowVisible(found.control)) throw std::invalid_argument("aihost: " + what + " is hidden");
    const double scale = Panels::windowScale(app);
    found.client = POINT{int(std::lround(at.x * scale)), int(std::lround(at.y * scale))};
    RECT client{};
    GetClientRect(found.control, &client);
    if (found.client.x >= client.right || found.client.y >= client.bottom)
        throw std::invalid_argument("aihost: the point lies outside " + what);
    found.screen = found.client;
    ClientToScreen(found.control, &found.screen);
    auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    found.name = where + "/#" + std::to_string(at.number) + "@" + number(at.x) + "," + number(at.y);
    return found;
}

HWND focusOrThrow() {
    const HWND focus = win32::testing::focusWindow();
    if (focus == nullptr) throw std::invalid_argument("aihost: no window has the focus");
    return focus;
}

}  // namespace

// The last '/' must be followed by '#' and later by an '@'. The numbers are not checked; that is
// left to parseControlPoint.
bool looksLikeControlPoint(const std::string& text) {
    const std::size_t slash = text.rfind('/');
    return slash != std::string::npos && text.compare(slash + 1, 1, "#") == 0 &&
           text.find('@', slash) != std::string::npos;
}

// The length is checked first. "Views/#2@12,12" gives window "Views", control 2, and x and y 12,
// where x runs from '@' to the first comma after it and y is the rest. An empty window part or a
// missing '#', '@' or ',' throws.
ControlPoint parseControlPoint(const std::string& text) {
    if (text.size() > kMaxPanelInput)
        throw std::invalid_argument("longer than " + std::to_string(kMaxPanelInput) + " bytes");
    const std::size_t slash = text.rfind('/');
    const std::size_t at = slash == std::string::npos ? std::string::npos : text.find('@', slash);
    const std::size_t comma = at == std::string::npos ? std::string::npos : text.find(',', at);
    if (slash == std::string::npos || slash == 0 || at == std::string::npos || comma == std::string::npos ||
        text[slash + 1] != '#')
        throw std::invalid_argument(kForm + text);
    const std::string digits = text.substr(slash + 2, at - slash - 2);
    if (!allDigits(digits)) throw std::invalid_argument(kForm + text);
    return {text.substr(0, slash), controlNumber(digits), coordinate(text.substr(at + 1, comma - at - 1), text),
            coordinate(text.substr(comma + 1), text)};
}

std::pair<ControlPoint, ControlPoint> parseControlDrag(const std::string& text) {
    const std::size_t arrow = text.find("->");
    if (arrow == std::string::npos) throw std::invalid_argument("not WINDOW/#N@X,Y->WINDOW/#N@X,Y: " + text);
    // The text is split at the first "->".
    return {parseControlPoint(text.substr(0, arrow)), parseControlPoint(text.substr(arrow + 2))};
}

TextDrop parseTextDrop(const std::string& text) {
    // A title may hold '=' too: the point ends at the first '=' after which one reads.
    for (std::size_t equals = text.find('='); equals != std::string::npos; equals = text.find('=', equals + 1)) {
        const std::string point = text.substr(0, equals);
        if (looksLikeControlPoint(point)) return {parseControlPoint(point), text.substr(equals + 1)};
    }
    throw std::invalid_argument("not WINDOW/#N@X,Y=TEXT: " + text);
}

HWND controlsRoot(Application& app, const std::string& window) {
    // A non-zero popupRank means the name is a pop-up's; after that come panel titles, then shown
    // top-level windows.
    if (const std::size_t rank = popupRank(window)) {
        if (const HWND content = popupContentView(rank)) return content;
        throw std::invalid_argument("aihost: no pop-up " + utf::quote(window) + " is shown");
    }
    if (const AIPanelRef ref = app.findPanel(window)) {
        const HostPanel* panel = Panels::of(app).find(ref);
        // Both the record's flag and the frame's own visibility must say shown.
        if (!panel->shown || !IsWindowVisible(static_cast<HWND>(panel->frame)))
            throw std::invalid_argument("aihost: panel " + utf::quote(window) + " is not shown");
        return static_cast<HWND>(panel->client);
    }
    if (const HWND dialog = shownWindowTitled(window)) return dialog;
    throw std::invalid_argument("aihost: no window " + utf::quote(window));
}

void pressAt(Application& app, const ControlPoint& at, Press press, unsigned heldKeys) {
    const Located found = locate(app, at);
    static const char* const kVerbs[] = {"click", "double-click", "right-click"};
    // The verbs are indexed by the Press value, so their order must follow the enum's: Click,
    // DoubleClick, RightClick.
    app.trace(std::string("pointer ") + kVerbs[int(press)] + " " + found.name);
    switch (press) {
        case Press::Click:
            win32::testing::click(found.control, found.client, heldKeys);
            break;
        case Press::DoubleClick:
            win32::testing::doubleClick(found.control, found.client, heldKeys);
            break;
        case Press::RightClick:
            win32::testing::rightClick(found.control, found.client, heldKeys);
            break;
    }
}

void hoverAt(Application& app, const ControlPoint& at) {
    const Located found = locate(app, at);
    app.trace("pointer hover " + found.name);
    win32::testing::movePointer(found.screen);
}

void dragBetween(Application& app, const ControlPoint& from, const ControlPoint& to) {
    const Located start = locate(app, from);
    const Located end = locate(app, to);
    app.trace("pointer drag " + start.name + " -> " + end.name);
    std::vector<POINT> moves;
    // The moves fall at 1/4, 2/4, 3/4 and all of the way, in integer pixels: from x 0 to x 10 they
    // are 2, 5, 7 and 10.
    for (int i = 1; i <= kDragMoves; ++i)
        moves.push_back(POINT{start.screen.x + (end.screen.x - start.screen.x) * i / kDragMoves,
                              start.screen.y + (end.screen.y - start.screen.y) * i / kDragMoves});
    std::size_t made = 0;
    bool released = false;
    DragInProgress& drag = DragInProgress::of(app);
    // Code that runs inside a move can call rest to make the remaining moves and release the drag
    // there. made and released are shared, so the loop below then stops.
    drag.rest = [&] {
        while (made < moves.size()) win32::testing::dragTo(moves[made++]);
        win32::testing::releaseDrag();
        released = true;
    };
    win32::testing::movePointer(start.screen);
    win32::testing::pressButton(win32::testing::Button::Left);
    while (made < moves.size() && !released) win32::testing::movePointer(moves[made++]);
    // Cleared before returning, since rest captures this function's locals.
    drag.rest = nullptr;
    // The button is released here only when rest did not already end the drag.
    if (!released) win32::testing::releaseButton(win32::testing::Button::Left);
}

void dropTextAt(Application& app, const TextDrop& drop) {
    const Located found = locate(app, drop.target);
    app.trace("pointer drop " + utf::quote(drop.text) + " on " + found.name);
    const DWORD effect = win32::testing::dropText(found.control, found.client, drop.text);
    // The drop's effect is recorded as "copy" when DROPEFFECT_COPY is set, otherwise as "none".
    DroppedTexts::of(app).lines.push_back("dropped " + utf::quote(drop.text) + " -> " +
                                          (effect & DROPEFFECT_COPY ? "copy" : "none"));
}

void pressKeyInFocus(Application& app, int key, const std::string& name) {
    // Throws before tracing when no window has the focus; the key itself goes to whatever window
    // has it.
    focusOrThrow();
    app.trace("key " + name);
    win32::testing::pressKey(key);
}

void typeIntoFocus(Application& app, const std::string& text) {
    focusOrThrow();
    app.trace("type " + utf::quote(text));
    win32::testing::typeText(text);
}

}  // namespace aihost
