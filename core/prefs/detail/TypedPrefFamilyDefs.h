// The definitions of the typed pref family (TypedPrefFamily.h) for a class whose members
// are found by key or by index in `Container`, an expression giving the persistent
// dictionary, the preferences object or the persistent array (null when there is none).
// Implementation code only.
#pragma once
#include "core/prefs/detail/TypedPrefAccess.h"

// Defines the keyed get and get-or-add pair for each pref kind. Container is evaluated once per
// call; null makes the call answer false. Plain kinds add through getOrAddMember, which files the
// value so another kind under the key is replaced: getOrAddBoolPref("k", true, out) over a string
// at "k" removes the string and adds the bool. Every style kind and DictionaryPref reads the same
// hostDictionary, so the prefType given to share picks the class. Style defaults are prefs named
// by the key. PrefList values are built inside the lambda, so they last only for that call.
#define ZEL_KEYED_TYPED_PREF_FAMILY_DEFS(Class, Container) \
bool Class::getArrayPref(const std::string& key, ArrayPref& out) { \
    return typed_access::get(Container, PrefTypeArray, [&](auto& c) { return c.getHostArray(key); }, out); \
} \
bool Class::getOrAddArrayPref(const std::string& key, const PrefList* elements, ArrayPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeArray, [&](auto& c) { const auto values = typed_access::valuesOf(elements); return c.getOrAddHostArray(key, &values); }, out); \
} \
bool Class::getArtboardPointPref(const std::string& key, ArtboardPointPref& out) { \
    return typed_access::get(Container, PrefTypeArtboardPoint, [&](auto& c) { return c.getArtboardPoint(key); }, out); \
} \
bool Class::getOrAddArtboardPointPref(const std::string& key, const ArtboardPoint& value, ArtboardPointPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeArtboardPoint, [&](auto& c) { return c.getOrAddArtboardPoint(key, *value.impl()); }, out); \
} \
bool Class::getArtboardRectPref(const std::string& key, ArtboardRectPref& out) { \
    return typed_access::get(Container, PrefTypeArtboardRect, [&](auto& c) { return c.getArtboardRect(key); }, out); \
} \
bool Class::getOrAddArtboardRectPref(const std::string& key, const ArtboardRect& value, ArtboardRectPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeArtboardRect, [&](auto& c) { return c.getOrAddArtboardRect(key, *value.impl()); }, out); \
} \
bool Class::getArtColorPref(const std::string& key, ArtColorPref& out) { \
    return typed_access::get(Container, PrefTypeArtColor, [&](auto& c) { return c.getArtColor(key); }, out); \
} \
bool Class::getOrAddArtColorPref(const std::string& key, const ArtColor& value, ArtColorPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeArtColor, [&](auto& c) { return c.getOrAddArtColor(key, *value.impl()); }, out); \
} \
bool Class::getBoolPref(const std::string& key, BoolPref& out) { \
    return typed_access::get(Container, PrefTypeBool, [&](auto& c) { return c.getBool(key); }, out); \
} \
bool Class::getOrAddBoolPref(const std::string& key, bool value, BoolPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeBool, [&](auto& c) { return c.getOrAddBool(key, value); }, out); \
} \
bool Class::getColorPref(const std::string& key, ColorPref& out) { \
    return typed_access::get(Container, PrefTypeColor, [&](auto& c) { return c.getColor(key); }, out); \
} \
bool Class::getOrAddColorPref(const std::string& key, const Color& value, ColorPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeColor, [&](auto& c) { return c.getOrAddColor(key, *value.impl()); }, out); \
} \
bool Class::getDashStylePref(const std::string& key, DashStylePref& out) { \
    return typed_access::get(Container, PrefTypeDashStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddDashStylePref(const std::string& key, const DashStyle& value, DashStylePref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypeDashStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<DashStylePref>(value, key); }, out); \
} \
bool Class::getDashStyleMapPref(const std::string& key, DashStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypeDashStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddDashStyleMapPref(const std::string& key, const DashStyle::Map& value, DashStyleMapPref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypeDashStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<DashStyleMapPref>(value, key); }, out); \
} \
bool Class::getDictionaryPref(const std::string& key, DictionaryPref& out) { \
    return typed_access::get(Container, PrefTypeDictionary, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddDictionaryPref(const std::string& key, const PrefList* members, DictionaryPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeDictionary, [&](auto& c) { const auto values = typed_access::valuesOf(members); return typed_access::hostDictionaryOrAdded(c, key, &values); }, out); \
} \
bool Class::getFillStylePref(const std::string& key, FillStylePref& out) { \
    return typed_access::get(Container, PrefTypeFillStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddFillStylePref(const std::string& key, const FillStyle& value, FillStylePref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypeFillStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<FillStylePref>(value, key); }, out); \
} \
bool Class::getFillStyleMapPref(const std::string& key, FillStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypeFillStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddFillStyleMapPref(const std::string& key, const FillStyle::Map& value, FillStyleMapPref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypeFillStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<FillStyleMapPref>(value, key); }, out); \
} \
bool Class::getFontPref(const std::string& key, FontPref& out) { \
    return typed_access::get(Container, PrefTypeFont, [&](auto& c) { return c.getFont(key); }, out); \
} \
bool Class::getOrAddFontPref(const std::string& key, const Font& font, double size, FontPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeFont, [&](auto& c) { return c.getOrAddFont(key, font.impl(), size); }, out); \
} \
bool Class::getTransformMatrixPref(const std::string& key, TransformMatrixPref& out) { \
    return typed_access::get(Container, PrefTypeTransformMatrix, [&](auto& c) { return c.getMatrix(key); }, out); \
} \
bool Class::getOrAddTransformMatrixPref(const std::string& key, const TransformMatrix& value, TransformMatrixPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeTransformMatrix, [&](auto& c) { return c.getOrAddMatrix(key, *value.impl()); }, out); \
} \
bool Class::getNumberPref(const std::string& key, NumberPref& out) { \
    return typed_access::get(Container, PrefTypeNumber, [&](auto& c) { return c.getNumber(key); }, out); \
} \
bool Class::getOrAddNumberPref(const std::string& key, std::int64_t value, NumberPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeNumber, [&](auto& c) { return c.getOrAddInteger(key, value); }, out); \
} \
bool Class::getOrAddNumberPref(const std::string& key, double value, NumberPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeNumber, [&](auto& c) { return c.getOrAddReal(key, value); }, out); \
} \
bool Class::getPathStylePref(const std::string& key, PathStylePref& out) { \
    return typed_access::get(Container, PrefTypePathStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddPathStylePref(const std::string& key, const PathStyle& value, PathStylePref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypePathStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<PathStylePref>(value, key); }, out); \
} \
bool Class::getPathStyleMapPref(const std::string& key, PathStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypePathStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddPathStyleMapPref(const std::string& key, const PathStyle::Map& value, PathStyleMapPref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypePathStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<PathStyleMapPref>(value, key); }, out); \
} \
bool Class::getPointPref(const std::string& key, PointPref& out) { \
    return typed_access::get(Container, PrefTypePoint, [&](auto& c) { return c.getPoint(key); }, out); \
} \
bool Class::getOrAddPointPref(const std::string& key, const Point& value, PointPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypePoint, [&](auto& c) { return c.getOrAddPoint(key, *value.impl()); }, out); \
} \
bool Class::getRectPref(const std::string& key, RectPref& out) { \
    return typed_access::get(Container, PrefTypeRect, [&](auto& c) { return c.getRect(key); }, out); \
} \
bool Class::getOrAddRectPref(const std::string& key, const Rect& value, RectPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeRect, [&](auto& c) { return c.getOrAddRect(key, *value.impl()); }, out); \
} \
bool Class::getSizePref(const std::string& key, SizePref& out) { \
    return typed_access::get(Container, PrefTypeSize, [&](auto& c) { return c.getSize(key); }, out); \
} \
bool Class::getOrAddSizePref(const std::string& key, const Size& value, SizePref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeSize, [&](auto& c) { return c.getOrAddSize(key, *value.impl()); }, out); \
} \
bool Class::getStringPref(const std::string& key, StringPref& out) { \
    return typed_access::get(Container, PrefTypeString, [&](auto& c) { return c.getString(key); }, out); \
} \
bool Class::getOrAddStringPref(const std::string& key, const std::string& value, StringPref& out) { \
    return typed_access::getOrAddMember(Container, key, PrefTypeString, [&](auto& c) { return c.getOrAddString(key, value); }, out); \
} \
bool Class::getStrokeStylePref(const std::string& key, StrokeStylePref& out) { \
    return typed_access::get(Container, PrefTypeStrokeStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddStrokeStylePref(const std::string& key, const StrokeStyle& value, StrokeStylePref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypeStrokeStyle, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<StrokeStylePref>(value, key); }, out); \
} \
bool Class::getStrokeStyleMapPref(const std::string& key, StrokeStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypeStrokeStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, out); \
} \
bool Class::getOrAddStrokeStyleMapPref(const std::string& key, const StrokeStyle::Map& value, StrokeStyleMapPref& out) { \
    return typed_access::getOrAddStyleMember(Container, key, PrefTypeStrokeStyleMap, [&](auto& c) { return typed_access::hostDictionary(c, key); }, \
        [&] { return std::make_unique<StrokeStyleMapPref>(value, key); }, out); \
}

