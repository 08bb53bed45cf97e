// The style prefs: a path style value of the art model (dash, fill, stroke, path) kept in
// the preference tree as a dictionary with fixed "__" keys, a contained style as a nested
// dictionary. `dataType` is the class's code for every handle, a null pref included.
// `value` reads the members that are there with the expected kind over the style's
// default; `setValue` overwrites every member and replaces the nested styles by new
// dictionaries, and answers false only when the handle holds no dictionary.
#pragma once
#include <cstdint>
#include <string>

#include "core/art/PathStyle.h"
#include "core/prefs/PrefData.h"

namespace zel::core {

// A pref class over a style value: its handle operations, a new dictionary holding the
// value under the key (registered, in no tree until a container adds it) and the value
// access.
#define ZEL_STYLE_PREF(Class, Value)                              \
    ZEL_PREF_HANDLE(Class)                                        \
    Class(const Value& value, const std::string& key);            \
    std::int32_t dataType() const override;                       \
    virtual Value value() const;                                  \
    virtual bool setValue(const Value& value);

// A pref class that also stands for a nested style: over an existing dictionary, taken
// over from `persistent` (cleared); it shares the record already filed for that node.
#define ZEL_NESTED_STYLE_PREF(Class, Value) \
    ZEL_STYLE_PREF(Class, Value)            \
    explicit Class(zel::plat::PersistentData*& persistent);

// "__ct" (the count made non-negative and at most 6), "__lens", "__off". A stored count
// reads clamped into 0 to 6.
class DashStylePref : public PrefData {
    ZEL_NESTED_STYLE_PREF(DashStylePref, DashStyle)
};

// "__col", "__oprnt".
class FillStylePref : public PrefData {
    ZEL_NESTED_STYLE_PREF(FillStylePref, FillStyle)
};

// "__cap", "__col", "__dash", "__jn", "__ml", "__oprnt", "__w".
class StrokeStylePref : public PrefData {
    ZEL_NESTED_STYLE_PREF(StrokeStylePref, StrokeStyle)
};

// "__eo", "__f", "__res", "__s", "__uf", "__us".
class PathStylePref : public PrefData {
    ZEL_STYLE_PREF(PathStylePref, PathStyle)
};

// The stored texts of the cap and join codes: "butt", "round", "proj" and "miter",
// "round", "bevel"; the empty text for any other code. Reading back is case-sensitive
// and any other text reads as 100.
std::string strokeCapText(std::int32_t cap);
std::string strokeJoinText(std::int32_t join);

// The field maps of the style values, kept under the style's keys with "Kn" appended:
// flags as bools, the six dash length flags as an array, nested maps as dictionaries.
// Missing or mistyped members read as false.
class DashStyleMapPref : public PrefData {
    ZEL_NESTED_STYLE_PREF(DashStyleMapPref, DashStyle::Map)
};

class FillStyleMapPref : public PrefData {
    ZEL_NESTED_STYLE_PREF(FillStyleMapPref, FillStyle::Map)
};

class StrokeStyleMapPref : public PrefData {
    ZEL_NESTED_STYLE_PREF(StrokeStyleMapPref, StrokeStyle::Map)
};

class PathStyleMapPref : public PrefData {
    ZEL_STYLE_PREF(PathStyleMapPref, PathStyle::Map)
};

}  // namespace zel::core
