#include "core/Bridge.h"

#include "aip/ArtboardPoint.h"
#include "aip/ArtboardRect.h"
#include "aip/Color.h"
#include "aip/Point.h"
#include "aip/Rect.h"
#include "aip/Size.h"
#include "aip/TransformMatrix.h"
#include "core/MenuGroup.h"
#include "core/MenuItem.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"
#include "core/ui/Color.h"

namespace zel::core {

Angle wrapAngle(const zel::geo::Angle& impl) { return Angle(impl); }
ArtboardPoint wrapArtboardPoint(const zel::aip::ArtboardPoint& impl) { return ArtboardPoint(impl); }
ArtboardRect wrapArtboardRect(const zel::aip::ArtboardRect& impl) { return ArtboardRect(impl); }
Color wrapColor(const zel::aip::Color& impl) { return Color(impl); }
Point wrapPoint(const zel::aip::Point& impl) { return Point(impl); }
Rect wrapRect(const zel::aip::Rect& impl) { return Rect(impl); }
Size wrapSize(const zel::aip::Size& impl) { return Size(impl); }
TransformMatrix wrapTransformMatrix(const zel::aip::TransformMatrix& impl) { return TransformMatrix(impl); }

MenuGroup wrapMenuGroup(AIMenuGroup group, AIMenuItemHandle headerItem) { return MenuGroup(group, headerItem); }
MenuItem wrapMenuItem(AIMenuItemHandle item) { return MenuItem(item); }

}  // namespace zel::core
