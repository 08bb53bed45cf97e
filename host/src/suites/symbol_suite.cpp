// "AI Symbol Suite" 8: symbols (patterns of the symbol kind) and their instances, art of
// type 13 that names its symbol and has the box of the definition where it was placed.
#include <sdk/ai_symbol.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <aihost/suite.h>

#include "../art_bounds.h"
#include "../art_edit.h"
#include "../pattern_art.h"

namespace aihost {
namespace {

// Only patterns of the symbol kind are found, so a handle to an ordinary pattern gives null here
// and a bad parameter in the callers.
HostPattern* symbolOf(HostCall& call, AIPatternHandle symbol) {
    return Resources::of(call.app()).findPattern(symbol, PatternKind::Symbol);
}

Artwork& artwork(HostCall& call) { return Documents::of(call.app()).artwork(); }

// A null art pointer counts as not an instance.
bool isInstance(const HostArt* art) { return art && art->properties.type == ArtType::SymbolInstance; }

// The instances go with the symbol: left behind they would name no symbol, and a document
// saved so could not be opened again. A locked instance keeps them all.
AIErr DeleteSymbolPattern(HostCall& call, AIPatternHandle symbol) {
    // Every instance is checked for a lock before anything is changed, so one locked instance
    // leaves the symbol and all of its instances in place.
    HostPattern* found = symbolOf(call, symbol);
    if (!found) return kBadParameterErr;
    for (const AIArtHandle instance : pattern_art::instances(call.app(), *found))
        if (art_edit::locked(call.app(), instance)) return kLockedErr;
    // The symbol is marked modified while it and its instances still exist. After that the
    // instances are removed and then the pattern itself.
    pattern_art::modified(call.app(), *found);
    pattern_art::removeInstances(call.app(), *found);
    Resources::of(call.app()).removePattern(symbol);
    return kNoErr;
}

// An unknown handle, or a handle to a pattern that is not a symbol, answers false.
Answer<AIBoolean> ValidateSymbolPattern(HostCall& call, AIPatternHandle symbol) {
    return AIBoolean{symbolOf(call, symbol) != nullptr};
}

AIErr GetSymbolPatternArt(HostCall& call, AIPatternHandle symbol, AIArtHandle* art) {
    HostPattern* found = symbolOf(call, symbol);
    // A symbol that has no definition art yet is refused, as in NewInstanceCenteredAt.
    if (!found || !art || !found->art) return kBadParameterErr;
    *art = found->art;
    call.outHandle(*art);
    return kNoErr;
}

// The trailing boolean is ignored. pattern_art::define does the work and returns its own error
// code.
AIErr SetSymbolPatternFromArt(HostCall& call, AIPatternHandle symbol, AIArtHandle art, AIBoolean) {
    HostPattern* found = symbolOf(call, symbol);
    return found ? pattern_art::define(call.app(), *found, art) : kBadParameterErr;
}

AIErr NewInstanceCenteredAt(HostCall& call, AIPatternHandle symbol, AIRealPoint center, std::int16_t paintOrder,
                            AIArtHandle prep, AIArtHandle* art) {
    HostPattern* found = symbolOf(call, symbol);
    if (!found || !art || !found->art) return kBadParameterErr;
    // The instance gets the size of the definition's bounds, centred on the point. For a box of
    // left 0, right 40, top 20, bottom 0 and a centre of (100, 100), the bounds are left 80, top
    // 110, right 120, bottom 90.
    const AIRealRect box = artBounds(artwork(call), found->art, nullptr, 0);
    const AIReal halfWidth = (box.right - box.left) / 2, halfHeight = (box.top - box.bottom) / 2;
    ArtSpec spec;
    spec.properties.type = ArtType::SymbolInstance;
    spec.properties.symbol = found->name;
    spec.properties.bounds = {center.h - halfWidth, center.v + halfHeight, center.h + halfWidth, center.v - halfHeight};
    // The instance is made in the symbol's own document, which need not be the current document.
    const AIArtHandle made = artwork(call).makeArt(found->document, spec);
    // The paint order and prep art are passed to placement unchanged. On failure the new art is
    // disposed and the error is returned.
    if (const AIErr code = art_edit::place(call.app(), found->document, made, paintOrder, prep)) {
        artwork(call).disposeArt(made);
        return code;
    }
    art_edit::modified(call.app(), made);
    *art = made;
    call.outHandle(made);
    return kNoErr;
}

AIErr GetSymbolPatternOfSymbolArt(HostCall& call, AIArtHandle art, AIPatternHandle* symbol) {
    // The art must be a symbol instance.
    if (!isInstance(artwork(call).findArt(art)) || !symbol) return kBadParameterErr;
    *symbol = Resources::of(call.app()).symbolOf(art);
    call.outHandle(*symbol);
    // The handle is written and traced even when null, which happens when the instance names no
    // symbol that resources can resolve; that case reports a bad parameter.
    return *symbol ? kNoErr : kBadParameterErr;
}

AIErr SetSymbolPatternOfSymbolArt(HostCall& call, AIArtHandle art, AIPatternHandle symbol) {
    HostArt* instance = artwork(call).findArt(art);
    HostPattern* found = symbolOf(call, symbol);
    // An instance can only be pointed at a symbol of its own document.
    if (!isInstance(instance) || !found || found->document != instance->document) return kBadParameterErr;
    // The lock is checked after validation, so invalid input reports a bad parameter before a
    // locked instance reports a lock error.
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    // The instance holds the symbol's name, not its handle.
    instance->properties.symbol = found->name;
    art_edit::modified(call.app(), art);
    return kNoErr;
}

AIErr MarkSymbolChanged(HostCall& call, AIPatternHandle symbol, AIArtHandle art) {
    HostPattern* found = symbolOf(call, symbol);
    if (!found) return kBadParameterErr;
    // The art may be null. When it is given, it must resolve to this same symbol.
    if (art && Resources::of(call.app()).symbolOf(art) != symbol) return kBadParameterErr;
    pattern_art::modified(call.app(), *found);
    return kNoErr;
}

// Null or a non-symbol handle answers false without asking pattern_art.
Answer<AIBoolean> SymbolIsUsed(HostCall& call, AIPatternHandle symbol) {
    HostPattern* found = symbolOf(call, symbol);
    return AIBoolean{found != nullptr && pattern_art::used(call.app(), *found)};
}

// Traces the inputs only; the out pointer is left out.
void recordNewInstance(HostCall& call, AIPatternHandle symbol, AIRealPoint center, std::int16_t paintOrder,
                       AIArtHandle prep, AIArtHandle*) {
    call.handle(symbol).real(center.h).real(center.v).num(paintOrder).handle(prep);
}

}  // namespace

namespace suites {
// The table and definition are built once, on the first call.
const SuiteDef& symbolSuite() {
    using T = AISymbolSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAISymbolSuite, kAISymbolSuiteVersion)
            .fn<&T::DeleteSymbolPattern, &DeleteSymbolPattern>("DeleteSymbolPattern")
            .fn<&T::ValidateSymbolPattern, &ValidateSymbolPattern>("ValidateSymbolPattern")
            .fn<&T::GetSymbolPatternArt, &GetSymbolPatternArt>("GetSymbolPatternArt")
            .fn<&T::SetSymbolPatternFromArt, &SetSymbolPatternFromArt>("SetSymbolPatternFromArt")
            .fn<&T::NewInstanceCenteredAt, &NewInstanceCenteredAt, &recordNewInstance>("NewInstanceCenteredAt")
            .fn<&T::GetSymbolPatternOfSymbolArt, &GetSymbolPatternOfSymbolArt>("GetSymbolPatternOfSymbolArt")
            .fn<&T::SetSymbolPatternOfSymbolArt, &SetSymbolPatternOfSymbolArt>("SetSymbolPatternOfSymbolArt")
            .fn<&T::MarkSymbolChanged, &MarkSymbolChanged>("MarkSymbolChanged")
            .fn<&T::SymbolIsUsed, &SymbolIsUsed>("SymbolIsUsed")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
