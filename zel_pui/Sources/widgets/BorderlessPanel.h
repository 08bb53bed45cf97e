// A frameless pop-up panel, shown next to the widget that opened it and holding working
// copies (clones) of the widgets of a source panel. Events on a clone are forwarded to its
// source widget and the clones then follow their sources again. Every pop-up is registered
// in the UI globals while it exists; the walks over that registry live here, beside the
// refresh of the control bars.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "aip/geo/Point.h"
#include "aip/geo/Size.h"
#include "core/utils/Vector.h"

namespace zel::pui {

struct CloneRow;
class CustomWidget;
class Panel;
class RadioButtonGroup;
class TabOrder;
class Widget;
class Window;
class WinMfcBorderlessPanel;

// Seconds since 1970-01-01 UTC with a microsecond fraction, from one reading of the
// system time: the clock of the pop-ups' close stamps and of their openers' re-open guard.
double popupClockSeconds();

class BorderlessPanel {
public:
    // A clone and the source widget it was copied from.
    using ClonePair = std::pair<Widget*, Widget*>;

    // A click on the opener within this many seconds of a close by deactivation does not
    // open the pop-up again: it was that click that closed it.
    static constexpr double kReopenGuardSeconds = 0.2;

    // Registers the pop-up and makes its hidden window at the screen's (0, 0) with the
    // size in points; without the framework's globals only the fields are set.
    BorderlessPanel(bool modal, const zel::aip::Point& origin, const zel::aip::Size& size);
    // Empties the pop-up, leaves the registry, cancels its pending deferred steps, unlinks
    // the pop-ups nested in it, then destroys its window and dialog. Use retire() from
    // code that may run inside one of its events.
    virtual ~BorderlessPanel();
    BorderlessPanel(const BorderlessPanel&) = delete;
    BorderlessPanel& operator=(const BorderlessPanel&) = delete;

    // Drops the clones and makes a clone of every widget of the source panel, in the
    // panel's order, with the forwarding callbacks on them. Null empties the pop-up.
    // Nothing without a window.
    void setContents(Panel* source);
    // Every clone takes its source's state again; the tab orders and radio groups among
    // the clones are rebuilt in the sources' own order; with `resize` the pop-up follows
    // the source panel's size, keeping its top-left corner.
    void syncClones(bool resize);
    // True while setContents gives the clones it has just placed their first sync: each
    // was copied from its source a moment before.
    bool placingClones() const { return placing_; }

    // Shows the pop-up; the clone of `focus` (a source widget) takes the focus 0.1 s later.
    // A modal pop-up runs its modal loop and returns once it was closed.
    void show(Widget* focus);
    // Ends a modal pop-up's modal loop, hides any other; nothing without a dialog.
    void close();
    // close on every registered pop-up.
    static void closeAll();
    // Every visible registered pop-up stays open through its next change of activation:
    // a window that takes the activation from inside a pop-up (the host's colour picker)
    // does not close it.
    static void keepVisibleOpenThroughDeactivation();
    bool isVisible() const;

    // Screen pixels, not scaled.
    void setPosition(const zel::aip::Point& origin);
    zel::aip::Point position() const;
    // Points: the window is the size at the UI scale, the content view one pixel inside.
    void setSize(const zel::aip::Size& size);
    zel::aip::Size size() const { return size_; }

    // The pop-up whose clone opened this one; not owned.
    void setParentPanel(BorderlessPanel* parent) { parentPanel_ = parent; }
    BorderlessPanel* parentPanel() const { return parentPanel_; }
    void setLastCloseTime(double seconds) { lastCloseTime_ = seconds; }
    double lastCloseTime() const { return lastCloseTime_; }
    // Whether less than kReopenGuardSeconds passed since the last close by deactivation.
    bool withinReopenGuard() const;
    // One-shot: the pop-up stays open through its next change of activation.
    void setIgnoreNextDeactivation(bool ignore) { ignoreNextDeactivation_ = ignore; }
    bool ignoresNextDeactivation() const { return ignoreNextDeactivation_; }

    bool isModal() const { return modal_; }
    Window* window() const { return window_; }
    WinMfcBorderlessPanel* dialog() const { return dialog_; }
    // Its window was destroyed from outside (with the window that owns it).
    void forgetDialog();
    Panel* sourcePanel() const { return sourcePanel_; }
    // The clones with their sources, in the source panel's order.
    const std::vector<ClonePair>& clones() const { return clones_; }
    // The clone of a source widget, or null.
    Widget* cloneOf(const Widget* source) const;
    // The clone that focusShownWidget will focus, or null.
    Widget* focusClone() const { return focusClone_; }

    // After a change of the host's theme: every registered pop-up repaints its background
    // and its widgets follow.
    static void refreshAll();
    // A panel that goes empties and closes every pop-up that mirrors it.
    static void sourcePanelGone(const Panel* panel);
    // The visible registered pop-up whose window is `window`, or null.
    static BorderlessPanel* visibleWithWindow(const Window* window);

    // The window's activation changed (WM_NCACTIVATE after its default processing).
    void activationChanged(bool active);

