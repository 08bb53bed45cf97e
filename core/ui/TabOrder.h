// The keyboard tab order of a window: its widgets in order, kept in step with the
// platform tab order that moves the focus. Every window makes one; copies share it.
#pragma once
#include <memory>
#include <vector>

namespace zel::core {

class Widget;
struct __IntTabOrderContainer;

class TabOrder {
public:
    // Inert when made before the UI layer has built its globals.
    TabOrder();
    TabOrder(const TabOrder& other);
    virtual bool operator==(const TabOrder& other) const;
    virtual bool operator!=(const TabOrder& other) const;
    virtual bool contains(const Widget& widget) const;
    virtual std::vector<std::shared_ptr<Widget>> widgets() const;
    // Empty when the order is.
    virtual std::shared_ptr<Widget> first() const;
    // Nothing for a widget already in the order.
    virtual void pushFront(const Widget& widget);
    // The out handle shares the removed widget; false for an empty order.
    virtual bool popFront(std::shared_ptr<Widget>& widget);
    virtual std::shared_ptr<Widget> last() const;
    virtual void pushBack(const Widget& widget);
    virtual bool popBack(std::shared_ptr<Widget>& widget);
    virtual void focusNext(const Widget& widget);
    virtual void focusPrevious(const Widget& widget);
    virtual ~TabOrder();
    virtual TabOrder& operator=(const TabOrder& other);

private:
    __IntTabOrderContainer* container_;
};

}  // namespace zel::core
