// Menu messages: the dispatcher builds them for ("AI Menu", "AI Go") and
// ("AI Menu", "AI Update") around the menu item the host names in the record.
#pragma once
#include "core/events/Message.h"

namespace zel::core {

// A MenuMessage for the record's menu item (shared with every handle of that item).
Message* makeMenuMessage(MessageType code, void* record);
// Runs the callback of the message's menu item, when it has one.
void runMenuCallback(const Message* message);

}  // namespace zel::core
