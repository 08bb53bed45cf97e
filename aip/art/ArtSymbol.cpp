// The symbol of a symbol instance, read and replaced.
#include "aip/art/Art.h"
#include "aip/art/ArtSuites.h"
#include "aip/art/Symbol.h"

namespace zel::aip {

// Null unless the art is valid symbol art and the host returns its pattern. The caller owns the
// result.
std::unique_ptr<Symbol> Art::symbol() const {
    AIPatternHandle symbol = nullptr;
    if (!valid_ || sAISymbol == nullptr || type() != kSymbolArt ||
        sAISymbol->GetSymbolPatternOfSymbolArt(handle_, &symbol) != kNoErr || symbol == nullptr)
        return nullptr;
    return std::make_unique<Symbol>(symbol);
}

bool Art::setSymbol(const Symbol* symbol) {
    // False for invalid or non-symbol art, a null symbol or a missing suite.
    if (!valid_ || symbol == nullptr || sAISymbol == nullptr || type() != kSymbolArt) return false;
    // Otherwise true exactly when the host accepted the new pattern.
    return sAISymbol->SetSymbolPatternOfSymbolArt(handle_, symbol->patternHandle()) == kNoErr;
}

}  // namespace zel::aip
