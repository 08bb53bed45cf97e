// The shared holder of one host set of character features (the registry's rule:
// aip/text/TextRegistry.h): per attribute a getter answering the host's assigned flag, a
// setter and a clearer, each one host call through "ATE CharFeatures Suite"; values by kind
// as aip/text/TextFeatureValues.h says, enumerations as the host's values. The language
// attribute is the public handle's own, through ateCharFeatures(). Host errors arrive as
// ATE::Exception and pass to the caller.
#pragma once
#include <sdk/ate_feature_list.h>
#include <sdk/ate_wrappers.h>

#include "aip/text/TextFeatureValues.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip {

class TextCharFeatures : public TextHolder<TextCharFeatures, ATE::ICharFeatures> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the set (one more host reference), the caller's.
    ATE::ICharFeatures ateCharFeatures() const { return ateCopy(); }
    // The holder of a new host set holding every assignment of this one (one use for the
    // caller), or null when the host's copy is null.
    TextCharFeatures* duplicate() const;

#define ZEL_CHAR_CLEARER(name, Name, ...) void clear##Name();
    ATE_CHAR_STYLE_FEATURES(ZEL_FEATURE_ACCESSORS)
    ATE_CHAR_STYLE_FEATURES(ZEL_CHAR_CLEARER)
#undef ZEL_CHAR_CLEARER
};

}  // namespace zel::aip
