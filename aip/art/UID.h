// zel::aip::UID: the one wrapper of a host UID reference, registered in the implementation
// globals under the reference. Its uses count the public handles and the objects that
// keep it; the last release gives the wrapper's host count back and unregisters it.
// Every operation that asks the host about a UID needs an open document.
#pragma once
#include <sdk/ai_uid.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zel::aip {

class Art;

class UID {
public:
    UID(const UID&) = delete;
    UID& operator=(const UID&) = delete;

    // The wrapper of the reference with one more use; null for a null reference or
    // without a document. The caller keeps its own host count of the reference.
    static UID* getOrCreate(AIUIDRef ref);
    // The wrapper of the art's UID (made when the art has none), with one use for the caller.
    static UID* forArt(AIArtHandle art);
    // The wrapper of the UID a UIDREF points at, with one use for the caller.
    static UID* forUIDRef(AIUIDREFRef ref);

    // One use less; the last one frees the wrapper.
    void release();

    AIUIDRef ref() const { return ref_; }
    std::int32_t uses() const { return uses_; }
    // The art the UID names, or null.
    AIArtHandle hostArt() const;
    std::unique_ptr<Art> artObject() const;
    // A new host UIDREF for the UID, which the caller releases; null without a document.
    AIUIDREFRef newUIDRef() const;
    // The readable name; "" when the host cannot give one.
    std::string name() const;
    // Stores the name, escaped, on the art the UID names; nothing when the host refuses it.
    void setName(const std::string& readable) const;

private:
    explicit UID(AIUIDRef ref) : ref_(ref) {}
    ~UID() = default;

    std::int32_t uses_ = 0;
    AIUIDRef ref_;
};

}  // namespace zel::aip
