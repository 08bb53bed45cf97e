// OLE drag and drop for widgets: a drop target bound to one widget's control, which takes
// Unicode text while the widget accepts drops, and the drag of a widget's text.
#pragma once
#include <afxole.h>

#include <string>

namespace zel::pui {

class DroppableWidget;
class Widget;

class WinMfcDragDropTarget : public COleDropTarget {
public:
    // Registers the widget's control window for drops; false without one.
    bool registerWidget(Widget* widget);

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
    // The copy effect while the widget accepts drops and the drag offers Unicode text.
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
    // Hands the text (UTF-8) and the point (client pixels) to the widget.
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

private:
    DroppableWidget* droppable_ = nullptr;  // not owned
};

// The data of one drag: the dragged text.
class WinMfcDragDataSource : public COleDataSource {};

// Steers one drag with the default rules.
class WinMfcDragDropSource : public COleDropSource {};

// Drags the text (UTF-8) as Unicode text with the copy effect; returns when the drag ends.
void dragText(const std::string& text);

}  // namespace zel::pui
