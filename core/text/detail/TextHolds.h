// Clean-up for public operations that wrap a holder handed up by the implementation: the
// holder's use is given back and the pointer cleared (nothing for null).
#pragma once

namespace zel::aip {
class TextRange;
class TextStory;
}  // namespace zel::aip

namespace zel::core {

void releaseHeldTextRange(zel::aip::TextRange*& holder);
void releaseHeldTextStory(zel::aip::TextStory*& holder);

}  // namespace zel::core
