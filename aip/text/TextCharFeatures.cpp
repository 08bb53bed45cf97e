/*
 * `duplicate` clones the host feature set into a new holder. The host's character feature list is
 * expanded into a getter, setter and clearer for each attribute, and each clearer makes one host
 * call.
 */
#include "aip/text/TextCharFeatures.h"

namespace zel::aip {

TextCharFeatures* TextCharFeatures::duplicate() const {
    const ATE::ICharFeatures copy = ate.Clone();
    // A null clone gives null rather than a holder around a null reference.
    if (copy.IsNull()) return nullptr;
    return getOrCreate(copy.GetRef());
}

#define ZEL_CHAR_DEFINE(name, Name, Kind, ...)          \
    ZEL_FEATURE_DEFINE(TextCharFeatures, name, Name, Kind) \
    void TextCharFeatures::clear##Name() { ate.Clear##Name(); }
ATE_CHAR_STYLE_FEATURES(ZEL_CHAR_DEFINE)
#undef ZEL_CHAR_DEFINE

}  // namespace zel::aip
