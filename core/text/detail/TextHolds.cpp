/*
 * Gives back a handed-up holder's use and nulls the caller's pointer, so a second call on the same
 * pointer does nothing.
 */
#include "core/text/detail/TextHolds.h"

#include "aip/text/TextRange.h"
#include "aip/text/TextStory.h"
#include "core/text/detail/TextHandleUses.h"

namespace zel::core {

namespace {

template <class Holder>
void releaseHeld(Holder*& holder) {
    detail::giveUseBack(holder);
    holder = nullptr;
}

}  // namespace

void releaseHeldTextRange(zel::aip::TextRange*& holder) { releaseHeld(holder); }
void releaseHeldTextStory(zel::aip::TextStory*& holder) { releaseHeld(holder); }

}  // namespace zel::core
