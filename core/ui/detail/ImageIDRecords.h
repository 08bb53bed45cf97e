// The platform records of a widget's picture ids and the public id classes, both ways:
// twenty PNG ids in the order light, dark, light rollover, dark rollover; four SVG ids in
// the order light, dark, light rollover, dark rollover. The hover flag is the caller's.
#pragma once
#include "core/ui/ImageIDs.h"
#include "core/ui/SVGIDs.h"
#include "zel_pui/Sources/widgets/ImageWidget.h"

namespace zel::core {

zel::pui::PNGImageIDs pngRecord(const ImageWithRolloverIDs& ids, std::uint8_t hoverHighlight);
ImageWithRolloverIDs imageIDsOf(const zel::pui::PNGImageIDs& record);
zel::pui::SVGImageIDs svgRecord(const SVGWithRolloverIDs& ids, std::uint8_t hoverHighlight);
SVGWithRolloverIDs svgIDsOf(const zel::pui::SVGImageIDs& record);

// The picture operations of the handles whose widgets show pictures (buttons, radio
// buttons); a null widget reads empty and ignores writes. Setting ids keeps the flag.
ImageWithRolloverIDs widgetImageIDs(const zel::pui::ImageWidget* widget);
void setWidgetImageIDs(zel::pui::ImageWidget* widget, const ImageWithRolloverIDs& ids);
SVGWithRolloverIDs widgetSVGIDs(const zel::pui::ImageWidget* widget);
void setWidgetSVGIDs(zel::pui::ImageWidget* widget, const SVGWithRolloverIDs& ids);
// Whether hovering highlights the face: the PNG or the SVG record's flag; set on both.
bool widgetImageFlag(const zel::pui::ImageWidget* widget);
void setWidgetImageFlag(zel::pui::ImageWidget* widget, bool flag);

}  // namespace zel::core
