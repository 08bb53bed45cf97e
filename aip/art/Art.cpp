// Construction and identity of the implementation art.
#include "aip/art/Art.h"

namespace zel::aip {

Art::Art(AIArtHandle handle) {
    ensureSuites();
    handle_ = handle;
}

Art::~Art() = default;

void Art::ensureSuites() {}

AIArtHandle Art::artHandle() const { return handle_; }

std::unique_ptr<Art> Art::clone() const {
    auto copy = std::make_unique<Art>(handle_);
    copy->valid_ = valid_;
    return copy;
}

bool Art::sameArt(const Art* other) const { return valid_ && other != nullptr && handle_ == other->handle_; }

}  // namespace zel::aip
