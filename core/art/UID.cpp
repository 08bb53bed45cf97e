/*
 * Keeps each UID handle on one zel::aip::UID wrapper. Copying and assignment ask
 * zel::aip::UID::getOrCreate for the wrapper of the source's reference, and destruction or
 * reassignment calls release on the held one; equality compares wrapper pointers.
 */
#include "core/art/UID.h"

#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "core/art/Art.h"

namespace zel::core {

UID::UID() = default;

UID::UID(const UID& other) : wrapper_(other.wrapper_ != nullptr ? zel::aip::UID::getOrCreate(other.wrapper_->ref()) : nullptr) {}

UID UID::UIDFromHandle(zel::aip::UID* wrapper) {
    return UID(wrapper != nullptr ? zel::aip::UID::getOrCreate(wrapper->ref()) : nullptr);
}

UID::~UID() {
    if (wrapper_ != nullptr) wrapper_->release();
    wrapper_ = nullptr;
}

UID& UID::operator=(const UID& other) {
    // Without this check, self-assignment would release the wrapper before fetching it again.
    if (this == &other) return *this;
    if (wrapper_ != nullptr) wrapper_->release();
    wrapper_ = other.wrapper_ != nullptr ? zel::aip::UID::getOrCreate(other.wrapper_->ref()) : nullptr;
    return *this;
}

bool UID::operator==(const UID& other) const { return wrapper_ == other.wrapper_; }
bool UID::operator!=(const UID& other) const { return !(*this == other); }

UIDRef UID::uidRef() const { return wrapper_ != nullptr ? wrapper_->ref() : nullptr; }

bool UID::isEmpty() const { return wrapper_ == nullptr; }

// The new Art takes the released implementation; an empty one gives null.
std::unique_ptr<Art> UID::art() const {
    if (wrapper_ == nullptr) return nullptr;
    zel::aip::Art* impl = wrapper_->artObject().release();
    if (impl == nullptr) return nullptr;
    return std::make_unique<Art>(&impl);
}

std::string UID::name() const { return wrapper_ != nullptr ? wrapper_->name() : std::string(); }

void UID::setName(const std::string& name) {
    if (wrapper_ != nullptr) wrapper_->setName(name);
}

}  // namespace zel::core
