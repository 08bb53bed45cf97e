// What the user does with the controls inside the plug-ins' panels (aihost --click, --type,
// --choose, --hold): pointer and key input through the win32 stand-in's input helpers, so
// the controls' own messages run. A panel's controls are the windows inside its client
// area that have a control id (the outermost only), counted from 1 in the order created.
#pragma once
#include <cstddef>
#include <string>

#include <windows.h>

namespace aihost {

class Application;

// A control as the command line names it: "PANEL/CAPTION" (the first visible control of
// that text) or "PANEL/#N". PANEL is what comes before the first '/': a panel's title, or
// "popup" (the topmost shown frameless pop-up), "popup2" the next one down, and so on.
struct PanelControl {
    std::string panel;
    std::string caption;     // empty when named by number
    std::size_t number = 0;  // from 1; 0 when named by caption
};

// The longest value of --click, --type and --choose, in bytes.
constexpr std::size_t kMaxPanelInput = 4096;

// Decimal digits only, at least one.
bool allDigits(const std::string& text);
// N of "#N" from its digits: a whole number from 1 to 65535; std::invalid_argument otherwise.
std::size_t controlNumber(const std::string& digits);
// The rank of a pop-up's name, from the top: 1 for "popup", N for "popupN" (N without
// leading zeros; "popup1" is "popup"); 0 for any other name.
std::size_t popupRank(const std::string& name);
// The content view of the rank-th shown frameless pop-up from the top of the z-order (a
// dialog window without a caption that holds a window), or null when fewer are shown.
HWND popupContentView(std::size_t rank);

// A window's class name as registered, and in lower case, since classes are found without
// regard to case.
std::string windowClassName(HWND window);
std::string lowerWindowClassName(HWND window);

// PANEL/CAPTION or PANEL/#N; std::invalid_argument when malformed.
PanelControl parsePanelControl(const std::string& text);

// PANEL/#N=VALUE, split at the first '=' after the number (VALUE may be empty and may hold
// '='); std::invalid_argument when malformed.
struct NumberedInput {
    PanelControl control;
    std::string value;
};
NumberedInput parseNumberedInput(const std::string& text);

// alt, shift or ctrl as win32::testing::Keys; std::invalid_argument otherwise.
unsigned parseHeldKey(const std::string& text);

// Each throws std::invalid_argument ("aihost: ...") when the panel is not there or not
// shown, or the control is not there, hidden or (typing, choosing) of another kind or
// disabled; a disabled control takes a click as it takes a user's: it does nothing.
// Clicks the centre of the control with the keys (win32::testing::Keys) held.
void clickPanelControl(Application& app, const PanelControl& control, unsigned heldKeys);
// Clicks into a text field, selects all of it, types the text (an empty text deletes the
// selection) and presses Tab to commit it.
void typeIntoPanelControl(Application& app, const PanelControl& control, const std::string& text);
// Clicks a popup menu or combo box, opens its list (F4) when the click did not, moves the
// list's mark to the first entry of exactly that text with the arrow keys and takes it
// with Enter.
void choosePanelEntry(Application& app, const PanelControl& control, const std::string& entry);

}  // namespace aihost
