// The art's style through "AI Art Style Suite".
#include "aip/art/Art.h"
#include "aip/art/ArtStyle.h"
#include "aip/art/ArtSuites.h"

namespace zel::aip {

// Returns a new ArtStyle that the caller owns. It is null for invalid art, a missing suite, a host
// error or a null handle.
ArtStyle* Art::artStyle() const {
    AIArtStyleHandle style = nullptr;
    if (!valid_ || sAIArtStyle == nullptr || sAIArtStyle->GetArtStyle(handle_, &style) != kNoErr || style == nullptr)
        return nullptr;
    return new ArtStyle(style);
}

void Art::setArtStyle(const ArtStyle* style) {
    // Does nothing for a null style, invalid art or a missing suite.
    if (style == nullptr || !valid_ || sAIArtStyle == nullptr) return;
    // The host's error code is dropped, so the caller cannot tell whether the style was set.
    sAIArtStyle->SetArtStyle(handle_, style->artStyleHandle());
}

}  // namespace zel::aip
