/*
 * Keeps a list of widgets, each listed once, and moves the focus along it. Adding a widget links
 * it to this order, and removing it from either end, or destroying the order, clears that link;
 * forget drops a widget without touching it. focusNext and focusPrevious share one search over
 * forward or reverse iterators, so both directions wrap the same way.
 */
#include "zel_pui/Sources/widgets/TabOrder.h"

#include <iterator>

#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

bool canTakeFocus(Widget* widget) { return widget->enabled() && widget->visible(); }

// A text field selects all its text as it takes the focus.
void focusWidget(Widget* widget) {
    if (widget == nullptr) return;
    // Both tests are needed: a widget that can select all its text but is not of the text-field
    // type is only focused.
    if (auto* field = dynamic_cast<SelectsAllText*>(widget); field != nullptr && widget->type() == kTextFieldType) {
        field->selectAllText();
        return;
    }
    widget->focus();
}

}  // namespace

TabOrder::TabOrder() : widgets_(new utils::List<Widget*>) {}

TabOrder::~TabOrder() {
    for (Widget* widget : *widgets_) widget->setTabOrder(nullptr);
    delete widgets_;
}

void TabOrder::append(Widget* widget) {
    if (widget == nullptr || widgets_->contains(widget)) return;
    widgets_->pushBack(widget);
    widget->setTabOrder(this);
}

void TabOrder::prepend(Widget* widget) {
    if (widget == nullptr || widgets_->contains(widget)) return;
    widgets_->pushFront(widget);
    widget->setTabOrder(this);
}

Widget* TabOrder::removeLast() {
    Widget* last = widgets_->back();
    last->setTabOrder(nullptr);
    widgets_->popBack();
    return last;
}

Widget* TabOrder::removeFirst() {
    Widget* first = widgets_->front();
    first->setTabOrder(nullptr);
    widgets_->popFront();
    return first;
}

bool TabOrder::contains(Widget* widget) const { return widgets_->contains(widget); }

void TabOrder::forget(Widget* widget) { widgets_->removeAll(widget); }

template <class Iterator>
void TabOrder::focusFrom(Iterator begin, Iterator end, Widget* current) {
    // First pass: the first widget after current that can take the focus. If current is not
    // listed, passed never becomes true, so this pass focuses nothing.
    bool passed = false;
    for (Iterator it = begin; it != end; ++it) {
        if (passed && canTakeFocus(*it)) {
            focusWidget(*it);
            return;
        }
        if (*it == current) passed = true;
    }
    // Second pass wraps from the start and skips current: with [A, B, C] and current C, A is
    // focused if it can take the focus.
    for (Iterator it = begin; it != end; ++it) {
        if (*it != current && canTakeFocus(*it)) {
            focusWidget(*it);
            return;
        }
    }
    // Nothing else can take the focus. A lone value widget commits and is focused again even if it
    // could not take the focus itself; a null current casts to null and stops here.
    auto* committing = dynamic_cast<ValueChangedWidget*>(current);
    if (!commitWhenAlone_ || committing == nullptr) return;
    committing->valueChanged();
    focusWidget(current);
}

void TabOrder::focusNext(Widget* current) { focusFrom(widgets_->begin(), widgets_->end(), current); }

void TabOrder::focusPrevious(Widget* current) {
    focusFrom(std::make_reverse_iterator(widgets_->end()), std::make_reverse_iterator(widgets_->begin()), current);
}

}  // namespace zel::pui
