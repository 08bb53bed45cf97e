// The private records behind the notifier handles: the counted container every copy
// shares, registered in the core registry under its id, and what the notifier is.
#pragma once
#include <cstdint>

#include "core/Callback.h"

namespace zel::core {

enum NotifierType : std::int32_t;

struct __NotifierImpl {
    __NotifierImpl(NotifierType type, Callback* callback) : type(type), callback(callback) {}
    virtual ~__NotifierImpl() { delete callback; }
    NotifierType type;
    Callback* callback;  // owned clone
    bool enabled = true;
};

struct __IntNotifierData {
    explicit __IntNotifierData(__NotifierImpl* impl) : impl(impl) {}
    virtual ~__IntNotifierData() { delete impl; }
    __NotifierImpl* impl;
};

struct __IntNotifierContainer {
    __IntNotifierContainer();
    virtual ~__IntNotifierContainer() { delete data; }
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntNotifierData* data = nullptr;
};

}  // namespace zel::core
