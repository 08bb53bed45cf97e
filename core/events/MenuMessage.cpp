/*
 * Builds menu messages that own a copy of the menu item named in the host record, and runs that
 * item's callback for a dispatched message.
 */
#include "core/events/MenuMessage.h"

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <cstring>

#include "core/events/detail/__IntMsgData.h"
#include "core/menus/MenuItem.h"

namespace zel::core {

namespace {

struct __IntMenuMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    MenuItem* item = nullptr;
    ~__IntMenuMsgData() override { delete item; }
};

AIMenuItemHandle itemHandleOf(const void* record) {
    AIMenuItemHandle handle = nullptr;
    // The item handle sits right after the SPMessageData header; memcpy reads it without needing
    // the record to be aligned for the handle type.
    std::memcpy(&handle, static_cast<const unsigned char*>(record) + sizeof(SPMessageData), sizeof handle);
    return handle;
}

}  // namespace

MenuMessage::MenuMessage(const MenuItem& item, MessageType code, void* record)
    : Message(new __IntMenuMsgData(code, record), code == 270 || code == 280) {
    // The item is copied only for a valid message, so menuItem() of an invalid one is null.
    if (valid()) own<__IntMenuMsgData>().item = new MenuItem(item);
}

MenuItem* MenuMessage::menuItem() const { return own<__IntMenuMsgData>().item; }

Message* makeMenuMessage(MessageType code, void* record) {
    const MenuItem item(itemHandleOf(record));
    return new MenuMessage(item, code, record);
}

void runMenuCallback(const Message* message) {
    const auto* menu = dynamic_cast<const MenuMessage*>(message);
    // Does nothing for a message of another class, or for one without an item.
    if (MenuItem* item = menu != nullptr ? menu->menuItem() : nullptr) runMenuItemCallback(*item);
}

}  // namespace zel::core
