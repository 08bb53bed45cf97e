// OLE drag and drop for widgets: a drop target bound to one widget's control, which takes
// Unicode text while the widget accepts drops, and the drag of a widget's text.
#pragma once
#include <afxole.h>

#include <string>

namespace zel::pui {

class CustomEventsWidget;
class Widget;

// Accepts a drag when it is over the bound widget's own control, the widget takes drops
// (DroppableWidget, flag on) and the drag offers Unicode text; anything else is refused
// with no event.
class WinMfcDragDropTarget : public COleDropTarget {
public:
    // Binds the target to the widget and registers the widget's control; false without one.
    bool registerWidget(Widget* widget);
    // Registers a window for drops (RegisterDragDrop).
    bool registerWindow(CWnd* window);

    // The copy effect when accepted; no event on entering.
    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
    // The copy effect when accepted, after the widget's drag-over event (client pixels);
    // none when the event threw (written to the debug output, as at every platform entry).
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
    // Hands the text (UTF-8) and the point (client pixels) to the widget; FALSE when the
    // text announced cannot be had or the widget's drop event threw.
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

private:
    bool accepts(CWnd* window, COleDataObject* data) const;

    Widget* widget_ = nullptr;  // not owned
};

// The data of one drag: the dragged text.
class WinMfcDragDataSource : public COleDataSource {};

// Steers one drag with the default rules.
class WinMfcDragDropSource : public COleDropSource {};

// Drags the text (UTF-8) as Unicode text with the copy effect; returns when the drag ends.
void dragText(const std::string& text);
// The same from a press the widget tracks: the drag's loop takes the button's release, so
// the press ends (as a drag) when the drag returns.
void dragPressed(CustomEventsWidget& press, const std::string& text);

}  // namespace zel::pui
