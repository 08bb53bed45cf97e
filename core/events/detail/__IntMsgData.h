// The private record behind a message: its code, the host's record and whether the
// message is valid. Message classes that keep more derive their own record from it.
#pragma once
#include "core/events/Message.h"

namespace zel::core {

struct __IntMsgData {
    __IntMsgData(MessageType code, void* record) : code(code), record(record) {}
    virtual ~__IntMsgData() = default;
    bool valid = false;
    MessageType code;
    void* record;
};

template <class T>
T& Message::own() const {
    return static_cast<T&>(*data_);
}

}  // namespace zel::core
