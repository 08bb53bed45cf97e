// The picture part of widgets that show a picture in place of a caption. It keeps the
// resource ids of the PNG pictures (light and dark, normal and rollover, five screen scales
// each) and of the SVG pictures, and hands out the picture that suits the UI scale and the
// theme: PNG pictures are decoded once per widget, SVG pictures rendered once per plug-in.
#pragma once
#include <array>
#include <cstdint>

#include "aip/geo/Size.h"
#include "aip/ui/Color.h"

class CGdiPlusBitmap;
class CGdiPlusBitmapResource;

namespace zel::pui {

// Twenty PNG resource ids in four groups of five scale steps (1x, 1.5x, 2x, 3x, 4x):
// light, dark, light rollover, dark rollover; 0 means no picture. The flag asks image
// buttons for the hover colours.
struct PNGImageIDs {
    std::array<std::uint16_t, 20> ids{};
    std::uint8_t hoverHighlight = 0;
};

// Four SVG resource ids: light, dark, light rollover, dark rollover; and the same flag.
struct SVGImageIDs {
    std::array<std::uint16_t, 4> ids{};
    std::uint8_t hoverHighlight = 0;
};

class ImageWidget {
public:
    // The positions of the four groups in PNGImageIDs and of the four SVG ids.
    enum Variant : int { kLight = 0, kDark = 1, kLightRollover = 2, kDarkRollover = 3 };

    ImageWidget() = default;
    explicit ImageWidget(const PNGImageIDs& ids) : png_(ids) {}
    ImageWidget(const ImageWidget&) = delete;
    ImageWidget& operator=(const ImageWidget&) = delete;
    virtual ~ImageWidget();

    virtual bool hasImage() const { return hasPNGImages() || hasSVGImages(); }
    virtual bool hasRolloverImage() const { return hasRolloverPNGImages() || hasRolloverSVGImages(); }
    virtual PNGImageIDs imageIDs() const { return png_; }
    // Drops every decoded picture and repaints.
    virtual void setImageIDs(const PNGImageIDs& ids);
    virtual bool hasPNGImages() const;
    virtual bool hasRolloverPNGImages() const;
    virtual SVGImageIDs svgIDs() const { return svg_; }
    // Repaints; rendered SVG pictures stay cached for the plug-in.
    virtual void setSVGIDs(const SVGImageIDs& ids);
    virtual bool hasSVGImages() const;
    virtual bool hasRolloverSVGImages() const;

    // The picture of one variant for the UI scale: the holder and the scale it was made
    // for (the caller draws it at pixels x scale / factor). SVG pictures, when the widget
    // has any, are rendered on the background (the theme's panel colour when null).
    // False when there is no picture to draw; the holder is then not to be used.
    virtual bool lightImage(double scale, CGdiPlusBitmap*& holder, double& factor, const zel::aip::Color* background);
    virtual bool lightRolloverImage(double scale, CGdiPlusBitmap*& holder, double& factor,
                                    const zel::aip::Color* background);
    virtual bool darkImage(double scale, CGdiPlusBitmap*& holder, double& factor, const zel::aip::Color* background);
    virtual bool darkRolloverImage(double scale, CGdiPlusBitmap*& holder, double& factor,
                                   const zel::aip::Color* background);

    // In points; (0, 0) renders SVG pictures at the widget's frame size.
    zel::aip::Size imageSize() const { return imageSize_; }
    void setImageSize(const zel::aip::Size& size) { imageSize_ = size; }

private:
    bool image(Variant variant, bool svgPath, double scale, CGdiPlusBitmap*& holder, double& factor,
               const zel::aip::Color* background);
    zel::aip::Size svgSize() const;
    void dropHolders();
    void invalidateWidget();

    PNGImageIDs png_;
    SVGImageIDs svg_;
    zel::aip::Size imageSize_;
    std::array<CGdiPlusBitmapResource*, 20> holders_{};  // owned, made on first use
};

}  // namespace zel::pui
