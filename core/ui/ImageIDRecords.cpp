/*
 * Converts the public PNG and SVG id sets to and from the platform's flat records, and reads and
 * writes them on an ImageWidget. A PNG record holds four groups of five scale steps in the order
 * light, dark, light rollover, dark rollover; an SVG record holds four ids. A null widget gives
 * default ids and ignores setters.
 */
#include "core/ui/detail/ImageIDRecords.h"

#include <algorithm>

namespace zel::core {

namespace {

// The length of ImageIDs::Steps; group g, step s sits at g * 5 + s. For example, light rollover at
// 2x is at 2 * 5 + 2 = 12.
constexpr std::size_t kSteps = 5;

}  // namespace

zel::pui::PNGImageIDs pngRecord(const ImageWithRolloverIDs& ids, std::uint8_t hoverHighlight) {
    zel::pui::PNGImageIDs record;
    const ImageIDs::Steps* groups[] = {&ids.light, &ids.dark, &ids.lightRollover, &ids.darkRollover};
    for (std::size_t group = 0; group < 4; ++group)
        std::copy(groups[group]->begin(), groups[group]->end(), record.ids.begin() + group * kSteps);
    record.hoverHighlight = hoverHighlight;
    return record;
}

ImageWithRolloverIDs imageIDsOf(const zel::pui::PNGImageIDs& record) {
    ImageWithRolloverIDs ids;
    ImageIDs::Steps* groups[] = {&ids.light, &ids.dark, &ids.lightRollover, &ids.darkRollover};
    for (std::size_t group = 0; group < 4; ++group)
        std::copy_n(record.ids.begin() + group * kSteps, kSteps, groups[group]->begin());
    return ids;
}

zel::pui::SVGImageIDs svgRecord(const SVGWithRolloverIDs& ids, std::uint8_t hoverHighlight) {
    zel::pui::SVGImageIDs record;
    record.ids = {ids.first, ids.second, ids.firstRollover, ids.secondRollover};
    record.hoverHighlight = hoverHighlight;
    return record;
}

SVGWithRolloverIDs svgIDsOf(const zel::pui::SVGImageIDs& record) {
    SVGWithRolloverIDs ids;
    ids.first = record.ids[0];
    ids.second = record.ids[1];
    ids.firstRollover = record.ids[2];
    ids.secondRollover = record.ids[3];
    return ids;
}

ImageWithRolloverIDs widgetImageIDs(const zel::pui::ImageWidget* widget) {
    return widget != nullptr ? imageIDsOf(widget->imageIDs()) : ImageWithRolloverIDs();
}

void setWidgetImageIDs(zel::pui::ImageWidget* widget, const ImageWithRolloverIDs& ids) {
    // The hover highlight already on the widget is kept; only the ids change.
    if (widget != nullptr) widget->setImageIDs(pngRecord(ids, widget->imageIDs().hoverHighlight));
}

SVGWithRolloverIDs widgetSVGIDs(const zel::pui::ImageWidget* widget) {
    return widget != nullptr ? svgIDsOf(widget->svgIDs()) : SVGWithRolloverIDs();
}

void setWidgetSVGIDs(zel::pui::ImageWidget* widget, const SVGWithRolloverIDs& ids) {
    if (widget != nullptr) widget->setSVGIDs(svgRecord(ids, widget->svgIDs().hoverHighlight));
}

bool widgetImageFlag(const zel::pui::ImageWidget* widget) {
    // True when either record has a non-zero hover highlight.
    return widget != nullptr && (widget->imageIDs().hoverHighlight != 0 || widget->svgIDs().hoverHighlight != 0);
}

void setWidgetImageFlag(zel::pui::ImageWidget* widget, bool flag) {
    // Both the PNG and the SVG record get the same 0 or 1, so a later read agrees whichever one is
    // in use.
    if (widget == nullptr) return;
    zel::pui::PNGImageIDs png = widget->imageIDs();
    png.hoverHighlight = flag ? 1 : 0;
    widget->setImageIDs(png);
    zel::pui::SVGImageIDs svg = widget->svgIDs();
    svg.hoverHighlight = flag ? 1 : 0;
    widget->setSVGIDs(svg);
}

}  // namespace zel::core
