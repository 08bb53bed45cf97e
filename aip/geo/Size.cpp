/*
 * Converts sizes to and from the host's AIRealPoint, with width in h and height in v, copied
 * unchanged.
 */
#include "aip/geo/Size.h"

namespace zel::aip {

Size::Size() = default;
Size::Size(double w, double h) : zel::geo::Size(w, h) {}
Size::Size(const Size& o) : zel::geo::Size(o) {}
Size::Size(const zel::geo::Size& o) : zel::geo::Size(o) {}
Size::Size(const AIRealPoint& p) : zel::geo::Size(p.h, p.v) {}
Size::~Size() = default;

Size& Size::operator=(const Size& other) {
    zel::geo::Size::operator=(other);
    return *this;
}

AIRealPoint Size::asAIRealPoint() const {
    AIRealPoint p;
    p.h = width;
    p.v = height;
    return p;
}

}  // namespace zel::aip
