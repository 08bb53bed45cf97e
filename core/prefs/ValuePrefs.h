// The value prefs: one handle class per kind of stored value (numbers, strings, bools and
// the value shapes of points, rectangles, sizes, colours, fonts and matrices). `value`
// reads the stored value, or the class's fallback for a null pref or a value of another
// kind; `setValue` writes it into the tree at once and answers false when there is no
// value of the class's kind to write to.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/color/ArtColor.h"
#include "core/fonts/Font.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/geo/TransformMatrix.h"
#include "core/prefs/PrefData.h"
#include "core/ui/Color.h"

namespace zel::core {

// 0 and 0.0 without a number. An integer reads as itself or converted to a double; a
// real reads rounded half away from zero or as itself.
class NumberPref : public PrefData {
    ZEL_PREF_HANDLE(NumberPref)
    virtual std::int64_t value() const;
    // Makes the number an integer.
    virtual bool setValue(std::int64_t value);
    virtual double realValue() const;
    // Makes the number a real; NaN is stored as 0, infinities as the largest double.
    virtual bool setRealValue(double value);
};

class StringPref : public PrefData {
    ZEL_PREF_HANDLE(StringPref)
    virtual std::string value() const;
    virtual bool setValue(const std::string& value);
};

class BoolPref : public PrefData {
    ZEL_PREF_HANDLE(BoolPref)
    virtual bool value() const;
    virtual bool setValue(bool value);
};

// Black with alpha 1.0 without a colour.
class ColorPref : public PrefData {
    ZEL_PREF_HANDLE(ColorPref)
    virtual Color value() const;
    virtual bool setValue(const Color& value);
};

// The font and its size in points.
class FontPref : public PrefData {
    ZEL_PREF_HANDLE(FontPref)
    // A new font owned by the caller; empty without a stored font.
    virtual std::unique_ptr<Font> value() const;
    // Stores the font's typeface; false for an empty font.
    virtual bool setValue(const Font& value);
    virtual double size() const;
    virtual bool setSize(double size);
};

class PointPref : public PrefData {
    ZEL_PREF_HANDLE(PointPref)
    virtual Point value() const;
    virtual bool setValue(const Point& value);
};

class RectPref : public PrefData {
    ZEL_PREF_HANDLE(RectPref)
    virtual Rect value() const;
    virtual bool setValue(const Rect& value);
};

class SizePref : public PrefData {
    ZEL_PREF_HANDLE(SizePref)
    virtual Size value() const;
    virtual bool setValue(const Size& value);
};

class ArtboardPointPref : public PrefData {
    ZEL_PREF_HANDLE(ArtboardPointPref)
    virtual ArtboardPoint value() const;
    virtual bool setValue(const ArtboardPoint& value);
};

class ArtboardRectPref : public PrefData {
    ZEL_PREF_HANDLE(ArtboardRectPref)
    virtual ArtboardRect value() const;
    virtual bool setValue(const ArtboardRect& value);
};

// Gray 0 without a colour (not the none colour).
class ArtColorPref : public PrefData {
    ZEL_PREF_HANDLE(ArtColorPref)
    virtual ArtColor value() const;
    virtual bool setValue(const ArtColor& value);
};

// The identity without a matrix.
class TransformMatrixPref : public PrefData {
    ZEL_PREF_HANDLE(TransformMatrixPref)
    virtual TransformMatrix value() const;
    virtual bool setValue(const TransformMatrix& value);
};

}  // namespace zel::core
