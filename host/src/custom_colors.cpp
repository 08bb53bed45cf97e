/*
 * Maps custom colour kinds to and from their text names and keeps each document's custom colours
 * in one handle table, each tagged with its document. build seeds a document's colours, putting
 * the registration colour first unless the given list already names one. read, named and dispose
 * then select colours by that document tag.
 */
#include <aihost/colors.h>

#include <algorithm>
#include <iterator>

#include <sdk/ai_custom_color.h>

namespace aihost {

std::string_view customColorKindName(CustomColorKind kind) {
    switch (kind) {
    case CustomColorKind::FourColor: return "cmyk";
    case CustomColorKind::ThreeColor: return "rgb";
    case CustomColorKind::Lab: return "lab";
    }
    // Reached only for a value outside the three enumerators, which falls back to the four-colour
    // name.
    return "cmyk";
}

std::optional<CustomColorKind> customColorKindNamed(std::string_view name) {
    for (CustomColorKind kind : {CustomColorKind::FourColor, CustomColorKind::ThreeColor, CustomColorKind::Lab})
        if (customColorKindName(kind) == name) return kind;
    return std::nullopt;
}

// Four values for FourColor; ThreeColor and Lab both take three.
std::size_t valueCount(CustomColorKind kind) { return kind == CustomColorKind::FourColor ? 4 : 3; }

CustomColorSpec registrationColor() {
    CustomColorSpec spec;
    spec.name = kRegistrationColorName;
    spec.kind = CustomColorKind::FourColor;
    spec.values = {1, 1, 1, 1};
    // The registration colour is a spot colour with every one of its four values at 1.
    spec.flags = kCustomSpotColor | kCustomRegistrationColor;
    return spec;
}

void CustomColorStore::build(AIDocumentHandle document, const std::vector<CustomColorSpec>& colors) {
    // A given colour named like the registration colour stands in for it, so the document never
    // gets two of that name from build.
    if (std::none_of(colors.begin(), colors.end(),
                     [](const CustomColorSpec& spec) { return spec.name == kRegistrationColorName; }))
        add(document, registrationColor());
    // Each spec is added, so two specs of one name give two colours, and named answers whichever
    // the table lists first.
    for (const CustomColorSpec& spec : colors) add(document, spec);
}

std::vector<CustomColorSpec> CustomColorStore::read(AIDocumentHandle document) const {
    std::vector<CustomColorSpec> out;
    for (const auto& [id, color] : colors_.live())
        if (color.document == document) out.push_back(color.spec);
    return out;
}

void CustomColorStore::dispose(AIDocumentHandle document) {
    auto& live = colors_.live();
    for (auto it = live.begin(); it != live.end();)
        it = it->second.document == document ? live.erase(it) : std::next(it);
}

AICustomColorHandle CustomColorStore::add(AIDocumentHandle document, const CustomColorSpec& spec) {
    return colors_.add<AICustomColorHandle>(HostCustomColor{document, spec});
}

AICustomColorHandle CustomColorStore::named(AIDocumentHandle document, std::string_view name) const {
    for (const auto& [id, color] : colors_.live())
        if (color.document == document && color.spec.name == name) return colors_.handleOf<AICustomColorHandle>(id);
    return nullptr;
}

}  // namespace aihost
