// The values of text feature attributes at the implementation's interface, by kind
// (sdk/ate_feature_list.h): reals as double (single precision at the host), integers and
// the host's enumeration values unchanged, flags as bool, fonts as font records, colours,
// dash arrays as vectors of double, tab stops and character features as holders. And how
// each crosses to and from the host SDK wrapper's value.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "aip/color/ArtColor.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip {

class Font;
class TextCharFeatures;
class TextTabStopSet;

#define ZEL_FEATURE_VALUE_Real double
#define ZEL_FEATURE_VALUE_Int std::int32_t
#define ZEL_FEATURE_VALUE_Bool bool
#define ZEL_FEATURE_VALUE_Enum std::int32_t
#define ZEL_FEATURE_VALUE_Font Font*
#define ZEL_FEATURE_VALUE_Paint ArtColor
#define ZEL_FEATURE_VALUE_Reals std::vector<double>
#define ZEL_FEATURE_VALUE_TabStops TextTabStopSet*
#define ZEL_FEATURE_VALUE_CharFeatures TextCharFeatures*

// A setter's argument: `const T&` that stays a constant reference for pointer types too.
template <class T>
using FeatureArg = const T&;

namespace feature_values {

// Whether a getter may ask the host for a value of that type: a host object (a wrapper)
// only while its kind's suite is held, since only that suite can give it back.
template <class HostValue>
bool hostValueReturnable() {
    if constexpr (std::is_class_v<HostValue>) return textSuitesHeld<HostValue>();
    else return true;
}

// Getters: the host's assigned flag. Plain values are written in every case; objects only
// when assigned, not null and converted (a font record, a colour through "AIATE Paint
// Suite", every value of a real array, a holder with one use for the caller).
bool read(bool assigned, float host, double& value);
bool read(bool assigned, ASInt32 host, std::int32_t& value);
bool read(bool assigned, bool host, bool& value);
bool read(bool assigned, const ATE::IFont& host, Font*& value);
bool read(bool assigned, const ATE::IApplicationPaint& host, ArtColor& value);
bool read(bool assigned, const ATE::IArrayReal& host, std::vector<double>& value);
bool read(bool assigned, const ATE::ITabStops& host, TextTabStopSet*& value);
bool read(bool assigned, const ATE::ICharFeatures& host, TextCharFeatures*& value);

// Setters: `set` receives the host's value, unless the value cannot be made (a null record,
// a font without its text engine font, a colour or dash array the host refuses).
void write(double value, const std::function<void(const float&)>& set);
void write(std::int32_t value, const std::function<void(const ASInt32&)>& set);
void write(bool value, const std::function<void(const bool&)>& set);
void write(const Font* value, const std::function<void(const ATE::IFont&)>& set);
void write(const ArtColor& value, const std::function<void(const ATE::IApplicationPaint&)>& set);
void write(const std::vector<double>& value, const std::function<void(const ATE::IArrayReal&)>& set);
void write(const TextTabStopSet* value, const std::function<void(const ATE::ITabStops&)>& set);
void write(const TextCharFeatures* value, const std::function<void(const ATE::ICharFeatures&)>& set);

}  // namespace feature_values

// Declares a holder's getter and setter of one attribute.
#define ZEL_FEATURE_ACCESSORS(name, Name, Kind, ...)         \
    bool name(ZEL_FEATURE_VALUE_##Kind& value) const;        \
    void set##Name(FeatureArg<ZEL_FEATURE_VALUE_##Kind> value);
// Defines them over the holder's wrapper `ate`.
#define ZEL_FEATURE_DEFINE(Holder, name, Name, Kind)                                         \
    bool Holder::name(ZEL_FEATURE_VALUE_##Kind& value) const {                               \
        bool assigned = false;                                                               \
        if (!feature_values::hostValueReturnable<decltype(ate.Get##Name(&assigned))>()) return false; \
        const auto host = ate.Get##Name(&assigned);                                          \
        return feature_values::read(assigned, host, value);                                  \
    }                                                                                        \
    void Holder::set##Name(FeatureArg<ZEL_FEATURE_VALUE_##Kind> value) {                          \
        feature_values::write(value, [this](const auto& host) -> void { ate.Set##Name(host); }); \
    }

}  // namespace zel::aip
