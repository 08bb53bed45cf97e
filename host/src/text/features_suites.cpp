// "ATE CharFeatures Suite" 103, "ATE ParaFeatures Suite" 102, the objects their attributes
// hold ("ATE ApplicationPaint Suite", "ATE ArrayReal Suite", "ATE Font Suite") and "AIATE
// Paint Suite" 3, which turns colours and dashes into them. A features object is a snapshot:
// changing it changes no text until a range takes it. See host/HOST.md, "Text features".
#include <sdk/ai_ate_paint.h>
#include <sdk/ai_font.h>
#include <sdk/ate_feature_list.h>

#include <algorithm>

#include <aihost/documents.h>

#include "ate_suite_support.h"
#include "features_values.h"

namespace aihost {
namespace {

using namespace ate;
using ATE::ATEErr;

// The kind searched follows paragraph, so a character record passed where a paragraph record is
// expected finds nothing and answers null.
TextFeatures* recordOf(HostCall& call, bool paragraph, const void* features) {
    AteObject* object = engine(call).find(paragraph ? AteKind::ParaFeatures : AteKind::CharFeatures, features);
    return object ? &object->features : nullptr;
}

// How a value of each host type is read from and written to an attribute's text. Objects
// are handed out new (one reference, the caller's) and taken without their reference.
template <class Value>
struct Form;
// Reals and integers go through the decode and encode helpers of features_values.h. The assigned
// flag is ignored here, so an unassigned value reads the default text that Get passes.
template <>
struct Form<float> {
    static ATEErr read(HostCall& call, const std::string& text, bool, float* out) {
        call.outReal(*out = features::decodeReal(text));
        return ATE::kNoError;
    }
    static ATEErr write(HostCall&, float value, std::string& text) {
        text = features::encodeReal(value);
        return ATE::kNoError;
    }
};
template <>
struct Form<ASInt32> {
    static ATEErr read(HostCall& call, const std::string& text, bool, ASInt32* out) {
        call.outNum(*out = features::decodeInt(text));
        return ATE::kNoError;
    }
    static ATEErr write(HostCall&, ASInt32 value, std::string& text) {
        text = features::encodeInt(value);
        return ATE::kNoError;
    }
};
template <>
struct Form<ATE::ATEBool8> {
    static ATEErr read(HostCall& call, const std::string& text, bool, ATE::ATEBool8* out) {
        // Any nonzero stored integer reads as true, so "2" reads as 1; a write stores only "1" or
        // "0".
        call.outNum(*out = features::decodeInt(text) != 0);
        return ATE::kNoError;
    }
    static ATEErr write(HostCall&, ATE::ATEBool8 value, std::string& text) {
        text = value ? "1" : "0";
        return ATE::kNoError;
    }
};

// The objects: an unassigned attribute answers null.
template <class Ref, AteKind K, class Make, class Take>
struct ObjectForm {
    static ATEErr read(HostCall& call, const std::string& text, bool assigned, Ref* out) {
        *out = nullptr;
        // Only an assigned attribute makes an object; an unassigned one answers null even though
        // Get passes it a default text.
        if (assigned) *out = static_cast<Ref>(Make{}(call, text));
        call.outHandle(*out);
        return ATE::kNoError;
    }
    static ATEErr write(HostCall& call, Ref value, std::string& text) {
        // Fonts are stored by name. The reference must be one the engine has a font index for, and
        // the name at that index in the application's font list is written; Take is not used for
        // fonts.
        if (K == AteKind::Font) {
            const std::int64_t index = engine(call).fontIndex(reinterpret_cast<ATE::FontRef>(value));
            if (index < 0) return ATE::kBadParameter;
            text = call.app().settings().fonts[static_cast<std::size_t>(index)].name;
            return ATE::kNoError;
        }
        // Any other value must be a live object of kind K, and its text comes from Take.
        const AteObject* object = engine(call).find(K, value);
        if (!object) return ATE::kBadParameter;
        text = Take{}(call, *object);
        return ATE::kNoError;
    }
};

void* makeObject(HostCall& call, AteKind kind, AteObject object) { return engine(call).make(kind, std::move(object)); }

struct MakeFont {
    // A font no longer in the list answers null, assigned all the same.
    void* operator()(HostCall& call, const std::string& name) const {
        const auto& fonts = call.app().settings().fonts;
        // The first font with the stored name wins, and its position in the application's list
        // picks the engine's font.
        const auto it = std::find_if(fonts.begin(), fonts.end(), [&](const FontSpec& f) { return f.name == name; });
        if (it == fonts.end()) return nullptr;
        return engine(call).textFont(static_cast<std::size_t>(it - fonts.begin()));
    }
};
struct TakeNothing {
    std::string operator()(HostCall&, const AteObject&) const { return {}; }
};
struct MakePaint {
    void* operator()(HostCall& call, const std::string& text) const {
        AteObject paint;
        // The paint is decoded against the application and its current document before the object
        // is made.
        paint.paint = std::make_unique<AIColor>(features::decodePaint(call.app(), Documents::of(call.app()).current(), text));
        return makeObject(call, AteKind::ApplicationPaint, std::move(paint));
    }
};
struct TakePaint {
    std::string operator()(HostCall& call, const AteObject& o) const {
        // An object holding no paint writes the text of a default AIColor.
        return features::encodePaint(call.app(), o.paint ? *o.paint : AIColor{});
    }
};
struct MakeReals {
    void* operator()(HostCall& call, const std::string& text) const {
        AteObject array;
        array.reals = features::decodeReals(text);
        return makeObject(call, AteKind::ArrayReal, std::move(array));
    }
};
struct TakeReals {
    std::string operator()(HostCall&, const AteObject& o) const { return features::encodeReals(o.reals); }
};
struct MakeTabStops {
    void* operator()(HostCall& call, const std::string& text) const {
        AteObject stops;
        stops.tabStops = features::decodeTabStops(text);
        return makeObject(call, AteKind::TabStops, std::move(stops));
    }
};
struct TakeTabStops {
    std::string operator()(HostCall&, const AteObject& o) const { return features::encodeTabStops(o.tabStops); }
};
struct MakeCharFeatures {
    void* operator()(HostCall& call, const std::string& text) const {
        AteObject record;
        // A nested character record travels as one attribute's text, encoded and decoded whole.
        record.features = features::decodeFeatures(text);
        return makeObject(call, AteKind::CharFeatures, std::move(record));
    }
};
struct TakeCharFeatures {
    std::string operator()(HostCall&, const AteObject& o) const { return features::encodeFeatures(o.features); }
};

template <>
struct Form<ATE::FontRef> : ObjectForm<ATE::FontRef, AteKind::Font, MakeFont, TakeNothing> {};
template <>
struct Form<ATE::ApplicationPaintRef>
    : ObjectForm<ATE::ApplicationPaintRef, AteKind::ApplicationPaint, MakePaint, TakePaint> {};
template <>
struct Form<ATE::ArrayRealRef> : ObjectForm<ATE::ArrayRealRef, AteKind::ArrayReal, MakeReals, TakeReals> {};
template <>
struct Form<ATE::TabStopsRef> : ObjectForm<ATE::TabStopsRef, AteKind::TabStops, MakeTabStops, TakeTabStops> {};
template <>
struct Form<ATE::CharFeaturesRef>
    : ObjectForm<ATE::CharFeaturesRef, AteKind::CharFeatures, MakeCharFeatures, TakeCharFeatures> {};

// An unassigned plain attribute answers its default (decision 3).
template <bool Paragraph, std::int32_t Attribute, class Ref, class Value>
ATEErr Get(HostCall& call, Ref features, ATE::ATEBool8* assigned, Value* value) {
    TextFeatures* record = recordOf(call, Paragraph, features);
    if (!record || !assigned || !value) return ATE::kBadParameter;
    const auto it = record->values.find(Attribute);
    *assigned = it != record->values.end();
    call.outNum(*assigned);
    const std::string text =
        *assigned ? it->second : features::defaultValue(call.app(), Paragraph, Attribute).value_or(std::string());
    return Form<Value>::read(call, text, *assigned, value);
}

template <bool Paragraph, std::int32_t Attribute, class Ref, class Value>
ATEErr Set(HostCall& call, Ref features, Value value) {
    TextFeatures* record = recordOf(call, Paragraph, features);
    if (!record) return ATE::kBadParameter;
    std::string text;
    // Form writes into a local string first. A failed write, such as an unknown font, therefore
    // returns before the record changes and keeps the old value.
    if (const ATEErr error = Form<Value>::write(call, value, text)) return error;
    record->values[Attribute] = std::move(text);
    return ATE::kNoError;
}

template <bool Paragraph, class Ref, std::int32_t... Attributes>
ATEErr Clear(HostCall& call, Ref features) {
    TextFeatures* record = recordOf(call, Paragraph, features);
    if (!record) return ATE::kBadParameter;
    (record->values.erase(Attributes), ...);
    return ATE::kNoError;
}

template <bool Paragraph, class Ref>
ATEErr Clone(HostCall& call, Ref features, Ref* clone) {
    TextFeatures* record = recordOf(call, Paragraph, features);
    if (!record) return ATE::kBadParameter;
    AteObject copy;
    // The clone copies the whole record into a new object, so later Sets on either record leave
    // the other unchanged.
    copy.features = *record;
    return handOut(call, Paragraph ? AteKind::ParaFeatures : AteKind::CharFeatures, std::move(copy), clone);
}

ATEErr InitializeCharFeatures(HostCall& call, ATE::CharFeaturesRef* features) {
    if (!features) return ATE::kBadParameter;
    // A new record starts with no attribute assigned.
    return handOut(call, AteKind::CharFeatures, AteObject{}, features);
}

// ---- real arrays ------------------------------------------------------------------------------

ATEErr ArrayGetSize(HostCall& call, ATE::ArrayRealRef array, ASInt32* size) {
    const AteObject* a = engine(call).find(AteKind::ArrayReal, array);
    if (!a || !size) return ATE::kBadParameter;
    call.outNum(*size = static_cast<ASInt32>(a->reals.size()));
    return ATE::kNoError;
}
ATEErr ArrayItem(HostCall& call, ATE::ArrayRealRef array, ASInt32 index, float* value) {
    const AteObject* a = engine(call).find(AteKind::ArrayReal, array);
    if (!a || !value) return ATE::kBadParameter;
    // Valid indices run from 0 to size minus 1: an array of 3 rejects both 3 and -1 with
    // kOutOfRange.
    if (index < 0 || static_cast<std::size_t>(index) >= a->reals.size()) return ATE::kOutOfRange;
    call.outReal(*value = a->reals[static_cast<std::size_t>(index)]);
    return ATE::kNoError;
}

// ---- "AIATE Paint Suite" --------------------------------------------------------------------------

AIErr GetAIColor(HostCall& call, ATE::ApplicationPaintRef paint, AIColor* color) {
    const AteObject* p = engine(call).find(AteKind::ApplicationPaint, paint);
    if (!p || !color) return kBadParameterErr;
    *color = p->paint ? *p->paint : AIColor{};
    call.outNum(color->kind);
    return kNoErr;
}

AIErr GetApplicationPaint(HostCall& call, const AIColor* color, ATE::ApplicationPaintRef* paint) {
    // Only a colour that features::keepsPaint accepts becomes a paint; a null colour or a null out
    // pointer also fails.
    if (!color || !paint || !features::keepsPaint(call.app(), *color)) return kBadParameterErr;
    AteObject object;
    object.paint = std::make_unique<AIColor>(*color);
    *paint = static_cast<ATE::ApplicationPaintRef>(makeObject(call, AteKind::ApplicationPaint, std::move(object)));
    call.outHandle(*paint);
    return kNoErr;
}

std::string flagText(ASBoolean on) { return on ? "1" : "0"; }

// Text painted as the path style paints a path. A switch that is on and known assigns the
// fill (or stroke) and what of it is known; a switch that is off or unknown leaves the
// fill (or stroke) unassigned. A colour the text engine keeps no paint of: 'PARM'.
AIErr GetCharFeatures(HostCall& call, const AIPathStyle* style, const AIPathStyleMap* map, ATE::CharFeaturesRef* features) {
    // A null map means every switch is known.
    static constexpr AIPathStyleMap kAllKnown{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    if (!style || !features) return kBadParameterErr;
    const AIPathStyleMap& known = map ? *map : kAllKnown;
    const AIStrokeStyle& stroke = style->stroke;
    // All checks run before anything is built, so a rejected style makes no object. A colour is
    // checked only when its paint switch is on and both that switch and the colour are known. The
    // dash length must lie from 0 to 6 whether or not the stroke or the dash is used.
    if ((known.fillPaint && style->fillPaint && known.fillColor && !features::keepsPaint(call.app(), style->fill.color)) ||
        (known.strokePaint && style->strokePaint && known.strokeColor && !features::keepsPaint(call.app(), stroke.color)) ||
        stroke.dash.length < 0 || stroke.dash.length > 6)
        return kBadParameterErr;
    namespace a = features::attribute;
    AteObject object;
    auto& values = object.features.values;
    // A fill that is off assigns nothing rather than "0". With fillPaint known and on but
    // fillColor unknown, only kFill is assigned, plus kFillOverPrint when that is known.
    if (known.fillPaint && style->fillPaint) {
        values[a::kFill] = "1";
        if (known.fillColor) values[a::kFillColor] = features::encodePaint(call.app(), style->fill.color);
        if (known.fillOverprint) values[a::kFillOverPrint] = flagText(style->fill.overprint);
    }
    if (known.strokePaint && style->strokePaint) {
        values[a::kStroke] = "1";
        if (known.strokeColor) values[a::kStrokeColor] = features::encodePaint(call.app(), stroke.color);
        if (known.strokeOverprint) values[a::kStrokeOverPrint] = flagText(stroke.overprint);
        if (known.strokeWidth) values[a::kLineWidth] = features::encodeReal(static_cast<float>(stroke.width));
        if (known.cap) values[a::kLineCap] = features::encodeInt(stroke.cap);
        if (known.join) values[a::kLineJoin] = features::encodeInt(stroke.join);
        if (known.miterLimit) values[a::kMiterLimit] = features::encodeReal(static_cast<float>(stroke.miterLimit));
        if (known.dash) {
            values[a::kLineDashOffset] = features::encodeReal(stroke.dash.offset);
            // The dash array keeps the first length entries, so a length of 0 stores an empty
            // array.
            values[a::kLineDashArray] =
                features::encodeReals(std::vector<float>(stroke.dash.array, stroke.dash.array + stroke.dash.length));
        }
    }
    *features = static_cast<ATE::CharFeaturesRef>(makeObject(call, AteKind::CharFeatures, std::move(object)));
    call.outHandle(*features);
    return kNoErr;
}

// The trace shows the switches the record holds.
void recordGetCharFeatures(HostCall& call, const AIPathStyle* style, const AIPathStyleMap* map, ATE::CharFeaturesRef*) {
    // The style's fillPaint and strokePaint switches are written as numbers, or null for a missing
    // style, followed by whether a map was passed.
    if (style) call.num(style->fillPaint).num(style->strokePaint);
    else call.arg("null");
    call.arg(map ? "map" : "null");
}

AIErr GetArrayReal(HostCall& call, const AIATEDashRecord* dash, ATE::ArrayRealRef* values) {
    // The same 0 to 6 bound as the dash in GetCharFeatures applies, and the first length values
    // are copied.
    if (!dash || !values || dash->length < 0 || dash->length > 6) return kBadParameterErr;
    AteObject array;
    array.reals.assign(dash->values, dash->values + dash->length);
    *values = static_cast<ATE::ArrayRealRef>(makeObject(call, AteKind::ArrayReal, std::move(array)));
    call.outHandle(*values);
    return kNoErr;
}

}  // namespace

namespace suites {

// The host value of each kind, as the tables declare it.
#define AIHOST_VALUE_Real float
#define AIHOST_VALUE_Int ASInt32
#define AIHOST_VALUE_Bool ATE::ATEBool8
// Enum attributes share Int's host type, so they are read and written through Form<ASInt32>.
#define AIHOST_VALUE_Enum ASInt32
#define AIHOST_VALUE_Font ATE::FontRef
#define AIHOST_VALUE_Paint ATE::ApplicationPaintRef
#define AIHOST_VALUE_Reals ATE::ArrayRealRef
#define AIHOST_VALUE_TabStops ATE::TabStopsRef
#define AIHOST_VALUE_CharFeatures ATE::CharFeaturesRef

const SuiteDef& ateCharFeaturesSuite() {
    using T = ATECharFeaturesSuite;
    using Ref = ATE::CharFeaturesRef;
    // As in the range suite, table and def are built once on the first call and returned unchanged
    // after that.
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATECharFeaturesSuite, kATECharFeaturesSuiteVersion);
        ate::common<AteKind::CharFeatures>(b)
            .fn<&T::Initialize, &InitializeCharFeatures>("Initialize")
            .fn<&T::Clone, &Clone<false, Ref>>("Clone");
// Each row's getter position is the attribute key for its Get, Set and Clear alike, and Kind picks
// the host type through the AIHOST_VALUE macros.
#define AIHOST_CHAR_ENTRIES(name, Name, Kind, get, set, clear)                     \
    b.fn<&T::Get##Name, &Get<false, get, Ref, AIHOST_VALUE_##Kind>>("Get" #Name)   \
        .fn<&T::Set##Name, &Set<false, get, Ref, AIHOST_VALUE_##Kind>>("Set" #Name) \
        .fn<&T::Clear##Name, &Clear<false, Ref, get>>("Clear" #Name);
        ATE_CHAR_FEATURES(AIHOST_CHAR_ENTRIES)
#undef AIHOST_CHAR_ENTRIES
        return b.build();
    }();
    return def;
}

const SuiteDef& ateParaFeaturesSuite() {
    using T = ATEParaFeaturesSuite;
    using Ref = ATE::ParaFeaturesRef;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATEParaFeaturesSuite, kATEParaFeaturesSuiteVersion);
        // The paragraph suite has no Initialize entry, and its common entries are those of
        // ParaFeatures.
        ate::common<AteKind::ParaFeatures>(b).fn<&T::Clone, &Clone<true, Ref>>("Clone");
#define AIHOST_PARA_ENTRIES(name, Name, Kind, get, set)                            \
    b.fn<&T::Get##Name, &Get<true, get, Ref, AIHOST_VALUE_##Kind>>("Get" #Name)    \
        .fn<&T::Set##Name, &Set<true, get, Ref, AIHOST_VALUE_##Kind>>("Set" #Name);
        // Each paragraph row gives a Get and a Set keyed by its getter position. The Clear entries
        // come from the separate clearer table, and each one erases three attributes at once.
        ATE_PARA_FEATURES(AIHOST_PARA_ENTRIES)
#undef AIHOST_PARA_ENTRIES
#define AIHOST_PARA_CLEARERS(Name, clear, first, second, third) \
    b.fn<&T::Clear##Name, &Clear<true, Ref, first, second, third>>("Clear" #Name);
        ATE_PARA_CLEARERS(AIHOST_PARA_CLEARERS)
#undef AIHOST_PARA_CLEARERS
        return b.build();
    }();
    return def;
}

const SuiteDef& ateArrayRealSuite() {
    using T = ATEArrayRealSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATEArrayRealSuite, kATEArrayRealSuiteVersion);
        ate::common<AteKind::ArrayReal>(b)
            .fn<&T::GetSize, &ArrayGetSize>("GetSize")
            .fn<&T::Item, &ArrayItem>("Item");
        return b.build();
    }();
    return def;
}

const SuiteDef& aiatePaintSuite() {
    using T = AIATEPaintSuite;
    static T table{};
    // The paint suite has no common entries, and GetCharFeatures is bound with
    // recordGetCharFeatures as a third argument.
    static const SuiteDef def = SuiteBuilder(table, kAIATEPaintSuite, kAIATEPaintSuiteVersion)
                                    .fn<&T::GetAIColor, &GetAIColor>("GetAIColor")
                                    .fn<&T::GetCharFeatures, &GetCharFeatures, &recordGetCharFeatures>("GetCharFeatures")
                                    .fn<&T::GetApplicationPaint, &GetApplicationPaint>("GetApplicationPaint")
                                    .fn<&T::GetArrayReal, &GetArrayReal>("GetArrayReal")
                                    .build();
    return def;
}

}  // namespace suites
}  // namespace aihost
