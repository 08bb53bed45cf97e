/*
 * Implements the public size as a cached width and height beside one owned zel::aip::Size. impl()
 * pushes the cache into that object before each use, and += and -= pull the results back
 * afterwards.
 */
#include "core/geo/Size.h"

#include "aip/geo/Size.h"
#include "core/geo/Angle.h"
#include "core/geo/Point.h"
#include "core/geo/math/Angle.h"

namespace zel::core {

Size::Size() : impl_(new zel::aip::Size()) { pull(); }
Size::Size(double w, double h) : impl_(new zel::aip::Size(w, h)) { pull(); }
Size::Size(const Size& other) : impl_(new zel::aip::Size(*other.impl())) { pull(); }
// Takes a zel::geo::Size, so a plain geometry size or the host form can be wrapped; this
// constructor still allocates a zel::aip::Size.
Size::Size(const zel::geo::Size& impl) : impl_(new zel::aip::Size(impl)) { pull(); }
Size::~Size() { delete impl_; }

zel::aip::Size* Size::impl() const {
    impl_->width = width;
    impl_->height = height;
    return impl_;
}

void Size::pull() {
    width = impl_->width;
    height = impl_->height;
}

// Copies only the cached fields; impl() brings the owned object up to date the next time it is
// called.
Size& Size::operator=(const Size& other) {
    if (this != &other) {
        width = other.width;
        height = other.height;
    }
    return *this;
}

bool Size::operator==(const Size& s) const {
    return relativelyEqual(width, s.width) && relativelyEqual(height, s.height);
}

bool Size::operator!=(const Size& s) const { return !operator==(s); }

Size Size::operator+(const Size& s) const {
    zel::aip::Size* other = s.impl();
    return Size(*impl() + *other);
}

Size& Size::operator+=(const Size& s) {
    zel::aip::Size* other = s.impl();
    *impl() += *other;
    pull();
    return *this;
}

Size Size::operator-(const Size& s) const {
    zel::aip::Size* other = s.impl();
    return Size(*impl() - *other);
}

Size& Size::operator-=(const Size& s) {
    zel::aip::Size* other = s.impl();
    *impl() -= *other;
    pull();
    return *this;
}

Angle Size::angle() const { return Angle(impl()->angle()); }

double Size::length() const { return impl()->length(); }

}  // namespace zel::core
