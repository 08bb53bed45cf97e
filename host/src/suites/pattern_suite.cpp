// "AI Pattern Suite" 10: patterns of every kind (tiles, symbols, brushes) by handle: their
// name, definition art and bounds.
#include <sdk/ai_pattern.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "../art_bounds.h"
#include "../pattern_art.h"

namespace aihost {
namespace {

// Null for any handle Resources does not find; every entry below goes through this lookup.
HostPattern* patternOf(HostCall& call, AIPatternHandle pattern) { return Resources::of(call.app()).findPattern(pattern); }

AIErr DeletePattern(HostCall& call, AIPatternHandle pattern) {
    HostPattern* found = patternOf(call, pattern);
    if (!found) return kBadParameterErr;
    // modified runs before removePattern, while found still names a registered pattern.
    pattern_art::modified(call.app(), *found);
    Resources::of(call.app()).removePattern(pattern);
    return kNoErr;
}

AIErr GetPatternArt(HostCall& call, AIPatternHandle pattern, AIArtHandle* art) {
    HostPattern* found = patternOf(call, pattern);
    if (!found || !art) return kBadParameterErr;
    *art = found->art;
    // The handle is written and traced even when the pattern has no art, so the caller gets a null
    // handle together with kBadParameterErr.
    call.outHandle(*art);
    return found->art ? kNoErr : kBadParameterErr;
}

AIErr SetPatternArt(HostCall& call, AIPatternHandle pattern, AIArtHandle art) {
    HostPattern* found = patternOf(call, pattern);
    // Checking the art and storing it are left to pattern_art::define, whose error is returned as
    // is.
    return found ? pattern_art::define(call.app(), *found, art) : kBadParameterErr;
}

AIErr GetPatternName(HostCall& call, AIPatternHandle pattern, AIUnicodeStringRef name) {
    HostPattern* found = patternOf(call, pattern);
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    if (!found || !strings.find(name)) return kBadParameterErr;
    // The name is stored as UTF-8 and decoded into the caller's existing string, so the name ref
    // must already be a live string.
    strings.setText(name, utf::decodeUtf8(found->name));
    call.outStr(found->name);
    return kNoErr;
}

// A name another pattern of the document has: 'NmUs'. Symbol instances follow the rename.
AIErr SetPatternName(HostCall& call, AIPatternHandle pattern, AIUnicodeStringRef name) {
    HostPattern* found = patternOf(call, pattern);
    const HostString* text = UnicodeStrings::of(call.app()).find(name);
    // An empty name answers kBadParameterErr before rename is tried.
    if (!found || !text || text->text.empty()) return kBadParameterErr;
    // A false rename answers kNameInUseErr and pattern_art::modified is not called; it runs only
    // after a rename succeeds.
    if (!Resources::of(call.app()).rename(pattern, utf::encodeUtf8(text->text))) return kNameInUseErr;
    pattern_art::modified(call.app(), *found);
    return kNoErr;
}

AIErr GetPatternTileBounds(HostCall& call, AIPatternHandle pattern, AIRealRect* bounds) {
    HostPattern* found = patternOf(call, pattern);
    // A pattern with no art answers kBadParameterErr before any bounds are measured from its art.
    if (!found || !bounds || !found->art) return kBadParameterErr;
    *bounds = artBounds(Documents::of(call.app()).artwork(), found->art, nullptr, 0);
    call.outReal(bounds->left).outReal(bounds->top).outReal(bounds->right).outReal(bounds->bottom);
    return kNoErr;
}

Answer<AIBoolean> ValidatePattern(HostCall& call, AIPatternHandle pattern) {
    // Never an error: true exactly when the handle is still found.
    return AIBoolean{patternOf(call, pattern) != nullptr};
}

AIErr MarkPatternChanged(HostCall& call, AIPatternHandle pattern) {
    HostPattern* found = patternOf(call, pattern);
    if (!found) return kBadParameterErr;
    pattern_art::modified(call.app(), *found);
    return kNoErr;
}

Answer<AIBoolean> PatternIsUsed(HostCall& call, const AIPatternHandle* pattern, AIBoolean) {
    // A null pointer answers false without a lookup; the AIBoolean argument plays no part in the
    // answer.
    HostPattern* found = pattern ? patternOf(call, *pattern) : nullptr;
    return AIBoolean{found != nullptr && pattern_art::used(call.app(), *found)};
}

void recordName(HostCall& call, AIPatternHandle pattern, AIUnicodeStringRef name) {
    call.handle(pattern).arg(UnicodeStrings::of(call.app()).traced(name));
}

void recordIsUsed(HostCall& call, const AIPatternHandle* pattern, AIBoolean reserved) {
    // Trace recorder for PatternIsUsed: a null pointer is shown as a null handle, followed by the
    // reserved flag.
    call.handle(pattern ? *pattern : nullptr).num(reserved);
}

}  // namespace

namespace suites {
const SuiteDef& patternSuite() {
    using T = AIPatternSuite;
    static T table{};
    // Built once on the first call and returned by reference on every later call.
    static const SuiteDef def = SuiteBuilder(table, kAIPatternSuite, kAIPatternSuiteVersion)
                                    .fn<&T::DeletePattern, &DeletePattern>("DeletePattern")
                                    .fn<&T::GetPatternArt, &GetPatternArt>("GetPatternArt")
                                    .fn<&T::SetPatternArt, &SetPatternArt>("SetPatternArt")
                                    .fn<&T::GetPatternName, &GetPatternName>("GetPatternName")
                                    .fn<&T::SetPatternName, &SetPatternName, &recordName>("SetPatternName")
                                    .fn<&T::GetPatternTileBounds, &GetPatternTileBounds>("GetPatternTileBounds")
                                    .fn<&T::ValidatePattern, &ValidatePattern>("ValidatePattern")
                                    .fn<&T::MarkPatternChanged, &MarkPatternChanged>("MarkPatternChanged")
                                    .fn<&T::PatternIsUsed, &PatternIsUsed, &recordIsUsed>("PatternIsUsed")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
