// The client's own calls on the host's colour machinery: the colour walk, custom colours
// by paint and by name, the colours of placed files, and the art and path styles that make
// those colours visible to the walk.
#include <sdk/ai_art.h>
#include <sdk/ai_custom_color.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_placed.h>
#include <sdk/ai_unicode_string.h>

#include <unordered_map>

#include "aip/art/PathStyleToHost.h"
#include "aip/color/ArtColor.h"
#include "core/ClientSuites.h"
#include "core/art/Art.h"
#include "core/art/PathStyle.h"
#include "core/color/ArtColor.h"
#include "core/detail/ClientHostStrings.h"

namespace zel::core {

// These checks pin the class's public codes to the host's values, so a host error passes straight
// through and a caller can compare it with kSuiteMissing or kCustomColorNotFound.
static_assert(ClientSuites::kSuiteMissing == kSPSuiteNotFoundError);
static_assert(ClientSuites::kCustomColorNotFound == kNotFoundErr);

namespace {

using Visit = std::function<void(const ArtColor&)>;

// The walk's callback: the colour as the framework's value. Nothing may leave it but a
// code, and the caller's failures must not end the walk.
AIErr visitOne(AIColor* color, void* userData, AIBoolean* changed) {
    // The callback only reads the colour, so it tells the walk that nothing was changed.
    if (changed != nullptr) *changed = false;
    // Any exception from the caller's visitor is caught here, so no C++ exception crosses into the
    // host's C callback and the walk goes on to the next colour.
    try {
        (*static_cast<const Visit*>(userData))(ArtColor(zel::aip::ArtColor(*color)));
    } catch (...) {
    }
    // The result is always kNoErr, so a failing visitor never ends the walk.
    return kNoErr;
}

// The host's record of a framework colour; absent for a colour without implementation.
std::optional<AIColor> hostColorOf(const ArtColor& color) {
    // A colour with no implementation has no host record, so the custom-colour walk skips it.
    if (color.impl() == nullptr) return std::nullopt;
    return color.impl()->hostColor();
}

// What the host tells of one custom colour; absent when it cannot tell.
std::optional<CustomColorFacts> factsOf(const AICustomColorSuite& colors, const AIUnicodeStringSuite& strings,
                                        AICustomColorHandle handle) {
    // Each host query is checked in turn, and the first failure gives nullopt rather than partly
    // filled facts.
    AICustomColor definition{};
    if (colors.GetCustomColor(handle, &definition) != kNoErr) return std::nullopt;
    AICustomColorHandle registration = nullptr;
    if (colors.GetCurrentRegistrationColor(&registration) != kNoErr) return std::nullopt;
    // The host fills an empty string with the name; a null string means it could not be made.
    const detail::ClientHostString name(strings, "");
    if (name.get() == nullptr || colors.GetCustomColorName(handle, name.get()) != kNoErr) return std::nullopt;
    std::optional<std::string> text = detail::utf8Of(strings, name.get());
    if (!text) return std::nullopt;
    // The last field is true only when this handle is the same as the current registration
    // colour's handle.
    return CustomColorFacts{std::move(*text), definition.flag, handle == registration};
}

}  // namespace

std::int32_t ClientSuites::visitDocumentColors(std::uint32_t flags, const Visit& visit) const {
    const auto* styles = static_cast<const AIPathStyleSuite*>(suite(kAIPathStyleSuite));
    if (styles == nullptr) return kSuiteMissing;
    AIBoolean altered = false;
    // The cast is needed because the walk's user data is a plain void pointer; visitOne reads it
    // back only as a const Visit.
    return styles->VisitColors(nullptr, &visitOne, const_cast<Visit*>(&visit), flags, &altered);
}

std::int32_t ClientSuites::visitDocumentCustomColors(
    std::uint32_t flags, const std::function<void(const ArtColor&, const CustomColorFacts&)>& visit) const {
    const auto* colors = static_cast<const AICustomColorSuite*>(suite(kAICustomColorSuite));
    const auto* strings = static_cast<const AIUnicodeStringSuite*>(suite(kAIUnicodeStringSuite));
    // Without either suite the walk still runs, but with a visitor that does nothing, so the
    // caller gets the walk's own result code and no custom colours.
    if (colors == nullptr || strings == nullptr) return visitDocumentColors(flags, [](const ArtColor&) {});
    // The cache asks the host about each handle only once per walk. Failures are cached as
    // nullopt, so a colour the host cannot describe is skipped each time without asking again. For
    // example, one swatch used by 50 paths costs one factsOf call and gives 50 visits.
    std::unordered_map<AICustomColorHandle, std::optional<CustomColorFacts>> known;
    return visitDocumentColors(flags, [&](const ArtColor& paint) {
        const std::optional<AIColor> host = hostColorOf(paint);
        // Only colours of kind kCustomColor carry a handle, and every other kind is ignored.
        if (!host || host->kind != kCustomColor) return;
        const AICustomColorHandle handle = host->c.c.color;
        auto at = known.find(handle);
        if (at == known.end()) at = known.emplace(handle, factsOf(*colors, *strings, handle)).first;
        if (at->second) visit(paint, *at->second);
    });
}

std::int32_t ClientSuites::findCustomColor(const std::string& name, ArtColor& found) const {
    const auto* colors = static_cast<const AICustomColorSuite*>(suite(kAICustomColorSuite));
    const auto* strings = static_cast<const AIUnicodeStringSuite*>(suite(kAIUnicodeStringSuite));
    if (colors == nullptr || strings == nullptr) return kSuiteMissing;
    const detail::ClientHostString host(*strings, name);
    if (host.get() == nullptr) return kSPOutOfMemoryError;
    AICustomColorHandle handle = nullptr;
    // On a host error, such as kNotFoundErr when no colour has the name, `found` is left
    // untouched.
    if (const AIErr error = colors->FindCustomColor(host.get(), &handle); error != kNoErr) return error;
    AIColor color{};
    color.kind = kCustomColor;
    color.c.c.color = handle;
    color.c.c.tint = 0;
    // `found` is written only after the lookup succeeds.
    found = ArtColor(zel::aip::ArtColor(color));
    return kNoErr;
}

// Names are appended and `names` is never cleared. On an error part way through, the names read so
// far stay in the vector.
std::int32_t ClientSuites::placedColorNames(const Art& placed, std::vector<std::string>& names) const {
    const auto* files = static_cast<const AIPlacedSuite*>(suite(kAIPlacedSuite));
    const auto* strings = static_cast<const AIUnicodeStringSuite*>(suite(kAIUnicodeStringSuite));
    if (files == nullptr || strings == nullptr) return kSuiteMissing;
    ASInt32 count = 0;
    if (const AIErr error = files->CountPlacedCustomColors(placed.artHandle(), &count); error != kNoErr) return error;
    for (ASInt32 n = 0; n < count; ++n) {
        AIUnicodeStringRef name = nullptr;
        if (const AIErr error = files->GetNthPlacedCustomColorName(placed.artHandle(), n, &name); error != kNoErr)
            return error;
        const std::optional<std::string> text = detail::utf8Of(*strings, name);
        // The host string is destroyed right after conversion and before the result is checked, so
        // it is released whether or not the conversion worked.
        strings->Destroy(name);
        if (!text) return kSPOutOfMemoryError;
        names.push_back(*text);
    }
    return kNoErr;
}

std::int32_t ClientSuites::newArtInside(std::int16_t hostType, const Art& prep, std::unique_ptr<Art>& made) const {
    const auto* arts = static_cast<const AIArtSuite*>(suite(kAIArtSuite));
    if (arts == nullptr) return kSuiteMissing;
    AIArtHandle art = nullptr;
    // The new art is placed inside `prep`, at the top of its contents; `made` is set only when the
    // host succeeds.
    if (const AIErr error = arts->NewArt(hostType, kPlaceInsideOnTop, prep.artHandle(), &art); error != kNoErr)
        return error;
    made = std::make_unique<Art>(art);
    return kNoErr;
}

std::int32_t ClientSuites::disposeArt(const Art& art) const {
    const auto* arts = static_cast<const AIArtSuite*>(suite(kAIArtSuite));
    if (arts == nullptr) return kSuiteMissing;
    // The caller's Art object stays and still holds the handle after the host disposes of the art.
    return arts->DisposeArt(art.artHandle());
}

std::int32_t ClientSuites::setPathStyle(const Art& path, const PathStyle& style) const {
    const auto* styles = static_cast<const AIPathStyleSuite*>(suite(kAIPathStyleSuite));
    if (styles == nullptr) return kSuiteMissing;
    // The converted record lives on the stack only for the call, which receives its address.
    const AIPathStyle host = zel::aip::corePathStyleToHost(style);
    return styles->SetPathStyle(path.artHandle(), &host);
}

}  // namespace zel::core
