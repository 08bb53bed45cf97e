/*
 * Wraps one owned zel::aip::Bezier and forwards each query to it. Public points become
 * implementation points through implOf, and results come back as public values through the
 * bridge's wrap helpers. Copy construction allocates a fresh implementation from the other's, so
 * no two values share one. split and subBezier receive heap objects from the implementation: split
 * hands them to its two outputs, and subBezier frees its part once it is wrapped.
 */
#include "core/geo/Bezier.h"

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/geo/Bezier.h"
#include "core/detail/Bridge.h"

namespace zel::core {

namespace {

// Builds the implementation point straight from the public x and y.
zel::aip::ArtboardPoint implOf(const ArtboardPoint& p) { return zel::aip::ArtboardPoint(p.x, p.y); }

}  // namespace

Bezier::Bezier(const zel::aip::Bezier& impl) : impl_(new zel::aip::Bezier(impl)) {}

Bezier::Bezier(const Bezier& other) : impl_(new zel::aip::Bezier(*other.impl_)) {}

Bezier::~Bezier() { delete impl_; }

Bezier& Bezier::operator=(const Bezier& other) {
    // Copies the four points into the existing implementation; does nothing on self-assignment or
    // when either side has no implementation.
    if (this != &other && impl_ != nullptr && other.impl_ != nullptr) *impl_ = *other.impl_;
    return *this;
}

ArtboardPoint Bezier::startAnchor() const { return wrapArtboardPoint(impl_->startAnchor()); }
ArtboardPoint Bezier::startControl() const { return wrapArtboardPoint(impl_->startControl()); }
ArtboardPoint Bezier::endControl() const { return wrapArtboardPoint(impl_->endControl()); }
ArtboardPoint Bezier::endAnchor() const { return wrapArtboardPoint(impl_->endAnchor()); }

std::uint16_t Bezier::adjustThroughPoint(const ArtboardPoint& point, double t) {
    // Only the low four bits survive: a host answer of 0x13 comes back as 3.
    return impl_->adjustThroughPoint(implOf(point), t) & 0xF;
}

void Bezier::split(double t, Bezier& first, Bezier& second) const {
    zel::aip::Bezier* before = nullptr;
    zel::aip::Bezier* after = nullptr;
    // The split runs before either output's old implementation is deleted, so this same object may
    // also be passed as first or second; each output then owns its new part.
    impl_->split(t, &before, &after);
    delete first.impl_;
    first.impl_ = before;
    delete second.impl_;
    second.impl_ = after;
}

Bezier Bezier::subBezier(double a, double b) const {
    zel::aip::Bezier* part = impl_->subBezier(a, b);
    Bezier result = wrapBezier(*part);
    // The part allocated by the implementation is freed here once it has been wrapped.
    delete part;
    return result;
}

ArtboardPoint Bezier::pointAt(double t) const { return wrapArtboardPoint(impl_->pointAt(t)); }
double Bezier::length() const { return impl_->length(); }
double Bezier::lengthBetween(double a, double b) const { return impl_->lengthBetween(a, b); }
double Bezier::tAtLength(double length) const { return impl_->tAtLength(length); }

void Bezier::setPoints(const ArtboardPoint& startAnchor, const ArtboardPoint& startControl,
                       const ArtboardPoint& endControl, const ArtboardPoint& endAnchor) {
    impl_->setPoints(implOf(startAnchor), implOf(startControl), implOf(endControl), implOf(endAnchor));
}

Angle Bezier::tangentAngleAt(double t) const { return wrapAngle(impl_->tangentAngleAt(t)); }
Angle Bezier::normalAngleAt(double t) const { return wrapAngle(impl_->normalAngleAt(t)); }
bool Bezier::isCurved() const { return impl_->isCurved(); }

bool Bezier::curvatureRadiusAt(double t, double& radius) const { return impl_->curvatureRadiusAt(t, radius); }

bool Bezier::curvatureCenterAt(double t, ArtboardPoint& center) const {
    zel::aip::ArtboardPoint c;
    const bool found = impl_->curvatureCenterAt(t, c);
    // center is assigned even when found is false, taking whatever the implementation left in c.
    center = wrapArtboardPoint(c);
    return found;
}

bool Bezier::curvatureAt(double t, double& radius, ArtboardPoint& center) const {
    zel::aip::ArtboardPoint c;
    const bool found = impl_->curvatureAt(t, radius, c);
    center = wrapArtboardPoint(c);
    return found;
}

bool Bezier::hasConstantCurvature() const { return impl_->hasConstantCurvature(); }
ArtboardRect Bezier::bounds() const { return wrapArtboardRect(impl_->bounds()); }
bool Bezier::operator==(const Bezier& other) const { return *impl_ == other.impl_; }
bool Bezier::operator!=(const Bezier& other) const { return !(*this == other); }

}  // namespace zel::core
