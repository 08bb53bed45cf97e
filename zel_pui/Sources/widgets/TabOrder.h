// The platform side of a window's tab order: widgets through which Tab and Shift+Tab move
// the focus, skipping disabled and hidden ones and wrapping at the ends. Every listed widget
// links back to it; a widget that dies leaves it.
#pragma once
#include "core/utils/List.h"

namespace zel::pui {

class Widget;

// A text field: the tab order focuses it by selecting all its text.
class SelectsAllText {
public:
    virtual ~SelectsAllText() = default;
    virtual void selectAllText() = 0;
};

class TabOrder {
public:
    TabOrder();
    // Clears the link of every listed widget.
    virtual ~TabOrder();
    TabOrder(const TabOrder&) = delete;
    TabOrder& operator=(const TabOrder&) = delete;

    // Nothing for null or a widget already listed.
    void append(Widget* widget);
    void prepend(Widget* widget);
    // The list must not be empty.
    Widget* removeLast();
    Widget* removeFirst();
    bool contains(Widget* widget) const;
    utils::List<Widget*>* widgets() const { return widgets_; }

    // Focuses the next (previous) widget that can take the focus, wrapping round; when
    // the current widget is alone, commits its value and focuses it again.
    void focusNext(Widget* current);
    void focusPrevious(Widget* current);

    // Unlists a widget that is going away, without touching it.
    void forget(Widget* widget);

private:
    template <class Iterator>
    void focusFrom(Iterator begin, Iterator end, Widget* current);

    utils::List<Widget*>* widgets_;  // owned list; widgets not owned
    bool commitWhenAlone_ = true;
};

}  // namespace zel::pui
