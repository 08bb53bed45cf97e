/*
 * Implements the public document rectangle as cached origin and size fields over one owned
 * zel::aip::ArtboardRect. impl() pushes the cached fields into the owned rectangle before each
 * forwarded call. pull() copies them back after any call that may change it, so direct edits of
 * origin and size take effect. Edge accessors, geometry tests and derived rectangles go through
 * the implementation, and their results are wrapped by the explicit constructors.
 */
#include "core/geo/ArtboardRect.h"

#include "aip/geo/ArtboardRect.h"
#include "aip/EnumConverters.h"
#include "core/geo/Angle.h"
#include "core/geo/math/Angle.h"

namespace zel::core {

ArtboardRect::ArtboardRect() : impl_(new zel::aip::ArtboardRect()) { pull(); }

// p1 supplies the left and top edges and p2 the right and bottom; they are set in that order
// through the implementation before pulling.
ArtboardRect::ArtboardRect(const ArtboardPoint& p1, const ArtboardPoint& p2) : impl_(new zel::aip::ArtboardRect()) {
    impl_->setLeft(p1.x);
    impl_->setTop(p1.y);
    impl_->setRight(p2.x);
    impl_->setBottom(p2.y);
    pull();
}

ArtboardRect::ArtboardRect(const zel::aip::ArtboardRect& impl) : impl_(new zel::aip::ArtboardRect(impl)) { pull(); }

ArtboardRect::ArtboardRect(const ArtboardRect& other) : impl_(new zel::aip::ArtboardRect(*other.impl())) { pull(); }

// Built from an origin point and a width and height.
ArtboardRect::ArtboardRect(double x, double y, double w, double h)
    : impl_(new zel::aip::ArtboardRect(zel::aip::ArtboardPoint(x, y), zel::aip::Size(w, h))) {
    pull();
}

ArtboardRect::~ArtboardRect() { delete impl_; }

// Only origin and size are pushed; the implementation derives every edge value from them.
zel::aip::ArtboardRect* ArtboardRect::impl() const {
    impl_->origin.x = origin.x;
    impl_->origin.y = origin.y;
    impl_->size.width = size.width;
    impl_->size.height = size.height;
    return impl_;
}

void ArtboardRect::pull() {
    origin.x = impl_->origin.x;
    origin.y = impl_->origin.y;
    size.width = impl_->size.width;
    size.height = impl_->size.height;
}

ArtboardRect& ArtboardRect::operator=(const ArtboardRect& r) {
    if (this != &r) {
        *impl_ = *r.impl();
        pull();
    }
    return *this;
}

bool ArtboardRect::operator==(const ArtboardRect& r) const {
    // Compares only the cached fields, without the implementation.
    if (origin != r.origin || size != r.size) return false;
    return true;
}

bool ArtboardRect::operator!=(const ArtboardRect& r) const { return !operator==(r); }

double ArtboardRect::left() const { return impl()->left(); }
double ArtboardRect::top() const { return impl()->top(); }
double ArtboardRect::right() const { return impl()->right(); }
double ArtboardRect::bottom() const { return impl()->bottom(); }

// Each setter changes the implementation and then pulls, so origin and size reflect the new edge
// at once.
void ArtboardRect::setLeft(double v) {
    impl()->setLeft(v);
    pull();
}
void ArtboardRect::setTop(double v) {
    impl()->setTop(v);
    pull();
}
void ArtboardRect::setRight(double v) {
    impl()->setRight(v);
    pull();
}
void ArtboardRect::setBottom(double v) {
    impl()->setBottom(v);
    pull();
}

ArtboardRect ArtboardRect::inset(double dx, double dy) const { return ArtboardRect(impl()->inset(dx, dy)); }

ArtboardPoint ArtboardRect::topLeft() const { return ArtboardPoint(impl()->topLeft()); }
ArtboardPoint ArtboardRect::topCenter() const { return ArtboardPoint(impl()->topCenter()); }
ArtboardPoint ArtboardRect::topRight() const { return ArtboardPoint(impl()->topRight()); }
ArtboardPoint ArtboardRect::leftCenter() const { return ArtboardPoint(impl()->leftCenter()); }
ArtboardPoint ArtboardRect::center() const { return ArtboardPoint(impl()->center()); }
ArtboardPoint ArtboardRect::rightCenter() const { return ArtboardPoint(impl()->rightCenter()); }
ArtboardPoint ArtboardRect::bottomLeft() const { return ArtboardPoint(impl()->bottomLeft()); }
ArtboardPoint ArtboardRect::bottomCenter() const { return ArtboardPoint(impl()->bottomCenter()); }
ArtboardPoint ArtboardRect::bottomRight() const { return ArtboardPoint(impl()->bottomRight()); }

ArtboardPoint ArtboardRect::referencePoint(int code) const {
    // Code 0 gives the point (0, 0) without consulting the rectangle; other codes are normalized
    // before lookup.
    if (code == 0) return ArtboardPoint(0, 0);
    return ArtboardPoint(impl()->referencePoint(zel::aip::normalizeRectPointType(code)));
}

double ArtboardRect::area() const { return impl()->area(); }
double ArtboardRect::perimeter() const { return impl()->perimeter(); }

bool ArtboardRect::equalWithin(const ArtboardRect& r, double tolerance) const {
    zel::aip::ArtboardRect* other = r.impl();
    return impl()->equalWithin(*other, tolerance);
}

bool ArtboardRect::containsPoint(const ArtboardPoint& p) const {
    zel::aip::ArtboardPoint* point = p.impl();
    return impl()->containsPoint(*point);
}

bool ArtboardRect::overlaps(const ArtboardRect& r) const {
    zel::aip::ArtboardRect* other = r.impl();
    return impl()->overlaps(*other);
}

// Fields are pulled only when the implementation reports a change.
bool ArtboardRect::extendToInclude(const ArtboardPoint& p) {
    zel::aip::ArtboardPoint* point = p.impl();
    const bool changed = impl()->extendToInclude(*point);
    if (changed) pull();
    return changed;
}

ArtboardRect ArtboardRect::united(const ArtboardRect& r) const {
    zel::aip::ArtboardRect* other = r.impl();
    return ArtboardRect(impl()->united(*other));
}

ArtboardRect ArtboardRect::scaled(double sx, double sy) const { return ArtboardRect(impl()->scaled(sx, sy)); }

bool ArtboardRect::intersection(const ArtboardRect& r, ArtboardRect& out) const {
    zel::aip::ArtboardRect* other = r.impl();
    // out's own fields are pushed first and pulled back only on success, so a failed intersection
    // leaves out's cached fields as they were.
    zel::aip::ArtboardRect* result = out.impl();
    const bool found = impl()->intersection(*other, *result);
    if (found) out.pull();
    return found;
}

double ArtboardRect::enclosingEllipse(double& outWidth, double& outHeight) const {
    // Width and height are written to the out parameters; the return value comes straight from the
    // implementation.
    return impl()->enclosingEllipse(outWidth, outHeight);
}

int ArtboardRect::lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, const Angle& angle,
                                    ArtboardPoint& out1, ArtboardPoint& out2) const {
    zel::aip::ArtboardPoint* a = p1.impl();
    zel::aip::ArtboardPoint* b = p2.impl();
    // Both results start at (0, 0) and are always copied to out1 and out2, even when no
    // intersection is found.
    zel::aip::ArtboardPoint first(0, 0), second(0, 0);
    const int n = impl()->lineIntersections(*a, *b, *angle.impl(), first, second);
    out1 = ArtboardPoint(first);
    out2 = ArtboardPoint(second);
    // Any count other than 1 or 2 is reported as 0.
    return (n == 1 || n == 2) ? n : 0;
}

int ArtboardRect::lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, ArtboardPoint& out1,
                                    ArtboardPoint& out2) const {
    // Uses a default-constructed angle.
    return lineIntersections(p1, p2, Angle(), out1, out2);
}

}  // namespace zel::core