// The indexed pair of each pref kind over the array in Container; a null array answers false.
// Plain kinds go through getOrInsertElement, where keepElement deletes a value that did not enter
// the array and answers false. Every dictionary kind reads getHostDictionary(index), and the
// prefType decides the class. Style defaults are built with an empty key. The unique_ptr from
// makeDefault lives to the end of the full expression, so insertStyleElement may read it, and an
// element of another kind at the index stays. Both number overloads use PrefTypeNumber, one
// inserting an integer and the other a real.
#define ZEL_INDEXED_TYPED_PREF_FAMILY_DEFS(Class, Container) \
bool Class::getArrayPref(std::uint32_t index, ArrayPref& out) { \
    return typed_access::get(Container, PrefTypeArray, [&](auto& a) { return a.getArray(index); }, out); \
} \
bool Class::getOrAddArrayPref(std::uint32_t index, const PrefList* elements, ArrayPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeArray, [&](auto& a) { const auto values = typed_access::valuesOf(elements); return a.getOrInsertArray(index, &values); }, out); \
} \
bool Class::getArtboardPointPref(std::uint32_t index, ArtboardPointPref& out) { \
    return typed_access::get(Container, PrefTypeArtboardPoint, [&](auto& a) { return a.getArtboardPoint(index); }, out); \
} \
bool Class::getOrAddArtboardPointPref(std::uint32_t index, const ArtboardPoint& value, ArtboardPointPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeArtboardPoint, [&](auto& a) { return a.getOrInsertArtboardPoint(index, *value.impl()); }, out); \
} \
bool Class::getArtboardRectPref(std::uint32_t index, ArtboardRectPref& out) { \
    return typed_access::get(Container, PrefTypeArtboardRect, [&](auto& a) { return a.getArtboardRect(index); }, out); \
} \
bool Class::getOrAddArtboardRectPref(std::uint32_t index, const ArtboardRect& value, ArtboardRectPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeArtboardRect, [&](auto& a) { return a.getOrInsertArtboardRect(index, *value.impl()); }, out); \
} \
bool Class::getArtColorPref(std::uint32_t index, ArtColorPref& out) { \
    return typed_access::get(Container, PrefTypeArtColor, [&](auto& a) { return a.getArtColor(index); }, out); \
} \
bool Class::getOrAddArtColorPref(std::uint32_t index, const ArtColor& value, ArtColorPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeArtColor, [&](auto& a) { return a.getOrInsertArtColor(index, *value.impl()); }, out); \
} \
bool Class::getBoolPref(std::uint32_t index, BoolPref& out) { \
    return typed_access::get(Container, PrefTypeBool, [&](auto& a) { return a.getBool(index); }, out); \
} \
bool Class::getOrAddBoolPref(std::uint32_t index, bool value, BoolPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeBool, [&](auto& a) { return a.getOrInsertBool(index, value); }, out); \
} \
bool Class::getColorPref(std::uint32_t index, ColorPref& out) { \
    return typed_access::get(Container, PrefTypeColor, [&](auto& a) { return a.getColor(index); }, out); \
} \
bool Class::getOrAddColorPref(std::uint32_t index, const Color& value, ColorPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeColor, [&](auto& a) { return a.getOrInsertColor(index, *value.impl()); }, out); \
} \
bool Class::getDashStylePref(std::uint32_t index, DashStylePref& out) { \
    return typed_access::get(Container, PrefTypeDashStyle, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddDashStylePref(std::uint32_t index, const DashStyle& value, DashStylePref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypeDashStyle, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<DashStylePref>(value, std::string()); }, out); \
} \
bool Class::getDashStyleMapPref(std::uint32_t index, DashStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypeDashStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddDashStyleMapPref(std::uint32_t index, const DashStyle::Map& value, DashStyleMapPref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypeDashStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<DashStyleMapPref>(value, std::string()); }, out); \
} \
bool Class::getDictionaryPref(std::uint32_t index, DictionaryPref& out) { \
    return typed_access::get(Container, PrefTypeDictionary, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddDictionaryPref(std::uint32_t index, const PrefList* members, DictionaryPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeDictionary, [&](auto& a) { const auto values = typed_access::valuesOf(members); return a.getOrInsertHostDictionary(index, &values); }, out); \
} \
bool Class::getFillStylePref(std::uint32_t index, FillStylePref& out) { \
    return typed_access::get(Container, PrefTypeFillStyle, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddFillStylePref(std::uint32_t index, const FillStyle& value, FillStylePref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypeFillStyle, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<FillStylePref>(value, std::string()); }, out); \
} \
bool Class::getFillStyleMapPref(std::uint32_t index, FillStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypeFillStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddFillStyleMapPref(std::uint32_t index, const FillStyle::Map& value, FillStyleMapPref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypeFillStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<FillStyleMapPref>(value, std::string()); }, out); \
} \
bool Class::getFontPref(std::uint32_t index, FontPref& out) { \
    return typed_access::get(Container, PrefTypeFont, [&](auto& a) { return a.getFont(index); }, out); \
} \
bool Class::getOrAddFontPref(std::uint32_t index, const Font& font, double size, FontPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeFont, [&](auto& a) { return a.getOrInsertFont(index, font.impl(), size); }, out); \
} \
bool Class::getTransformMatrixPref(std::uint32_t index, TransformMatrixPref& out) { \
    return typed_access::get(Container, PrefTypeTransformMatrix, [&](auto& a) { return a.getMatrix(index); }, out); \
} \
bool Class::getOrAddTransformMatrixPref(std::uint32_t index, const TransformMatrix& value, TransformMatrixPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeTransformMatrix, [&](auto& a) { return a.getOrInsertMatrix(index, *value.impl()); }, out); \
} \
bool Class::getNumberPref(std::uint32_t index, NumberPref& out) { \
    return typed_access::get(Container, PrefTypeNumber, [&](auto& a) { return a.getNumber(index); }, out); \
} \
bool Class::getOrAddNumberPref(std::uint32_t index, std::int64_t value, NumberPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeNumber, [&](auto& a) { return a.getOrInsertInteger(index, value); }, out); \
} \
bool Class::getOrAddNumberPref(std::uint32_t index, double value, NumberPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeNumber, [&](auto& a) { return a.getOrInsertReal(index, value); }, out); \
} \
bool Class::getPathStylePref(std::uint32_t index, PathStylePref& out) { \
    return typed_access::get(Container, PrefTypePathStyle, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddPathStylePref(std::uint32_t index, const PathStyle& value, PathStylePref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypePathStyle, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<PathStylePref>(value, std::string()); }, out); \
} \
bool Class::getPathStyleMapPref(std::uint32_t index, PathStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypePathStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddPathStyleMapPref(std::uint32_t index, const PathStyle::Map& value, PathStyleMapPref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypePathStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<PathStyleMapPref>(value, std::string()); }, out); \
} \
bool Class::getPointPref(std::uint32_t index, PointPref& out) { \
    return typed_access::get(Container, PrefTypePoint, [&](auto& a) { return a.getPoint(index); }, out); \
} \
bool Class::getOrAddPointPref(std::uint32_t index, const Point& value, PointPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypePoint, [&](auto& a) { return a.getOrInsertPoint(index, *value.impl()); }, out); \
} \
bool Class::getRectPref(std::uint32_t index, RectPref& out) { \
    return typed_access::get(Container, PrefTypeRect, [&](auto& a) { return a.getRect(index); }, out); \
} \
bool Class::getOrAddRectPref(std::uint32_t index, const Rect& value, RectPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeRect, [&](auto& a) { return a.getOrInsertRect(index, *value.impl()); }, out); \
} \
bool Class::getSizePref(std::uint32_t index, SizePref& out) { \
    return typed_access::get(Container, PrefTypeSize, [&](auto& a) { return a.getSize(index); }, out); \
} \
bool Class::getOrAddSizePref(std::uint32_t index, const Size& value, SizePref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeSize, [&](auto& a) { return a.getOrInsertSize(index, *value.impl()); }, out); \
} \
bool Class::getStringPref(std::uint32_t index, StringPref& out) { \
    return typed_access::get(Container, PrefTypeString, [&](auto& a) { return a.getString(index); }, out); \
} \
bool Class::getOrAddStringPref(std::uint32_t index, const std::string& value, StringPref& out) { \
    return typed_access::getOrInsertElement(Container, PrefTypeString, [&](auto& a) { return a.getOrInsertString(index, value); }, out); \
} \
bool Class::getStrokeStylePref(std::uint32_t index, StrokeStylePref& out) { \
    return typed_access::get(Container, PrefTypeStrokeStyle, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddStrokeStylePref(std::uint32_t index, const StrokeStyle& value, StrokeStylePref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypeStrokeStyle, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<StrokeStylePref>(value, std::string()); }, out); \
} \
bool Class::getStrokeStyleMapPref(std::uint32_t index, StrokeStyleMapPref& out) { \
    return typed_access::get(Container, PrefTypeStrokeStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, out); \
} \
bool Class::getOrAddStrokeStyleMapPref(std::uint32_t index, const StrokeStyle::Map& value, StrokeStyleMapPref& out) { \
    return typed_access::getOrInsertStyleElement(Container, index, PrefTypeStrokeStyleMap, [&](auto& a) { return a.getHostDictionary(index); }, \
        [&] { return std::make_unique<StrokeStyleMapPref>(value, std::string()); }, out); \
}
