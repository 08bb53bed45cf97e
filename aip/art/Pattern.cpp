/*
 * Wraps one host pattern handle. Each operation checks the valid flag and the pattern suite, calls
 * the host, and converts the result: names go through UTF-8 and tile bounds through the document
 * scale. Only dispose and isValid clear the flag, and once it is clear every later call returns
 * its empty value without reaching the host. type() finds the kind by turning the handle into an
 * entry and converting that entry back.
 */
#include "aip/art/Pattern.h"

#include <sdk/ai_entry.h>

#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/ArtSuites.h"
#include "aip/document/CurrentDocument.h"
#include "aip/text/HostText.h"

namespace zel::aip {

namespace {

// Called by every constructor, copies included, so any Pattern object finds these suite pointers
// requested before its first call.
void ensurePatternSuites() {
    ensureSuites({
        {kAIArtSuite, kAIArtSuiteVersion, &sAIArt},
        {kAIEntrySuite, kAIEntrySuiteVersion, &sAIEntry},
        {kAIPatternSuite, kAIPatternSuiteVersion, &sAIPattern},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
    });
}

using ToPattern = AIErr (*)(AIEntryRef, AIPatternHandle*);
using FromPattern = AIEntryRef (*)(AIPatternHandle);

// A member pointer to one of the entry suite's entry-to-handle conversions, with the kind code
// type() answers when that conversion gives a handle.
struct Conversion {
    ToPattern AIEntrySuite::*back;
    std::int32_t code;
};

// Makes an entry of the handle and tries the conversions back in order; the first that
// gives a handle names the kind. Each try consumes the reference added before it.
std::int32_t recognise(AIPatternHandle handle, FromPattern AIEntrySuite::*make, const Conversion (&tries)[3],
                       bool& made) {
    // A conversion the suite lacks counts the same as one that makes no entry: made stays false
    // and type() moves to the next constructor.
    AIEntryRef entry = (sAIEntry->*make) != nullptr ? (sAIEntry->*make)(handle) : nullptr;
    made = entry != nullptr;
    if (!made) return 0;
    std::int32_t code = 0;
    for (const Conversion& attempt : tries) {
        // Each try consumes one reference, so one is added before every attempt; the final Release
        // returns the one the make call created.
        sAIEntry->AddRef(entry);
        AIPatternHandle back = nullptr;
        // A try counts only when the host reports no error and also gives a non-null handle.
        if ((sAIEntry->*attempt.back)(entry, &back) == kNoErr && back != nullptr) {
            code = attempt.code;
            break;
        }
    }
    sAIEntry->Release(entry);
    return code;
}

}  // namespace

// The handle is not checked here; the flag starts set until isValid or dispose says otherwise.
Pattern::Pattern(AIPatternHandle handle) : handle_(handle) { ensurePatternSuites(); }

// The copy shares the handle and takes the flag as it stands; disposing one copy leaves the
// other's flag set.
Pattern::Pattern(const Pattern& other) : valid_(other.valid_), handle_(other.handle_) { ensurePatternSuites(); }

Pattern::~Pattern() = default;

AIPatternHandle Pattern::patternHandle() const { return handle_; }

std::unique_ptr<Pattern> Pattern::clone() const { return std::make_unique<Pattern>(*this); }

bool Pattern::dispose() {
    // When the host refuses the deletion, the flag stays set and false is returned.
    if (!valid_ || sAIPattern == nullptr || sAIPattern->DeletePattern(handle_) != kNoErr) return false;
    valid_ = false;
    return true;
}

bool Pattern::isValid() {
    if (!valid_ || sAIPattern == nullptr) return false;
    // A zero answer clears the flag for good, because the early return above stops any later
    // check.
    valid_ = sAIPattern->ValidatePattern(handle_) != 0;
    return valid_;
}

std::int32_t Pattern::type() const {
    if (!valid_ || sAIEntry == nullptr) return 0;
    using E = AIEntrySuite;
    bool made = false;
    // The symbol entry is tried first, then the brush entry, then the tile entry. The first one
    // that makes an entry decides the result, even when none of its conversions succeed and 0 is
    // returned.
    const std::int32_t symbol = recognise(
        handle_, &E::FromSymbolPattern,
        {{&E::ToSymbolPattern, kSymbol}, {&E::ToPattern, kTile}, {&E::ToBrushPattern, kBrush}}, made);
    if (made) return symbol;
    const std::int32_t brush = recognise(
        handle_, &E::FromBrushPattern,
        {{&E::ToBrushPattern, kBrush}, {&E::ToPattern, kTile}, {&E::ToSymbolPattern, kSymbol}}, made);
    if (made) return brush;
    // Returns 0 when no entry is made or no conversion gives a handle.
    return recognise(handle_, &E::FromPattern,
                     {{&E::ToBrushPattern, kBrush}, {&E::ToSymbolPattern, kSymbol}, {&E::ToPattern, kTile}}, made);
}

std::unique_ptr<Art> Pattern::art() const {
    AIArtHandle art = nullptr;
    if (!valid_ || sAIPattern == nullptr || sAIPattern->GetPatternArt(handle_, &art) != kNoErr || art == nullptr)
        return nullptr;
    return std::make_unique<Art>(art);
}

void Pattern::setArt(const Art* art) {
    // The host's result is ignored, so a refused art leaves the pattern as it was without any
    // signal.
    if (valid_ && art != nullptr && sAIPattern != nullptr) sAIPattern->SetPatternArt(handle_, art->artHandle());
}

std::string Pattern::name() const {
    if (!valid_ || sAIPattern == nullptr) return {};
    try {
        ai::UnicodeString name;
        // A failed query or an ai::Error thrown by the string conversion gives the empty string.
        if (sAIPattern->GetPatternName(handle_, name.ref()) != kNoErr) return {};
        return unicodeStringToUtf8(name);
    } catch (const ai::Error&) {
        return {};
    }
}

void Pattern::setName(const std::string& name) {
    if (!valid_ || sAIPattern == nullptr) return;
    try {
        sAIPattern->SetPatternName(handle_, utf8ToUnicodeString(name).ref());
    } catch (const ai::Error&) {
        // The name stays as it was.
    }
}

ArtboardRect Pattern::bounds() const {
    AIRealRect r{};
    if (!valid_ || sAIPattern == nullptr || sAIPattern->GetPatternTileBounds(handle_, &r) != kNoErr) return {};
    // Example: a host left edge of 10 with a scale of 2 becomes 20.
    const double scale = documentScaleOrOne();
    return ArtboardRect(AIRealRect{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale});
}

}  // namespace zel::aip
