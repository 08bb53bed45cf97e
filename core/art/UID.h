// zel::core::UID: the client's handle of one host UID, the host's identity of an art
// object, which also keeps the art's name. Every handle of one UID holds one use of the
// single implementation wrapper of it, so two handles are equal exactly when they stand
// for the same UID.
#pragma once
#include <memory>
#include <string>

struct _AIUID;

namespace zel::aip { class UID; }

namespace zel::core {

class Art;

using UIDRef = ::_AIUID*;

class UID {
public:
    UID();  // empty
    UID(const UID& other);
    // A handle of the UID the wrapper stands for; the caller keeps its own use of it.
    static UID UIDFromHandle(zel::aip::UID* wrapper);

    virtual ~UID();
    virtual UID& operator=(const UID& other);
    virtual bool operator==(const UID& other) const;
    virtual bool operator!=(const UID& other) const;
    // The host's reference; null for an empty handle.
    virtual UIDRef uidRef() const;
    virtual bool isEmpty() const;
    // The art the UID names, or null.
    virtual std::unique_ptr<Art> art() const;
    // The readable name of the art; "" for an empty handle or when the host has none.
    virtual std::string name() const;
    // Names the art; nothing for an empty handle.
    void setName(const std::string& name);

private:
    explicit UID(zel::aip::UID* wrapper) : wrapper_(wrapper) {}

    zel::aip::UID* wrapper_ = nullptr;
};

}  // namespace zel::core
