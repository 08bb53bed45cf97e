// The private record behind the application object: the handles it gives out.
#pragma once
#include <memory>

namespace zel::core {

class CurrentDocument;
class HostPreferences;

struct __IntIllustratorData {
    __IntIllustratorData();
    virtual ~__IntIllustratorData();
    std::unique_ptr<CurrentDocument> currentDocument;
    std::unique_ptr<HostPreferences> hostPreferences;
};

}  // namespace zel::core
