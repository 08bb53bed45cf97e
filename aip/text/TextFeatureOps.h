// The feature operations text ranges and range sets share, over their host wrapper
// (ATE::ITextRange or ATE::ITextRanges): the features common to the text (one use for the
// caller, null when the host gives none) and local features set or merged into it (null
// features change nothing).
#pragma once
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip::text_features {

template <class Ate>
TextCharFeatures* uniqueChar(const Ate& ate, bool local) {
    return heldResult<TextCharFeatures>(
        [&] { return local ? ate.GetUniqueLocalCharFeatures() : ate.GetUniqueCharFeatures(); });
}

template <class Ate>
TextParaFeatures* uniquePara(const Ate& ate, bool local) {
    return heldResult<TextParaFeatures>(
        [&] { return local ? ate.GetUniqueLocalParaFeatures() : ate.GetUniqueParaFeatures(); });
}

// merge: ReplaceOrAdd (the given assignments over the text's own); otherwise Set.
template <class Ate>
void setChar(Ate& ate, const TextCharFeatures* features, bool merge) {
    if (features == nullptr) return;
    if (merge) ate.ReplaceOrAddLocalCharFeatures(features->ateCharFeatures());
    else ate.SetLocalCharFeatures(features->ateCharFeatures());
}

template <class Ate>
void setPara(Ate& ate, const TextParaFeatures* features, bool merge) {
    if (features == nullptr) return;
    if (merge) ate.ReplaceOrAddLocalParaFeatures(features->ateParaFeatures());
    else ate.SetLocalParaFeatures(features->ateParaFeatures());
}

}  // namespace zel::aip::text_features
