/*
 * A width and height pair with memberwise copy, componentwise addition and subtraction, and the
 * direction and Euclidean length of the vector it spans.
 */
#include "core/geo/math/Size.h"

#include <cmath>

#include "core/geo/math/Angle.h"
#include "core/geo/math/Numeric.h"

namespace zel::geo {

Size::Size() : width(0), height(0) {}
Size::Size(double w, double h) : width(w), height(h) {}
Size::Size(const Size& o) : width(o.width), height(o.height) {}
Size::~Size() = default;

Size& Size::operator=(const Size& o) {
    width = o.width;
    height = o.height;
    return *this;
}

Size Size::operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
// Goes through the virtual operator+ and operator=, so a subclass that overrides either one
// changes += as well; -= works the same way.
Size& Size::operator+=(const Size& s) { return operator=(operator+(s)); }
Size Size::operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
Size& Size::operator-=(const Size& s) { return operator=(operator-(s)); }

Angle Size::angle() const {
    return Angle(std::atan2(-height, replaceZero(width, 9.999999999999999e-6)), Angle::Radians);
}

// For example, (3, 4) gives sqrt(16 + 9) = 5.
double Size::length() const { return std::sqrt(std::pow(height, 2) + std::pow(width, 2)); }

}  // namespace zel::geo
