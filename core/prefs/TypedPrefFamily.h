// The typed pref family shared by zel::core::Preferences, DictionaryPref and ArrayPref:
// for each pref class a get (the member at `Where` as a pref of that class) and a
// get-or-add (the same, or a new member holding the default), NumberPref with an integer
// and a real default. Each answers false and leaves `out` unchanged when it cannot hand
// out a pref of the class.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/prefs/StylePrefs.h"
#include "core/prefs/ValuePrefs.h"

namespace zel::core {

// Only declared, because ZEL_TYPED_PREF_FAMILY names ArrayPref and DictionaryPref solely as
// reference parameters, which an incomplete type allows. The other pref classes come complete from
// the two included headers. Callers of getOrAddNumberPref should pass exactly a std::int64_t or a
// double, since a plain int converts equally well to both overloads and the call is ambiguous.
class ArrayPref;
// A class that expands the family inside its own body, as DictionaryPref can, already has its own
// name in scope. Any other expansion site needs these names visible from zel::core.
class DictionaryPref;

// The handles whose values make up a new array or dictionary, read and not kept; empty
// entries and null prefs are skipped.
using PrefList = std::vector<std::shared_ptr<PrefData>>;

}  // namespace zel::core

// `Where` is the first parameter of every operation, with its name.
#define ZEL_TYPED_PREF_FAMILY(Where)                                                                            \
    virtual bool getArrayPref(Where, ArrayPref& out);                                                           \
    virtual bool getOrAddArrayPref(Where, const PrefList* elements, ArrayPref& out);                            \
    virtual bool getArtboardPointPref(Where, ArtboardPointPref& out);                                           \
    virtual bool getOrAddArtboardPointPref(Where, const ArtboardPoint& value, ArtboardPointPref& out);          \
    virtual bool getArtboardRectPref(Where, ArtboardRectPref& out);                                             \
    virtual bool getOrAddArtboardRectPref(Where, const ArtboardRect& value, ArtboardRectPref& out);             \
    virtual bool getArtColorPref(Where, ArtColorPref& out);                                                     \
    virtual bool getOrAddArtColorPref(Where, const ArtColor& value, ArtColorPref& out);                         \
    virtual bool getBoolPref(Where, BoolPref& out);                                                             \
    virtual bool getOrAddBoolPref(Where, bool value, BoolPref& out);                                            \
    virtual bool getColorPref(Where, ColorPref& out);                                                           \
    virtual bool getOrAddColorPref(Where, const Color& value, ColorPref& out);                                  \
    virtual bool getDashStylePref(Where, DashStylePref& out);                                                   \
    virtual bool getOrAddDashStylePref(Where, const DashStyle& value, DashStylePref& out);                      \
    virtual bool getDashStyleMapPref(Where, DashStyleMapPref& out);                                             \
    virtual bool getOrAddDashStyleMapPref(Where, const DashStyle::Map& value, DashStyleMapPref& out);           \
    virtual bool getDictionaryPref(Where, DictionaryPref& out);                                                 \
    virtual bool getOrAddDictionaryPref(Where, const PrefList* members, DictionaryPref& out);                   \
    virtual bool getFillStylePref(Where, FillStylePref& out);                                                   \
    virtual bool getOrAddFillStylePref(Where, const FillStyle& value, FillStylePref& out);                      \
    virtual bool getFillStyleMapPref(Where, FillStyleMapPref& out);                                             \
    virtual bool getOrAddFillStyleMapPref(Where, const FillStyle::Map& value, FillStyleMapPref& out);           \
    virtual bool getFontPref(Where, FontPref& out);                                                             \
    virtual bool getOrAddFontPref(Where, const Font& font, double size, FontPref& out);                         \
    virtual bool getTransformMatrixPref(Where, TransformMatrixPref& out);                                       \
    virtual bool getOrAddTransformMatrixPref(Where, const TransformMatrix& value, TransformMatrixPref& out);    \
    virtual bool getNumberPref(Where, NumberPref& out);                                                         \
    virtual bool getOrAddNumberPref(Where, std::int64_t value, NumberPref& out);                                \
    virtual bool getOrAddNumberPref(Where, double value, NumberPref& out);                                      \
    virtual bool getPathStylePref(Where, PathStylePref& out);                                                   \
    virtual bool getOrAddPathStylePref(Where, const PathStyle& value, PathStylePref& out);                      \
    virtual bool getPathStyleMapPref(Where, PathStyleMapPref& out);                                             \
    virtual bool getOrAddPathStyleMapPref(Where, const PathStyle::Map& value, PathStyleMapPref& out);           \
    virtual bool getPointPref(Where, PointPref& out);                                                           \
    virtual bool getOrAddPointPref(Where, const Point& value, PointPref& out);                                  \
    virtual bool getRectPref(Where, RectPref& out);                                                             \
    virtual bool getOrAddRectPref(Where, const Rect& value, RectPref& out);                                     \
    virtual bool getSizePref(Where, SizePref& out);                                                             \
    virtual bool getOrAddSizePref(Where, const Size& value, SizePref& out);                                     \
    virtual bool getStringPref(Where, StringPref& out);                                                         \
    virtual bool getOrAddStringPref(Where, const std::string& value, StringPref& out);                          \
    virtual bool getStrokeStylePref(Where, StrokeStylePref& out);                                               \
    virtual bool getOrAddStrokeStylePref(Where, const StrokeStyle& value, StrokeStylePref& out);                \
    virtual bool getStrokeStyleMapPref(Where, StrokeStyleMapPref& out);                                         \
    virtual bool getOrAddStrokeStyleMapPref(Where, const StrokeStyle::Map& value, StrokeStyleMapPref& out);
