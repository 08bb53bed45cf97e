/*
 * Backs the public character inspector handle by forwarding each call to the implementation's
 * holder. Each handle owns a private __IntTextCharInsp record, and the record takes and gives back
 * the use of the holder, so assignment changes which holder a record uses rather than sharing
 * records. Every getter checks for an empty handle first and answers an empty list without calling
 * the host. Three macros generate most getters: plain lists, code lists mapped through a
 * converter, and colour lists passed through detail::colors.
 */
#include "core/text/TextCharInspector.h"

#include <sdk/ate_wrappers.h>

#include "aip/EnumConverters.h"
#include "aip/text/TextCharInspector.h"
#include "core/text/detail/InspectorLists.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/__IntTextCharInsp.h"

namespace zel::core {

// The record's use is taken here and given back in its destructor, so each record holds exactly
// one use while it lives.
__IntTextCharInsp::__IntTextCharInsp(zel::aip::TextCharInspector* holder) : holder_(detail::takeUse(holder)) {}
__IntTextCharInsp::~__IntTextCharInsp() { detail::giveUseBack(holder_); }
// assignUse moves this record's use over to the other record's holder; the two records stay
// separate objects.
void __IntTextCharInsp::share(const __IntTextCharInsp& other) { detail::assignUse(holder_, other.holder_); }

TextCharInspector::TextCharInspector(zel::aip::TextCharInspector* holder)
    : record_(std::make_unique<__IntTextCharInsp>(holder)) {}
// Defaulted here, where __IntTextCharInsp is a complete type, as std::unique_ptr needs that to
// delete it.
TextCharInspector::~TextCharInspector() = default;

TextCharInspector& TextCharInspector::operator=(const TextCharInspector& other) {
    // Self-assignment and a missing record on either side change nothing; otherwise a = b leaves a
    // with its own record on b's holder, so a == b afterwards.
    if (this != &other && record_ != nullptr && other.record_ != nullptr) record_->share(*other.record_);
    return *this;
}

bool TextCharInspector::operator==(const TextCharInspector& other) const {
    // Two handles without a record compare equal; one with and one without do not.
    if (record_ == nullptr || other.record_ == nullptr) return record_ == nullptr && other.record_ == nullptr;
    return record_->holder() == other.record_->holder();
}
bool TextCharInspector::operator!=(const TextCharInspector& other) const { return !(*this == other); }

zel::aip::TextCharInspector* TextCharInspector::holder() const {
    return record_ != nullptr ? record_->holder() : nullptr;
}

// Each call makes a new wrapper from what the holder hands out, and the caller owns it.
std::unique_ptr<ATE::ICharInspector> TextCharInspector::ateCharInspector() const {
    if (holder() == nullptr) return nullptr;
    return std::make_unique<ATE::ICharInspector>(holder()->ateCharInspector());
}

bool TextCharInspector::isEmpty() const { return holder() == nullptr; }

// The host font list goes through detail::fonts to become shared public Font handles.
std::vector<std::shared_ptr<Font>> TextCharInspector::font() const {
    if (holder() == nullptr) return {};
    return detail::fonts(holder()->font());
}

// Each macro defines one getter that answers an empty vector for an empty handle without calling
// the host.
#define ZEL_PLAIN_LIST(Type, name) \
    std::vector<Type> TextCharInspector::name() const { return holder() != nullptr ? holder()->name() : std::vector<Type>(); }
// detail::codes applies the named zel::aip converter to the holder's host values.
#define ZEL_CODE_LIST(name, toCore)                                                        \
    std::vector<std::int32_t> TextCharInspector::name() const {                            \
        return holder() != nullptr ? detail::codes(holder()->name(), &zel::aip::toCore) : std::vector<std::int32_t>(); \
    }
#define ZEL_COLOR_LIST(name) \
    std::vector<ArtColor> TextCharInspector::name() const { return holder() != nullptr ? detail::colors(holder()->name()) : std::vector<ArtColor>(); }

// Several code lists share a converter: fontBaselineOption, strikethroughPosition and
// underlinePosition use hostCharEnum3ToCore; fontOpenTypePositionOption and figureStyle use
// hostCharEnum5ToCore; lineCap and lineJoin use hostCharEnumToCore100.
ZEL_PLAIN_LIST(double, fontSize)
ZEL_PLAIN_LIST(double, horizontalScale)
ZEL_PLAIN_LIST(double, verticalScale)
ZEL_PLAIN_LIST(bool, syntheticBold)
ZEL_PLAIN_LIST(bool, syntheticItalic)
ZEL_PLAIN_LIST(bool, autoLeading)
ZEL_PLAIN_LIST(double, leading)
ZEL_PLAIN_LIST(std::int32_t, tracking)
ZEL_PLAIN_LIST(double, baselineShift)
ZEL_PLAIN_LIST(double, characterRotation)
ZEL_CODE_LIST(fontCapsOption, hostCharEnum4ToCore)
ZEL_CODE_LIST(fontBaselineOption, hostCharEnum3ToCore)
ZEL_CODE_LIST(fontOpenTypePositionOption, hostCharEnum5ToCore)
ZEL_CODE_LIST(strikethroughPosition, hostCharEnum3ToCore)
ZEL_CODE_LIST(underlinePosition, hostCharEnum3ToCore)
ZEL_PLAIN_LIST(double, underlineOffset)
ZEL_PLAIN_LIST(bool, ligature)
ZEL_PLAIN_LIST(bool, discretionaryLigatures)
ZEL_PLAIN_LIST(bool, contextualLigatures)
ZEL_PLAIN_LIST(bool, alternateLigatures)
ZEL_PLAIN_LIST(bool, oldStyle)
ZEL_PLAIN_LIST(bool, fractions)
ZEL_PLAIN_LIST(bool, ordinals)
ZEL_PLAIN_LIST(bool, swash)
ZEL_PLAIN_LIST(bool, titling)
ZEL_PLAIN_LIST(bool, connectionForms)
ZEL_PLAIN_LIST(bool, stylisticAlternates)
ZEL_PLAIN_LIST(bool, ornaments)
ZEL_CODE_LIST(figureStyle, hostCharEnum5ToCore)
ZEL_PLAIN_LIST(bool, noBreak)
ZEL_PLAIN_LIST(bool, fill)
ZEL_PLAIN_LIST(bool, fillVisible)
ZEL_COLOR_LIST(fillColor)
ZEL_PLAIN_LIST(bool, fillFirst)
ZEL_PLAIN_LIST(bool, fillOverPrint)
ZEL_PLAIN_LIST(bool, fillBackground)
ZEL_COLOR_LIST(fillBackgroundColor)
ZEL_PLAIN_LIST(bool, stroke)
ZEL_PLAIN_LIST(bool, strokeVisible)
ZEL_COLOR_LIST(strokeColor)
ZEL_PLAIN_LIST(bool, strokeOverPrint)
ZEL_CODE_LIST(lineCap, hostCharEnumToCore100)
ZEL_CODE_LIST(lineJoin, hostCharEnumToCore100)
ZEL_PLAIN_LIST(double, lineWidth)
ZEL_PLAIN_LIST(double, miterLimit)
ZEL_PLAIN_LIST(double, lineDashOffset)
ZEL_PLAIN_LIST(std::vector<double>, lineDashArray)
#undef ZEL_PLAIN_LIST
#undef ZEL_CODE_LIST
#undef ZEL_COLOR_LIST

}  // namespace zel::core
