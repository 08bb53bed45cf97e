/*
 * Wraps one owned zel::aip::ArtColor in the public colour value. Every constructor here makes a
 * fresh implementation, while assignment copies into the existing one. Queries translate the
 * implementation's type codes and channel ranges into the public ones. Gradient and pattern styles
 * come back as values owning a new Gradient or Pattern handle built from the implementation's
 * style.
 */
#include "core/color/ArtColor.h"

#include <utility>

#include "aip/art/Pattern.h"
#include "aip/color/ArtColor.h"
#include "aip/color/Gradient.h"
#include "core/art/Pattern.h"
#include "core/color/Gradient.h"
#include "core/detail/Bridge.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/TransformMatrix.h"

namespace zel::core {

namespace {

using Impl = zel::aip::ArtColor;

// Model types come back as their public codes; spot, pattern and gradient types are returned as
// the same number, and any other code becomes UnknownColorType.
std::int32_t publicType(std::int32_t implType) {
    switch (implType) {
        case Impl::GrayColorType: return ArtColor::GrayColorType;
        case Impl::RGBColorType: return ArtColor::RGBColorType;
        case Impl::CMYKColorType: return ArtColor::CMYKColorType;
        case Impl::LabColorType: return ArtColor::LabColorType;
        case Impl::HSBColorType: return ArtColor::HSBColorType;
        case Impl::SpotRGBColorType:
        case Impl::SpotCMYKColorType:
        case Impl::SpotLabColorType:
        case Impl::PatternColorType:
        case Impl::GradientColorType: return implType;
        default: return ArtColor::UnknownColorType;
    }
}

// The model channels() reports for a public type; 0 for the types it leaves empty.
std::int32_t channelsType(std::int32_t type) {
    // Spot types report their base model, so a spot CMYK colour is read as CMYK channels; pattern,
    // gradient and unknown types fall to the default.
    switch (type) {
        case ArtColor::NoneColorType:
        case ArtColor::GrayColorType:
        case ArtColor::RGBColorType:
        case ArtColor::CMYKColorType:
        case ArtColor::LabColorType:
        case ArtColor::HSBColorType: return type;
        case ArtColor::SpotRGBColorType: return ArtColor::RGBColorType;
        case ArtColor::SpotCMYKColorType: return ArtColor::CMYKColorType;
        case ArtColor::SpotLabColorType: return ArtColor::LabColorType;
        default: return 0;
    }
}

}  // namespace

(ArtColor::Channels::RGB::~RGB)() = default;
ArtColor::Channels::CMYK::~CMYK() = default;
ArtColor::Channels::Lab::~Lab() = default;
ArtColor::Channels::HSB::~HSB() = default;
ArtColor::Channels::~Channels() = default;

ArtColor::GradientStyle::GradientStyle() = default;
// Taking the gradient with std::exchange nulls the source's pointer, so only the moved-to value
// deletes the Gradient in its destructor.
ArtColor::GradientStyle::GradientStyle(GradientStyle&& other) noexcept
    : gradient(std::exchange(other.gradient, nullptr)),
      origin(other.origin),
      angle(other.angle),
      length(other.length),
      matrix(other.matrix),
      highlightAngle(other.highlightAngle),
      highlightLength(other.highlightLength) {}
ArtColor::GradientStyle::~GradientStyle() { delete gradient; }

ArtColor::PatternStyle::PatternStyle() = default;
// As with the gradient style, the source gives up its Pattern so it is deleted once.
ArtColor::PatternStyle::PatternStyle(PatternStyle&& other) noexcept
    : pattern(std::exchange(other.pattern, nullptr)),
      shiftDistance(other.shiftDistance),
      shiftAngle(other.shiftAngle),
      scaleX(other.scaleX),
      scaleY(other.scaleY),
      rotation(other.rotation),
      reflect(other.reflect),
      reflectAngle(other.reflectAngle),
      shearAngle(other.shearAngle),
      shearAxis(other.shearAxis),
      transform(other.transform) {}
ArtColor::PatternStyle::~PatternStyle() { delete pattern; }

ArtColor::ArtColor() : impl_(new Impl()) {}

ArtColor::ArtColor(const Impl& impl) : impl_(new Impl(impl)) {}

// A source without an implementation still yields a copy holding a fresh default implementation,
// so impl_ is non-null after every constructor here.
ArtColor::ArtColor(const ArtColor& other) : impl_(other.impl_ ? new Impl(*other.impl_) : new Impl()) {}

ArtColor::ArtColor(double gray) : impl_(new Impl(gray)) {}

ArtColor ArtColor::defaultColor() { return ArtColor(1.0); }

ArtColor::~ArtColor() {
    delete impl_;
    impl_ = nullptr;
}

std::int32_t ArtColor::colorType() const {
    if (!impl_) return UnknownColorType;
    const std::int32_t type = impl_->colorType();
    // Lab and HSB colours are handed to the host as RGB: only a true none colour keeps kind 6.
    if (type == Impl::NoneColorType) return impl_->hostColor().kind == kNoneColor ? NoneColorType : UnknownColorType;
    return publicType(type);
}

std::string ArtColor::spotName() const { return impl_ ? impl_->spotName() : std::string(); }

// Without an implementation each conversion answers defaultColor(), a gray of 1.0, rather than an
// empty colour.
ArtColor ArtColor::asGray() const { return impl_ ? ArtColor(impl_->asGray()) : defaultColor(); }
ArtColor ArtColor::asRGB() const { return impl_ ? ArtColor(impl_->asRGB()) : defaultColor(); }
ArtColor ArtColor::asLab() const { return impl_ ? ArtColor(impl_->asLab()) : defaultColor(); }
ArtColor ArtColor::asHSB() const { return impl_ ? ArtColor(impl_->asHSB()) : defaultColor(); }
ArtColor ArtColor::asCMYK() const { return impl_ ? ArtColor(impl_->asCMYK()) : defaultColor(); }

// All four channel sets are read from the implementation whatever the type; out.type says which
// model is meant. A null implementation reports UnknownColorType, whose channel type is 0, so
// impl_ is not dereferenced then.
ArtColor::Channels ArtColor::channels() const {
    Channels out;
    const std::int32_t type = channelsType(colorType());
    if (type == 0) return out;
    out.type = type;
    out.gray = impl_->gray();
    impl_->rgb(out.rgb.red, out.rgb.green, out.rgb.blue);
    impl_->cmyk(out.cmyk.cyan, out.cmyk.magenta, out.cmyk.yellow, out.cmyk.black);
    double l = 0, a = 0, b = 0;
    impl_->lab(l, a, b);
    // Lab is scaled into unit ranges: L of 50 becomes 0.5 and a of -64 becomes -0.5.
    out.lab.L = l / 100.0;
    out.lab.a = a / 128.0;
    out.lab.b = b / 128.0;
    double hue = 0;
    impl_->hsb(hue, out.hsb.saturation, out.hsb.brightness);
    out.hsb.hue = Angle(hue, Angle::Radians);
    return out;
}

// The empty value unless the implementation's style holds a gradient or a pattern.
ArtColor::GradientStyle ArtColor::gradientStyle() const {
    GradientStyle out;
    if (!impl_) return out;
    Impl::GradientStyle style = impl_->gradientStyle();
    if (style.gradient == nullptr) return out;
    out.gradient = new Gradient(wrapGradient(&style.gradient));
    style.gradient = nullptr;  // the handle's record owns it now, or it was deleted
    out.origin = wrapArtboardPoint(style.origin);
    out.angle = wrapAngle(style.angle);
    out.length = style.length;
    out.matrix = wrapTransformMatrix(style.matrix);
    out.highlightAngle = wrapAngle(style.highlightAngle);
    out.highlightLength = style.highlightLength;
    return out;
}

ArtColor::PatternStyle ArtColor::patternStyle() const {
    PatternStyle out;
    if (!impl_) return out;
    Impl::PatternStyle style = impl_->patternStyle();
    if (style.pattern == nullptr) return out;
    // The Pattern handle is made as in gradientStyle(), and the scale's width and height become
    // scaleX and scaleY.
    out.pattern = new Pattern(wrapPattern(&style.pattern));
    style.pattern = nullptr;  // the handle's record owns it now, or it was deleted
    out.shiftDistance = style.shiftDistance;
    out.shiftAngle = wrapAngle(style.shiftAngle);
    out.scaleX = style.scale.width;
    out.scaleY = style.scale.height;
    out.rotation = wrapAngle(style.rotation);
    out.reflect = style.reflect;
    out.reflectAngle = wrapAngle(style.reflectAngle);
    out.shearAngle = wrapAngle(style.shearAngle);
    out.shearAxis = wrapAngle(style.shearAxis);
    out.transform = wrapTransformMatrix(style.transform);
    return out;
}

// Only colours of a plain model can become spot colours; spot, pattern, gradient and none colours
// return false. Flags keep only their two low bits, so 7 is passed as 3 and 4 as 0.
bool ArtColor::makeSpot(const std::string& name, double tint, std::int16_t flags) {
    if (!impl_) return false;
    switch (impl_->colorType()) {
        case Impl::GrayColorType:
        case Impl::RGBColorType:
        case Impl::CMYKColorType:
        case Impl::LabColorType:
        case Impl::HSBColorType: return impl_->makeSpot(name, tint, static_cast<std::int16_t>(flags & 3));
        default: return false;
    }
}

double ArtColor::spotTint() const { return impl_ ? impl_->spotTint() : 0; }

// The same two-bit mask as makeSpot applies, so flags above 3 never show.
std::int16_t ArtColor::spotFlags() const { return impl_ ? static_cast<std::int16_t>(impl_->spotFlags() & 3) : 0; }

// Copies the other value into the existing implementation; nothing happens when either side lacks
// one or both share the same object, which also covers self-assignment.
ArtColor& ArtColor::operator=(const ArtColor& other) {
    if (impl_ && other.impl_ && impl_ != other.impl_) *impl_ = *other.impl_;
    return *this;
}

// Two colours without implementations are equal, one without is unequal to one with, and otherwise
// the implementations' equals decides.
bool ArtColor::operator==(const ArtColor& other) const {
    if (!impl_ || !other.impl_) return !impl_ && !other.impl_;
    return impl_->equals(*other.impl_);
}

bool ArtColor::operator!=(const ArtColor& other) const { return !(*this == other); }

}  // namespace zel::core
