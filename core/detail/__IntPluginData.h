// The private record behind the plug-in object: the intermediate layer and the holder of
// the dispatcher.
#pragma once

namespace zel::core {

class __IntPluginSubclass;
class __IntDispatcherData;

// Owns the dispatcher; the shutdown phase deletes it.
struct __IntDispatcherHolder {
    __IntDispatcherData* dispatcher = nullptr;
    ~__IntDispatcherHolder();
};

struct __IntPluginData {
    virtual ~__IntPluginData();
    __IntPluginSubclass* plugin = nullptr;
    __IntDispatcherHolder* dispatcherHolder = nullptr;
};

}  // namespace zel::core
