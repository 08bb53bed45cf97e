// The shared holder of one host collection of named character styles.
#pragma once
#include <sdk/ate_wrappers.h>

#include "aip/text/TextStyleSet.h"

namespace zel::aip {

class TextCharStyleSet : public TextStyleSet<TextCharStyleSet, ATE::ICharStyles, ATE::ICharStyle> {
public:
    using TextStyleSet::TextStyleSet;

    // A new host wrapper on the collection (one more host reference).
    ATE::ICharStyles ateCharStyles() const { return ateCopy(); }
};

}  // namespace zel::aip