    // Keeps the pop-up alive while one of its events or its modal run is on the stack: a
    // pop-up retired meanwhile is deleted when the outermost one ends.
    class Activity {
    public:
        explicit Activity(BorderlessPanel* panel);
        ~Activity();
        Activity(const Activity&) = delete;
        Activity& operator=(const Activity&) = delete;

    private:
        BorderlessPanel* panel_;
    };

    // What a forwarded event asks for once the source's event has run.
    enum class After { Nothing, Sync, SyncKeepingTyping };

    // The forwarding callbacks the clones run; each acts only for a clone of this pop-up.
    void forwardButtonClick();
    void forwardColorWellChange();
    void forwardCustomWidgetMouseEnter();
    void forwardCustomWidgetMouseMove();
    void forwardCustomWidgetMouseLeave();
    void forwardCustomWidgetMouseDown();
    void forwardCustomWidgetMouseDrag();
    void forwardCustomWidgetMouseUp();
    // The source draws into its own control and the clone takes its pixels; no re-sync.
    void forwardCustomWidgetDraw();
    void forwardCheckboxClick();
    void forwardRadioButtonClick();
    void forwardLabelClick();
    void forwardComboBoxChange();
    void forwardComboBoxChanging();
    void forwardPopupMenuChange();
    void forwardHierarchicalViewChange();
    void forwardHierarchicalViewToggle();
    void forwardColumnViewClick();
    void forwardColumnViewChange();
    void forwardColumnViewEdit();
    void forwardHierColumnViewClick();
    void forwardHierColumnViewToggle();
    void forwardHierColumnViewChange();
    void forwardHierColumnViewEdit();
    void forwardSliderChanging();
    void forwardStepperUp();
    void forwardStepperDown();
    void forwardTextFieldChange();
    void forwardTextFieldChanging();
    void forwardTextViewChange();
    void forwardTextViewChanging();

private:
    friend void retire(BorderlessPanel* panel);

    void createWindow();
    // The content view one pixel inside the window, both at the UI scale.
    void fitWindow();
    // The deferred steps: focus the shown clone; close after a loss of activation.
    void focusShownWidget();
    void closeAfterDeactivation();
    void cancelDeferredSteps();
    // Takes apart and frees the clones' tab orders and radio groups.
    void dismantleGroupings();
    void addForwarders(Widget& clone, const CloneRow& row);
    // The event's widget as one of this pop-up's clones of the given type and class, with
    // its source; false when the event is not one of them.
    template <class W>
    bool mappedPair(Widget* current, std::int32_t type, W*& clone, W*& source) const;
    // Whether the pair still stands after client code ran: the pop-up was not retired, the
    // clone is mapped to the source and the source is still a widget of the source panel.
    bool stillMapped(const Widget* clone, const Widget* source) const;
    bool sourceListed(const Widget* source) const;
    // The forwarding pattern: for a clone of this pop-up, `step` carries the clone's value
    // to the source and fires the source's event; then, unless the client's callback took
    // the pair away, the re-sync the step asked for.
    template <class W, class Step>
    void forwardEvent(Widget* current, std::int32_t type, Step step);
    // A keystroke in a cloned text field or view: the source takes the key and the text.
    template <class Entry>
    void forwardTyping(Widget* current, std::int32_t type);
    // A custom widget's mouse event: the source takes the clone's mouse state and fires
    // the same event.
    void forwardCustomWidgetMouse(Widget* current, bool (CustomWidget::*fire)());
    // A cloned tree's expand or collapse: the source's entry of the same id path takes the
    // clone's state, then the source's expand callback runs with it as the expanded entry.
    template <class View>
    void forwardToggle(std::int32_t type);
    // A cell click on a cloned column view: the source's callback runs with the source's
    // row of the same id (or id path) and the clone's column set, reset after it.
    template <class View>
    void forwardCellClick(std::int32_t type);
    // An in-place edit of a cloned column view: the text goes into the source's cell of
    // the same row and column, then the source's edit callback runs with that cell set.
    template <class View>
    void forwardCellEdit(std::int32_t type);

    Window* window_ = nullptr;                 // owned
    WinMfcBorderlessPanel* dialog_ = nullptr;  // its window is destroyed with the pop-up
    Panel* sourcePanel_ = nullptr;             // not owned
    bool modal_ = false;
    zel::aip::Point origin_;
    zel::aip::Size size_;
    Widget* focusClone_ = nullptr;             // not owned; one of the clones
    std::vector<ClonePair> clones_;            // the clones are owned
    utils::Vector<TabOrder*> tabOrders_;       // owned
    utils::Vector<RadioButtonGroup*> radioGroups_;  // owned
    double lastCloseTime_ = 0;
    BorderlessPanel* parentPanel_ = nullptr;   // not owned
    bool ignoreNextDeactivation_ = false;
    CFont font_;
    std::uint64_t pendingFocus_ = 0;  // the scheduled steps' ids; 0 when none
    std::uint64_t pendingClose_ = 0;
    int activity_ = 0;
    bool retired_ = false;
    bool placing_ = false;
};

// Deletes the pop-up now or, while one of its events or its modal run is on the stack,
// empties, closes and unregisters it at once and deletes it when that unwinds. Nothing for
// null.
void retire(BorderlessPanel* panel);

// After a change of the host's theme: the widgets of every registered control bar follow it.
void refreshAllControlBars();

}  // namespace zel::pui
