// The suites a constructor makes sure are held, acquired in the order given.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace zel::aip {

struct SuiteRequest {
    template <class T>
    SuiteRequest(const char* name, std::int32_t version, T** pointer)
        : name(name), version(version), pointer(reinterpret_cast<void**>(pointer)) {}

    const char* name;
    std::int32_t version;
    void** pointer;
};

// A refused suite does not stop the others; its operations acquire it again on use.
void ensureSuites(std::initializer_list<SuiteRequest> suites);

}  // namespace zel::aip
