// What the user does with the pointer and the keyboard at points of the plug-ins' controls
// (aihost --click, --double-click, --right-click, --hover, --drag at WINDOW/#N@X,Y,
// --drop-text, --key, --type-focus), through the win32 and OLE stand-ins' input helpers.
// A window's controls are counted as a panel's are (aihost/panel_input.h).
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include <aihost/application.h>

namespace aihost {

// A point of a control: WINDOW/#N@X,Y. WINDOW (what comes before the last '/') is a panel's
// title or a shown dialog's; X and Y are points from the control's top-left (decimal digits
// with at most one point), scaled to pixels by the window scale.
struct ControlPoint {
    std::string window;
    std::size_t number = 0;  // from 1
    double x = 0;
    double y = 0;
};

// Whether the text has the form of a control point (its part after the last '/' starts "#"
// and holds "@"); such a text that does not read is malformed rather than a caption.
bool looksLikeControlPoint(const std::string& text);
// WINDOW/#N@X,Y; std::invalid_argument when malformed.
ControlPoint parseControlPoint(const std::string& text);
// T1->T2.
std::pair<ControlPoint, ControlPoint> parseControlDrag(const std::string& text);
// T=TEXT, split at the first '=' after the point (TEXT may be empty and may hold '=').
struct TextDrop {
    ControlPoint target;
    std::string text;
};
TextDrop parseTextDrop(const std::string& text);

// The window whose controls a target counts: the client window of the shown panel of that
// title, else the shown top-level window (a floating or modal dialog) of that title;
// std::invalid_argument when there is none.
HWND controlsRoot(Application& app, const std::string& window);

enum class Press { Click, DoubleClick, RightClick };

// Each throws std::invalid_argument ("aihost: ...") when the window or the control is not
// there or hidden, or the point lies outside the control.
// Presses and releases at the point with the keys (win32::testing::Keys) held.
void pressAt(Application& app, const ControlPoint& at, Press press, unsigned heldKeys);
// Moves the pointer to the point.
void hoverAt(Application& app, const ControlPoint& at);
// Presses at `from`, moves in four steps to `to` and releases there. When a move starts a
// drag, its loop takes the remaining moves and the release (aihost::DragInProgress).
void dragBetween(Application& app, const ControlPoint& from, const ControlPoint& to);
// Another application's drag of the text dropped at the point; recorded in DroppedTexts.
void dropTextAt(Application& app, const TextDrop& drop);
// A key (its virtual key and name, aihost::namedKey) or a text typed into the window that
// has the focus; std::invalid_argument when no window has it.
void pressKeyInFocus(Application& app, int key, const std::string& name);
void typeIntoFocus(Application& app, const std::string& text);

// The rest of a --drag, for the drag loop that one of its moves started; the modal
// answerer runs it when that loop first goes idle.
struct DragInProgress : Application::Component {
    static DragInProgress& of(Application& app) { return app.component<DragInProgress>(); }
    std::function<void()> rest;
};

// What --drop-text dropped: `dropped "<text>" -> copy|none`, printed after the session.
struct DroppedTexts : Application::Component {
    static DroppedTexts& of(Application& app) { return app.component<DroppedTexts>(); }
    std::vector<std::string> lines;
};

}  // namespace aihost
