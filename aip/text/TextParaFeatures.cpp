/*
 * Defines the paragraph features holder. `duplicate` clones the host set, and the feature-list
 * macros expand into one getter and setter per attribute and one clearer per clearable attribute,
 * each forwarding to `ate`.
 */
#include "aip/text/TextParaFeatures.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextTabStopSet.h"

namespace zel::aip {

TextParaFeatures* TextParaFeatures::duplicate() const {
    const ATE::IParaFeatures copy = ate.Clone();
    if (copy.IsNull()) return nullptr;
    return getOrCreate(copy.GetRef());
}

#define ZEL_PARA_DEFINE(name, Name, Kind, ...) ZEL_FEATURE_DEFINE(TextParaFeatures, name, Name, Kind)
#define ZEL_PARA_CLEAR_DEFINE(Name, ...) \
    void TextParaFeatures::clear##Name() { ate.Clear##Name(); }
ATE_PARA_FEATURES(ZEL_PARA_DEFINE)
ATE_PARA_CLEARERS(ZEL_PARA_CLEAR_DEFINE)
#undef ZEL_PARA_DEFINE
#undef ZEL_PARA_CLEAR_DEFINE

}  // namespace zel::aip
