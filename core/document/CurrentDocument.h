// zel::core::CurrentDocument: the client's view of whatever document the host has current
// at the time of each call. One object, made with the public application object.
#pragma once
#include <cstdint>

namespace zel::core {

class CurrentDocument {
public:
    CurrentDocument();
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    // Document units per host unit; 1 without a document.
    double documentScale() const;
    // 0 without a document.
    std::int32_t artboardCount() const;
};

}  // namespace zel::core
