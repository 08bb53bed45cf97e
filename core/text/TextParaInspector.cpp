/*
 * Answers each paragraph-feature list of the public inspector handle by asking the held
 * implementation inspector, and answers an empty list without calling anything when the handle
 * holds nothing. Two macros write the getters: one hands the holder's list back unchanged, the
 * other runs every host code in it through a converter from aip/EnumConverters.h by way of
 * detail::codes. The constructor pairs takeUse with giveUseBack in the destructor, and assignment
 * goes through assignUse.
 */
#include "core/text/TextParaInspector.h"

#include <sdk/ate_wrappers.h>

#include "aip/EnumConverters.h"
#include "aip/text/TextParaInspector.h"
#include "core/text/detail/InspectorLists.h"
#include "core/text/detail/TextHandleUses.h"

namespace zel::core {

// Stores whatever takeUse returns for the given holder; the destructor hands that same pointer to
// giveUseBack.
TextParaInspector::TextParaInspector(zel::aip::TextParaInspector* holder) : holder_(detail::takeUse(holder)) {}
TextParaInspector::~TextParaInspector() { detail::giveUseBack(holder_); }

TextParaInspector& TextParaInspector::operator=(const TextParaInspector& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

// Compares holder pointers only, so two handles on different holders compare unequal.
bool TextParaInspector::operator==(const TextParaInspector& other) const { return holder_ == other.holder_; }
bool TextParaInspector::operator!=(const TextParaInspector& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaInspector> TextParaInspector::ateParaInspector() const {
    if (holder_ == nullptr) return nullptr;
    // Builds a fresh ATE::IParaInspector from the holder's host value, owned by the caller through
    // the unique_ptr.
    return std::make_unique<ATE::IParaInspector>(holder_->ateParaInspector());
}

bool TextParaInspector::isEmpty() const { return holder_ == nullptr; }

// A non-empty inspector may also give an empty list, so only isEmpty tells the two cases apart.
#define ZEL_PLAIN_LIST(Type, name) \
    std::vector<Type> TextParaInspector::name() const { return holder_ != nullptr ? holder_->name() : std::vector<Type>(); }
#define ZEL_CODE_LIST(name, toCore)                                                        \
    std::vector<std::int32_t> TextParaInspector::name() const {                            \
        return holder_ != nullptr ? detail::codes(holder_->name(), &zel::aip::toCore) : std::vector<std::int32_t>(); \
    }
// Both justification lists use the justification converter, while leadingType and composerEngine
// share the flag converter.
ZEL_CODE_LIST(justification, hostParaJustificationToCore)
ZEL_PLAIN_LIST(double, firstLineIndent)
ZEL_PLAIN_LIST(double, startIndent)
ZEL_PLAIN_LIST(double, endIndent)
ZEL_PLAIN_LIST(double, spaceBefore)
ZEL_PLAIN_LIST(double, spaceAfter)
ZEL_PLAIN_LIST(bool, autoHyphenate)
ZEL_PLAIN_LIST(std::int32_t, hyphenatedWordSize)
ZEL_PLAIN_LIST(std::int32_t, preHyphenSize)
ZEL_PLAIN_LIST(std::int32_t, postHyphenSize)
ZEL_PLAIN_LIST(std::int32_t, consecutiveHyphenLimit)
ZEL_PLAIN_LIST(double, hyphenationZone)
ZEL_PLAIN_LIST(bool, hyphenateCapitalized)
ZEL_PLAIN_LIST(double, hyphenationPreference)
ZEL_PLAIN_LIST(double, desiredWordSpacing)
ZEL_PLAIN_LIST(double, minWordSpacing)
ZEL_PLAIN_LIST(double, maxWordSpacing)
ZEL_PLAIN_LIST(double, desiredLetterSpacing)
ZEL_PLAIN_LIST(double, minLetterSpacing)
ZEL_PLAIN_LIST(double, maxLetterSpacing)
ZEL_PLAIN_LIST(double, desiredGlyphScaling)
ZEL_PLAIN_LIST(double, minGlyphScaling)
ZEL_PLAIN_LIST(double, maxGlyphScaling)
ZEL_CODE_LIST(singleWordJustification, hostParaJustificationToCore)
ZEL_PLAIN_LIST(double, autoLeadingPercentage)
ZEL_CODE_LIST(leadingType, hostParaFlagToCore)
ZEL_PLAIN_LIST(double, defaultTabWidth)
ZEL_PLAIN_LIST(bool, everyLineComposer)
ZEL_CODE_LIST(composerEngine, hostParaFlagToCore)
#undef ZEL_PLAIN_LIST
#undef ZEL_CODE_LIST

}  // namespace zel::core
