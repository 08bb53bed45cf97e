/*
 * Implements the value pref handles by casting each handle's impl to the persistent kind its class
 * expects. Every getter returns the stored value or the class's fallback. Every setter answers the
 * persistent value's own result or false, so a null pref or a value of another kind never reaches
 * the persistent layer. Shape values (colours, points, rectangles, sizes, artboard shapes and
 * matrices) go through readShape and writeShape, which convert between the platform value and the
 * public type.
 */
#include "core/prefs/ValuePrefs.h"

#include "aip/color/ArtColor.h"
#include "aip/fonts/Font.h"
#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "aip/geo/TransformMatrix.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentGeometry.h"
#include "aip/ui/Color.h"
#include "core/detail/Bridge.h"
#include "core/prefs/detail/PrefHandleDefs.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::core {

namespace {

template <class Persistent>
Persistent* stored(const PrefData& pref) {
    // dynamic_cast gives null both for a null impl and for a value of another kind. That null
    // sends every getter to its fallback and every setter to false.
    return dynamic_cast<Persistent*>(pref.impl());
}

// The public value around the stored shape's value, or `fallback`.
template <class Persistent, class Value, class Wrap>
Value readShape(const PrefData& pref, Value fallback, Wrap wrap) {
    const Persistent* shape = stored<Persistent>(pref);
    // wrap turns the stored platform value into the public type, for instance wrapPoint for a
    // PointPref.
    return shape != nullptr ? wrap(shape->value()) : fallback;
}

template <class Persistent, class Value>
bool writeShape(const PrefData& pref, const Value& value) {
    Persistent* shape = stored<Persistent>(pref);
    // The && order checks the shape and the value's impl before *value.impl() is dereferenced. A
    // public value without an impl answers false and leaves the stored shape unchanged.
    return shape != nullptr && value.impl() != nullptr && shape->setValue(*value.impl());
}

}  // namespace

ZEL_PREF_HANDLE_DEFS(NumberPref)
ZEL_PREF_HANDLE_DEFS(StringPref)
ZEL_PREF_HANDLE_DEFS(BoolPref)
ZEL_PREF_HANDLE_DEFS(ColorPref)
ZEL_PREF_HANDLE_DEFS(FontPref)
ZEL_PREF_HANDLE_DEFS(PointPref)
ZEL_PREF_HANDLE_DEFS(RectPref)
ZEL_PREF_HANDLE_DEFS(SizePref)
ZEL_PREF_HANDLE_DEFS(ArtboardPointPref)
ZEL_PREF_HANDLE_DEFS(ArtboardRectPref)
ZEL_PREF_HANDLE_DEFS(ArtColorPref)
ZEL_PREF_HANDLE_DEFS(TransformMatrixPref)

std::int64_t NumberPref::value() const {
    const auto* number = stored<plat::PersistentNumber>(*this);
    return number != nullptr ? number->integerValue() : 0;
}

bool NumberPref::setValue(std::int64_t value) {
    auto* number = stored<plat::PersistentNumber>(*this);
    // Answers setInteger's own result, so a refusal by the persistent number is passed through.
    return number != nullptr && number->setInteger(value);
}

double NumberPref::realValue() const {
    const auto* number = stored<plat::PersistentNumber>(*this);
    return number != nullptr ? number->realValue() : 0.0;
}

bool NumberPref::setRealValue(double value) {
    auto* number = stored<plat::PersistentNumber>(*this);
    return number != nullptr && number->setReal(value);
}

std::string StringPref::value() const {
    const auto* text = stored<plat::PersistentString>(*this);
    return text != nullptr ? text->value() : std::string();
}

bool StringPref::setValue(const std::string& value) {
    auto* text = stored<plat::PersistentString>(*this);
    return text != nullptr && text->setValue(value);
}

bool BoolPref::value() const {
    const auto* flag = stored<plat::PersistentBool>(*this);
    // False both for a stored false and for no flag, so value() alone cannot tell the two apart.
    return flag != nullptr && flag->value();
}

bool BoolPref::setValue(bool value) {
    auto* flag = stored<plat::PersistentBool>(*this);
    return flag != nullptr && flag->setValue(value);
}

Color ColorPref::value() const { return readShape<aip::PersistentColor>(*this, Color(), &wrapColor); }

bool ColorPref::setValue(const Color& value) { return writeShape<aip::PersistentColor>(*this, value); }

std::unique_ptr<Font> FontPref::value() const {
    const auto* font = stored<aip::PersistentFont>(*this);
    // Two checks: a missing persistent font and a persistent font holding no font record both give
    // an empty pointer. Otherwise the record is wrapped into a new Font.
    aip::Font* record = font != nullptr ? font->font() : nullptr;
    return record != nullptr ? std::make_unique<Font>(wrapFont(record)) : nullptr;
}

bool FontPref::setValue(const Font& value) {
    auto* font = stored<aip::PersistentFont>(*this);
    // value.impl() is passed as it is, and the persistent font's setFont decides the result.
    return font != nullptr && font->setFont(value.impl());
}

double FontPref::size() const {
    const auto* font = stored<aip::PersistentFont>(*this);
    // 0.0 without a persistent font, the same as a stored size of zero.
    return font != nullptr ? font->size() : 0.0;
}

bool FontPref::setSize(double size) {
    auto* font = stored<aip::PersistentFont>(*this);
    return font != nullptr && font->setSize(size);
}

Point PointPref::value() const { return readShape<aip::PersistentPoint>(*this, Point(), &wrapPoint); }

bool PointPref::setValue(const Point& value) { return writeShape<aip::PersistentPoint>(*this, value); }

Rect RectPref::value() const { return readShape<aip::PersistentRect>(*this, Rect(), &wrapRect); }

bool RectPref::setValue(const Rect& value) { return writeShape<aip::PersistentRect>(*this, value); }

Size SizePref::value() const { return readShape<aip::PersistentSize>(*this, Size(), &wrapSize); }

bool SizePref::setValue(const Size& value) { return writeShape<aip::PersistentSize>(*this, value); }

ArtboardPoint ArtboardPointPref::value() const {
    return readShape<aip::PersistentArtboardPoint>(*this, ArtboardPoint(), &wrapArtboardPoint);
}

bool ArtboardPointPref::setValue(const ArtboardPoint& value) {
    return writeShape<aip::PersistentArtboardPoint>(*this, value);
}

ArtboardRect ArtboardRectPref::value() const {
    return readShape<aip::PersistentArtboardRect>(*this, ArtboardRect(), &wrapArtboardRect);
}

bool ArtboardRectPref::setValue(const ArtboardRect& value) {
    return writeShape<aip::PersistentArtboardRect>(*this, value);
}

ArtColor ArtColorPref::value() const {
    return readShape<aip::PersistentArtColor>(*this, ArtColor(0.0), &wrapArtColor);
}

bool ArtColorPref::setValue(const ArtColor& value) { return writeShape<aip::PersistentArtColor>(*this, value); }

TransformMatrix TransformMatrixPref::value() const {
    return readShape<aip::PersistentMatrix>(*this, TransformMatrix(), &wrapTransformMatrix);
}

bool TransformMatrixPref::setValue(const TransformMatrix& value) {
    return writeShape<aip::PersistentMatrix>(*this, value);
}

}  // namespace zel::core
