// zel::aip::Size: the host-side size, adding the conversions with
// the host's real point (width horizontal, height vertical; no flip, no rounding).
#pragma once
#include <sdk/ai_types.h>

#include "core/geo/math/Size.h"

namespace zel::aip {

class Size : public zel::geo::Size {
public:
    Size();
    Size(double width, double height);
    Size(const Size& other);
    Size(const zel::geo::Size& other);       // SizeFromGeo
    explicit Size(const AIRealPoint& p);     // SizeFromAIRealPoint
    ~Size() override;

    using zel::geo::Size::operator=;
    Size& operator=(const Size& other);

    AIRealPoint asAIRealPoint() const;
};

}  // namespace zel::aip
