// What the event registry knows of the host call being handled: its caller and selector
// and the registry's own copy of the host's message record.
#pragma once
#include <sdk/ai_notifier.h>

#include <string>

namespace zel::aip {

class Message {
public:
    virtual ~Message() = default;
    std::string caller;
    std::string selector;
    void* data = nullptr;  // the registry's heap copy of the record, or null
};

// The notification being delivered.
class NotifyData {
public:
    virtual ~NotifyData() = default;
    AINotifierHandle notifier = nullptr;
    std::string notifierName;
    void* reserved = nullptr;  // cleared at every notification
};

}  // namespace zel::aip
