// A client's handle for one item of the host's menus. Handles of the same host item share
// one record, registered in the core registry under the host handle, so the handle the
// dispatcher builds for a chosen item reaches the callback the client gave.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/menus/BuiltinMenuGroup.h"
#include "core/Callback.h"
#include "core/HostHandles.h"

namespace zel::core {

class MenuGroup;
struct __IntMenuItemContainer;

class MenuItem {
public:
    MenuItem();  // an empty item
    // Adds an item to the host menu, in the client's group or in a built-in one. The text "-"
    // makes a separator. A group without a host name leaves the item empty.
    MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback);
    MenuItem(BuiltinMenuGroup group, const std::string& text, const Callback& callback);
    // Shares the record of a host item, or registers one without callback.
    explicit MenuItem(MenuItemHandle handle);
    MenuItem(const MenuItem& other);
    virtual ~MenuItem();

    // Takes the item out of the host menu; every handle sharing it is empty afterwards.
    virtual void destroy();
    virtual MenuItem& operator=(const MenuItem& other);
    virtual bool operator==(const MenuItem& other) const;
    virtual bool operator!=(const MenuItem& other) const { return !(*this == other); }

    virtual MenuItemHandle aiMenuItemHandle() const;
    virtual bool isEmpty() const;
    virtual bool isSeparator() const;
    // The group the host has the item in; null when there is none.
    virtual std::unique_ptr<MenuGroup> group() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool checked() const;
    virtual void setChecked(bool checked);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    // The stored clone (kept by the item), or null when the item has no host handle.
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

private:
    void add(const std::string& groupName, const std::string& text, const Callback& callback);
    void release();
    __IntMenuItemContainer* container_;
};

// What the host's ("AI Menu", "AI Go") asks for: runs the callback stored for the item, if any.
void runMenuItemCallback(const MenuItem& item);

}  // namespace zel::core
