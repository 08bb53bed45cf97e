/*
 * Symbol reuses Pattern's handle and valid flag. It replaces the lifetime, validation and art
 * calls with their symbol-suite counterparts and adds placement of instances. Each construction
 * requests the symbol suite as well as the suites Pattern's constructor asks for.
 */
#include "aip/art/Symbol.h"

#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/ArtSuites.h"
#include "aip/document/CurrentDocument.h"

namespace zel::aip {

namespace {

void ensureSymbolSuite() { ensureSuites({{kAISymbolSuite, kAISymbolSuiteVersion, &sAISymbol}}); }

}  // namespace

Symbol::Symbol(AIPatternHandle handle) : Pattern(handle) { ensureSymbolSuite(); }

Symbol::Symbol(const Symbol& other) : Pattern(other) { ensureSymbolSuite(); }

Symbol::~Symbol() = default;

// Overridden so that cloning through a Pattern pointer keeps the Symbol behaviour.
std::unique_ptr<Pattern> Symbol::clone() const { return std::make_unique<Symbol>(*this); }

bool Symbol::dispose() {
    // Uses the symbol suite's deletion, not the pattern suite's, and keeps the flag set when the
    // host refuses.
    if (!valid_ || sAISymbol == nullptr || sAISymbol->DeleteSymbolPattern(handle_) != kNoErr) return false;
    valid_ = false;
    return true;
}

bool Symbol::isValid() {
    if (!valid_ || sAISymbol == nullptr) return false;
    valid_ = sAISymbol->ValidateSymbolPattern(handle_) != 0;
    return valid_;
}

std::unique_ptr<Art> Symbol::art() const {
    AIArtHandle art = nullptr;
    if (!valid_ || sAISymbol == nullptr || sAISymbol->GetSymbolPatternArt(handle_, &art) != kNoErr || art == nullptr)
        return nullptr;
    return std::make_unique<Art>(art);
}

void Symbol::setArt(const Art* art) {
    // The host's result is ignored; a refused art leaves the definition unchanged.
    if (valid_ && art != nullptr && sAISymbol != nullptr) sAISymbol->SetSymbolPatternFromArt(handle_, art->artHandle(), 0);
}

std::unique_ptr<Art> Symbol::newInstance(const ArtboardPoint& point, std::int16_t paintOrder, const Art* prep) const {
    if (!valid_ || sAISymbol == nullptr) return nullptr;
    // The scale is applied in the opposite direction to Pattern::bounds. Example: the point (200,
    // 100) with a scale of 2 reaches the host as (100, 50).
    const double scale = documentScaleOrOne();
    const ArtboardPoint at(point.x / scale, point.y / scale);
    AIArtHandle made = nullptr;
    // A null prep passes a null art handle, so the host places the instance by paint order alone.
    if (sAISymbol->NewInstanceCenteredAt(handle_, at.asAIRealPoint(), paintOrder, prep ? prep->artHandle() : nullptr,
                                         &made) != kNoErr ||
        made == nullptr)
        return nullptr;
    return std::make_unique<Art>(made);
}

}  // namespace zel::aip
