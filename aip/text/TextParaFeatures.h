// The shared holder of one host set of paragraph features (the registry's rule:
// aip/text/TextRegistry.h), built like the character features holder: per attribute a
// getter answering the host's assigned flag and a setter; 24 clearers, three of which clear
// a group (word spacing, letter spacing, glyph scaling); the default tab width has none.
// The tab stops and the default character features are holders with one use for the
// caller; their setters ignore null. Host errors arrive as ATE::Exception.
#pragma once
#include <sdk/ate_feature_list.h>
#include <sdk/ate_wrappers.h>

#include "aip/text/TextFeatureValues.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip {

class TextParaFeatures : public TextHolder<TextParaFeatures, ATE::IParaFeatures> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the set (one more host reference), the caller's.
    ATE::IParaFeatures ateParaFeatures() const { return ateCopy(); }
    // The holder of a new host copy (one use for the caller), or null.
    TextParaFeatures* duplicate() const;

#define ZEL_PARA_CLEARER(Name, ...) void clear##Name();
    ATE_PARA_FEATURES(ZEL_FEATURE_ACCESSORS)
    ATE_PARA_CLEARERS(ZEL_PARA_CLEARER)
#undef ZEL_PARA_CLEARER
};

}  // namespace zel::aip
