// "AI Custom Color Suite" 8: custom colours of the current document made, read back by
// handle, found by name, and the document's registration colour.
#include <sdk/ai_custom_color.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// Maps an SDK colour into the host's spec by its kind, leaving unused values at 0. An unknown kind
// gives nullopt, which NewCustomColor treats as a parameter error. The name is set by the caller.
std::optional<CustomColorSpec> specOf(const AICustomColor& color) {
    CustomColorSpec spec;
    spec.flags = color.flag;
    switch (color.kind) {
    case kCustomFourColor:
        spec.kind = CustomColorKind::FourColor;
        spec.values = {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black};
        break;
    case kCustomThreeColor:
        spec.kind = CustomColorKind::ThreeColor;
        spec.values = {color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue, 0};
        break;
    case kCustomLabColor:
        spec.kind = CustomColorKind::Lab;
        spec.values = {color.c.lab.l, color.c.lab.a, color.c.lab.b, 0};
        break;
    default: return std::nullopt;
    }
    return spec;
}

AICustomColor hostColorOf(const CustomColorSpec& spec) {
    // Value-initialised, so the parts of the union that the kind does not write stay zero.
    AICustomColor color{};
    color.kind = static_cast<std::int32_t>(spec.kind);
    color.flag = spec.flags;
    const auto& v = spec.values;
    switch (spec.kind) {
    case CustomColorKind::FourColor: color.c.f = {v[0], v[1], v[2], v[3]}; break;
    case CustomColorKind::ThreeColor: color.c.rgb = {v[0], v[1], v[2]}; break;
    case CustomColorKind::Lab: color.c.lab = {v[0], v[1], v[2]}; break;
    }
    return color;
}

// A name in use with the same definition gives that colour; with another, 'NmUs'.
AIErr NewCustomColor(HostCall& call, const AICustomColor* color, AIUnicodeStringRef name,
                     AICustomColorHandle* customColor) {
    // Missing pointers and unknown strings are rejected before the no-document check.
    Application& app = call.app();
    Documents& documents = Documents::of(app);
    HostString* text = UnicodeStrings::of(app).find(name);
    if (!color || !text || !customColor) return kBadParameterErr;
    const AIDocumentHandle current = documents.current();
    if (!current) return kNoDocumentErr;
    std::optional<CustomColorSpec> spec = specOf(*color);
    // An empty name is rejected, like an unsupported kind.
    if (!spec || text->text.empty()) return kBadParameterErr;
    // Names are stored as UTF-8, and every lookup compares those bytes.
    spec->name = utf::encodeUtf8(text->text);
    CustomColorStore& store = documents.customColors();
    // An existing name is reused only with an identical spec, in which case the same handle comes
    // back and the document is not marked. For example, the same name with a different cyan gives
    // kNameInUseErr.
    if (AICustomColorHandle existing = store.named(current, spec->name)) {
        if (!(store.find(existing)->spec == *spec)) return kNameInUseErr;
        *customColor = existing;
    } else {
        *customColor = store.add(current, *spec);
        // Only a newly added colour marks the document modified.
        documents.find(current)->modified = true;
    }
    call.outHandle(*customColor);
    return kNoErr;
}

AIErr GetCustomColor(HostCall& call, AICustomColorHandle customColor, AICustomColor* color) {
    // The colour is found by its handle alone, without a check against the current document.
    const HostCustomColor* found = Documents::of(call.app()).customColors().find(customColor);
    if (!found || !color) return kBadParameterErr;
    *color = hostColorOf(found->spec);
    // Only the kind's name is traced, not the component values.
    call.outStr(customColorKindName(found->spec.kind));
    return kNoErr;
}

AIErr GetCustomColorName(HostCall& call, AICustomColorHandle customColor, AIUnicodeStringRef name) {
    Application& app = call.app();
    const HostCustomColor* found = Documents::of(app).customColors().find(customColor);
    auto& strings = UnicodeStrings::of(app);
    // The name must be a live Unicode string, whose text is then replaced.
    if (!found || !strings.find(name)) return kBadParameterErr;
    strings.setText(name, utf::decodeUtf8(found->spec.name));
    call.outStr(found->spec.name);
    return kNoErr;
}

// The name is compared byte for byte: no folding of case or of blanks.
AIErr FindCustomColor(HostCall& call, AIUnicodeStringRef name, AICustomColorHandle* customColor) {
    Application& app = call.app();
    Documents& documents = Documents::of(app);
    const HostString* text = UnicodeStrings::of(app).find(name);
    if (!text || !customColor) return kBadParameterErr;
    if (!documents.current()) return kNoDocumentErr;
    // Only the current document's colours are searched.
    const AICustomColorHandle found = documents.customColors().named(documents.current(), utf::encodeUtf8(text->text));
    if (!found) return kNotFoundErr;
    call.outHandle(*customColor = found);
    return kNoErr;
}

AIErr GetCurrentRegistrationColor(HostCall& call, AICustomColorHandle* customColor) {
    Documents& documents = Documents::of(call.app());
    if (!customColor) return kBadParameterErr;
    if (!documents.current()) return kNoDocumentErr;
    // The registration colour is looked up by its reserved name and never created here; if it is
    // absent, the call answers kNotFoundErr.
    const AICustomColorHandle found = documents.customColors().named(documents.current(), kRegistrationColorName);
    if (!found) return kNotFoundErr;
    call.outHandle(*customColor = found);
    return kNoErr;
}

void recordFindCustomColor(HostCall& call, AIUnicodeStringRef name, AICustomColorHandle*) {
    // The name is traced through the string store's traced form.
    call.arg(UnicodeStrings::of(call.app()).traced(name));
}

void recordNewCustomColor(HostCall& call, const AICustomColor* color, AIUnicodeStringRef name, AICustomColorHandle*) {
    // The colour pointer is traced as a handle, followed by the name.
    call.handle(color).arg(UnicodeStrings::of(call.app()).traced(name));
}

}  // namespace

namespace suites {
const SuiteDef& customColorSuite() {
    using T = AICustomColorSuite;
    static T table{};
    // Built once, on the first call, and shared from then on.
    static const SuiteDef def =
        SuiteBuilder(table, kAICustomColorSuite, kAICustomColorSuiteVersion)
            .fn<&T::NewCustomColor, &NewCustomColor, &recordNewCustomColor>("NewCustomColor")
            .fn<&T::GetCustomColor, &GetCustomColor>("GetCustomColor")
            .fn<&T::GetCustomColorName, &GetCustomColorName>("GetCustomColorName")
            .fn<&T::FindCustomColor, &FindCustomColor, &recordFindCustomColor>("FindCustomColor")
            .fn<&T::GetCurrentRegistrationColor, &GetCurrentRegistrationColor>("GetCurrentRegistrationColor")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
