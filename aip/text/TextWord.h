// The shared holder of one word: a host words iterator over a set that holds only that
// word's range (the registry's rule: aip/text/TextRegistry.h).
#pragma once
#include <sdk/ate_wrappers.h>

#include "aip/text/TextRegistry.h"

namespace zel::aip {

class TextWord : public TextHolder<TextWord, ATE::IWordsIterator> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the iterator (one more host reference).
    ATE::IWordsIterator ateWordsIterator() const { return ateCopy(); }
};

}  // namespace zel::aip
