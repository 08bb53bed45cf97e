// The UI layer's globals record: the middle link of the framework's globals chain. Its
// first field leads to the core block; its lists name the open windows of each kind,
// which add themselves when created and remove themselves when destroyed (the lists do
// not own them).
#pragma once
#include "core/utils/List.h"
#include "zel_pui/Sources/widgets/EntryOwnership.h"

namespace zel::core { struct PluginGlobals; }

namespace zel::pui {

class FloatingDialog;
class ModalDialog;
class BorderlessPanel;
class ControlBar;
class Panel;
class Widget;
struct SvgPictures;

struct PluginGlobals {
    PluginGlobals();
    ~PluginGlobals();
    PluginGlobals(const PluginGlobals&) = delete;
    PluginGlobals& operator=(const PluginGlobals&) = delete;

    zel::core::PluginGlobals* core = nullptr;  // set by the intermediate plug-in layer
    utils::List<FloatingDialog*> floatingDialogs;
    utils::List<ModalDialog*> modalDialogs;
    utils::List<BorderlessPanel*> borderlessPanels;
    utils::List<ControlBar*> controlBars;
    utils::List<Panel*> panels;
    // Where the next panel goes: each new panel adds 30 to both coordinates first.
    double panelCascadeX = 200;
    double panelCascadeY = 200;

    // While set, controls report no value change for a text set by code.
    bool suppressTextChange = false;
    bool suppressValueChange = false;
    // When `largeFontOverride` is set, `largeFont` chooses the control font size instead of
    // the host's UI language.
    bool largeFontOverride = false;
    bool largeFont = false;
    // Set while a modal dialog runs: a dialog made then belongs to the active window.
    bool modalRunning = false;
    // Alerts run only while set; set with the UI layer and never cleared.
    bool alertsEnabled = true;
    // Set while the host's colour picker runs for a colour well.
    bool colorPickerRunning = false;

    // Whether destroyed list widgets delete their entry records (set at start).
    EntryOwnershipFlags entryOwnership;
    // The widget whose entry records a scoped pause keeps, while one runs.
    const Widget* entryRecordsKeptFor = nullptr;

    // The widget of the last event of each kind; not owned, never cleared.
    Widget* lastClicked = nullptr;
    Widget* lastDoubleClicked = nullptr;
    Widget* lastValueChanged = nullptr;
    Widget* lastValueChanging = nullptr;
    Widget* lastFocused = nullptr;
    Widget* lastBlurred = nullptr;

    // Custom widgets: the widget of the last event of each of their mouse and draw
    // callbacks (not owned, never cleared).
    Widget* lastMouseEnter = nullptr;
    Widget* lastMouseMove = nullptr;
    Widget* lastMouseLeave = nullptr;
    Widget* lastMouseDown = nullptr;
    Widget* lastMouseDrag = nullptr;
    Widget* lastMouseUp = nullptr;
    Widget* lastDrawn = nullptr;

    // Tree views: while set, a node opened or closed by code runs no expand callback; the
    // widgets of the last in-place edit and the last expand or collapse (not owned).
    bool suppressTreeExpand = false;
    Widget* lastEdited = nullptr;
    Widget* lastExpanded = nullptr;
    // The column view whose cell click or double-click callback runs (not owned).
    Widget* lastCellEvent = nullptr;

    // The browser view, host window and bitmaps of SVG pictures; owned, made on first use.
    SvgPictures* svgPictures = nullptr;
};

// The record when the implementation globals and their UI record exist, else null.
PluginGlobals* uiGlobals();

}  // namespace zel::pui

// The containers the record holds are instantiated once, in PluginGlobals.cpp, so the
// files that reach the record do not each compile their virtual members again.
namespace zel::utils {
extern template class List<pui::FloatingDialog*>;
extern template class List<pui::ModalDialog*>;
extern template class List<pui::BorderlessPanel*>;
extern template class List<pui::ControlBar*>;
extern template class List<pui::Panel*>;
}  // namespace zel::utils
