// A client's handle for a group of items in the host's menus: a submenu inside a built-in
// group (opened by a header item) or a group placed next to a built-in group. Host groups
// cannot be removed; destroying a group removes its header item. Handles of the same host
// group share one record, registered in the core registry under the host handle.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HostHandles.h"
#include "core/menus/BuiltinMenuGroup.h"

namespace zel::core {

class MenuItem;
struct __IntMenuGroupContainer;

class MenuGroup {
public:
    // One entry of a group's contents: exactly one of the two is set.
    struct Child {
        ~Child();
        std::unique_ptr<MenuGroup> group;
        std::unique_ptr<MenuItem> item;
    };

    MenuGroup();  // an empty group
    // A new group named after the built-in group and the text: a submenu inside it, or, with
    // nextToGroup, a group placed next to it. flag4 and flag2 add those host option bits to
    // a group placed next to a built-in one.
    MenuGroup(BuiltinMenuGroup builtin, const std::string& text, std::uint8_t options, bool nextToGroup, bool flag4,
              bool flag2);
    // Shares the record of a host group, or registers one; without a header item given, the
    // first host item named like the group is taken as its header.
    explicit MenuGroup(MenuGroupHandle group, MenuItemHandle headerItem = nullptr);
    MenuGroup(const MenuGroup& other);
    virtual ~MenuGroup();

    // Removes the header item from the host menu; every handle sharing the group is empty afterwards.
    virtual void destroy();
    virtual MenuGroup& operator=(const MenuGroup& other);
    virtual bool operator==(const MenuGroup& other) const;
    virtual bool operator!=(const MenuGroup& other) const { return !(*this == other); }

    virtual MenuGroupHandle aiMenuGroupHandle() const;
    virtual MenuItemHandle aiMenuItemHandle() const;  // the header item
    virtual bool isEmpty() const;
    virtual bool isHeaderless() const;
    // The group holding the header item; null when there is none.
    virtual std::unique_ptr<MenuGroup> parentGroup() const;
    // The group's items and submenus, in the host's item order.
    virtual std::vector<std::shared_ptr<Child>> children() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual bool hasOption1() const;
    virtual void setOption1(bool on);

private:
    void addSubmenu(const std::string& builtinName, const std::string& text, std::uint8_t options);
    void addNextTo(const std::string& builtinName, const std::string& text, std::int32_t options);
    void adopt(MenuGroupHandle group, MenuItemHandle headerItem);
    void release();
    __IntMenuGroupContainer* container_;
};

}  // namespace zel::core
