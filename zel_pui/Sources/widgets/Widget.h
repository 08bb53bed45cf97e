// The Windows implementation base of every widget: for now only what a window's refresh
// of its widgets needs.
#pragma once
#include <afxwin.h>

namespace zel::pui {

class Widget {
public:
    Widget() = default;
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // With a control: marks its whole area for repainting, without erasing.
    virtual void invalidate();
    // Follows a change of the host's theme; most controls only repaint.
    virtual void refresh() { invalidate(); }

protected:
    CWnd* platformWindow_ = nullptr;  // owned; made by the concrete widget
};

}  // namespace zel::pui
