// The shared holder of one host collection of named paragraph styles.
#pragma once
#include <sdk/ate_wrappers.h>

#include "aip/text/TextStyleSet.h"

namespace zel::aip {

class TextParaStyleSet : public TextStyleSet<TextParaStyleSet, ATE::IParaStyles, ATE::IParaStyle> {
public:
    using TextStyleSet::TextStyleSet;

    // A new host wrapper on the collection (one more host reference).
    ATE::IParaStyles ateParaStyles() const { return ateCopy(); }
};

}  // namespace zel::aip
