// What the character and paragraph style sets share: one host collection of named styles
// held by the registry's rule (aip/text/TextRegistry.h), its size, which styles it lists
// and the move of a style. Host errors arrive as ATE::Exception and pass to the caller;
// arguments out of range are ignored.
#pragma once
#include <cstdint>

#include "aip/text/TextRange.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip {

template <class Holder, class Ate, class AteStyle>
class TextStyleSet : public TextHolder<Holder, Ate> {
public:
    using TextHolder<Holder, Ate>::TextHolder;

    std::int32_t size() const { return this->ate.GetSize(); }
    void showAllStyles() { this->ate.ShowAllStyles(); }
    // Only the styles no text uses.
    void showUnusedStylesOnly() { this->ate.ShowOnlyUnreferencedStyles(); }
    // Only the styles used in the range; a null range changes nothing.
    void showStylesUsedIn(const TextRange* range) {
        if (range != nullptr) this->ate.ShowOnlyStylesReferencedIn(range->ateTextRange());
    }
    // Moves the style to the position; nothing for a null style or a position outside
    // 0 to size - 1. The host style wrapper stands for the style: the framework makes no
    // holders of single styles.
    void moveStyle(const AteStyle* style, std::int32_t position) {
        if (style == nullptr || position < 0 || position >= size()) return;
        this->ate.MoveStyleTo(AteStyle(*style), position);
    }
};

}  // namespace zel::aip
