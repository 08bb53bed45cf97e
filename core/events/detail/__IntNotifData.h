// The private records behind the notifications: whether the notification is valid, its
// notifier type, and the payload each kind copied from the host's notify data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/events/Notification.h"

namespace zel::core {

struct __IntNotifData {
    explicit __IntNotifData(NotifierType type) : type(type) {}
    virtual ~__IntNotifData() = default;
    bool valid = false;
    NotifierType type;
};

struct __IntArtChgNotifData : __IntNotifData {
    using __IntNotifData::__IntNotifData;
    std::vector<std::string> lists[3];
};

struct __IntSymChgNotifData : __IntNotifData {
    using __IntNotifData::__IntNotifData;
    std::vector<std::int32_t> codes;
    std::vector<void*> symbols;
};

template <class T>
T& Notification::own() const {
    return static_cast<T&>(*data_);
}

}  // namespace zel::core
