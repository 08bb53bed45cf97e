/*
 * Picks and caches the picture a widget draws. PNG pictures are chosen by variant and scale step,
 * and each chosen resource is decoded once into a per-widget holder. SVG pictures are rendered
 * through renderSVG instead when the widget has any. Holders sit in a 20-slot array that mirrors
 * the PNG ids; they are made on first use and deleted when the ids change or the widget is
 * destroyed. Changing the ids repaints through the Widget side of the object when it has one.
 */
#include "zel_pui/Sources/widgets/ImageWidget.h"

#include <algorithm>
#include <cmath>

#include "zel_pui/Sources/ui/GdiPlusBitmap.h"
#include "zel_pui/Sources/ui/SvgPicture.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

// Five steps per variant, so a variant's ids start at variant x 5.
constexpr int kSteps = 5;

bool anyId(const std::uint16_t* first, const std::uint16_t* last) {
    return std::any_of(first, last, [](std::uint16_t id) { return id != 0; });
}

// The scale step for the UI scale among those with a picture: the largest whose
// threshold the scale passes, else 1x (also without a 1x picture).
int stepFor(double scale, const std::uint16_t* ids) {
    // Scale 1.25 passes only 1.01, so it takes the 1.5x picture when one exists, else 1x. Scale
    // 2.5 passes 2.01 and takes the 3x picture. The threshold of step 0 is never tested.
    static constexpr double kThresholds[kSteps] = {0.0, 1.01, 1.51, 2.01, 3.01};
    for (int step = kSteps - 1; step > 0; --step)
        if (scale > kThresholds[step] && ids[step] != 0) return step;
    return 0;
}

// Indexed by step; the order must match the order of ids within a group.
constexpr double kStepFactors[kSteps] = {1.0, 1.5, 2.0, 3.0, 4.0};

}  // namespace

ImageWidget::~ImageWidget() { dropHolders(); }

void ImageWidget::dropHolders() {
    for (CGdiPlusBitmapResource*& holder : holders_) {
        // Each slot is nulled after the delete, so image() decodes it again on next use.
        delete holder;
        holder = nullptr;
    }
}

void ImageWidget::invalidateWidget() {
    // ImageWidget is a mix-in, so the repaint goes through a cross cast; an object that is not a
    // Widget is not repainted.
    if (auto* widget = dynamic_cast<Widget*>(this)) widget->invalidate();
}

void ImageWidget::setImageIDs(const PNGImageIDs& ids) {
    png_ = ids;
    dropHolders();
    invalidateWidget();
}

void ImageWidget::setSVGIDs(const SVGImageIDs& ids) {
    svg_ = ids;
    // The holders are kept, because they hold PNG pictures only.
    invalidateWidget();
}

bool ImageWidget::hasPNGImages() const { return anyId(png_.ids.data(), png_.ids.data() + 20); }

// Ids 10 to 19 are the two rollover groups.
bool ImageWidget::hasRolloverPNGImages() const { return anyId(png_.ids.data() + 10, png_.ids.data() + 20); }

bool ImageWidget::hasSVGImages() const { return anyId(svg_.ids.data(), svg_.ids.data() + 4); }

bool ImageWidget::hasRolloverSVGImages() const { return svg_.ids[kLightRollover] != 0 || svg_.ids[kDarkRollover] != 0; }

bool ImageWidget::lightImage(double scale, CGdiPlusBitmap*& holder, double& factor, const zel::aip::Color* background) {
    // Light and dark take the SVG path when any SVG id is set; the rollover variants take it only
    // when a rollover SVG id is set.
    return image(kLight, hasSVGImages(), scale, holder, factor, background);
}

bool ImageWidget::lightRolloverImage(double scale, CGdiPlusBitmap*& holder, double& factor,
                                     const zel::aip::Color* background) {
    return image(kLightRollover, hasRolloverSVGImages(), scale, holder, factor, background);
}

bool ImageWidget::darkImage(double scale, CGdiPlusBitmap*& holder, double& factor, const zel::aip::Color* background) {
    return image(kDark, hasSVGImages(), scale, holder, factor, background);
}

bool ImageWidget::darkRolloverImage(double scale, CGdiPlusBitmap*& holder, double& factor,
                                    const zel::aip::Color* background) {
    return image(kDarkRollover, hasRolloverSVGImages(), scale, holder, factor, background);
}

zel::aip::Size ImageWidget::svgSize() const {
    // Both sizes near zero mean no size was set; the frame size is then used when the object is a
    // Widget.
    if (std::fabs(imageSize_.width) < 1e-6 && std::fabs(imageSize_.height) < 1e-6) {
        if (const auto* widget = dynamic_cast<const Widget*>(this)) return widget->frame().size;
    }
    return imageSize_;
}

bool ImageWidget::image(Variant variant, bool svgPath, double scale, CGdiPlusBitmap*& holder, double& factor,
                        const zel::aip::Color* background) {
    // Once a widget has SVG pictures they win, even for a variant without one.
    if (svgPath) {
        // SVG pictures are rendered at the requested scale, so factor equals scale and the caller
        // draws them at their pixel size.
        factor = scale;
        CGdiPlusBitmapResource* rendered = nullptr;
        if (!renderSVG(svg_.ids[variant], svgSize(), scale, &rendered, background)) return false;
        // The rendered holder is not stored in holders_.
        holder = rendered;
        return true;
    }
    // For kDark at scale 2.0, first is 5 and 2.0 passes 1.51, so step 2 is taken when id 7 is set,
    // giving slot 7.
    const int first = variant * kSteps;
    const int step = stepFor(scale, png_.ids.data() + first);
    CGdiPlusBitmapResource*& slot = holders_[first + step];
    // An empty holder stays after a failed load, so a bad picture is read only once.
    if (slot == nullptr) {
        slot = new CGdiPlusBitmapResource;
        loadPNGResource(png_.ids[first + step], slot);
    }
    // A missing or failed picture leaves the bitmap null, and the call reports nothing to draw.
    if (slot->bitmap == nullptr) return false;
    holder = slot;
    factor = kStepFactors[step];
    return true;
}

}  // namespace zel::pui
