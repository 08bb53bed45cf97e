/*
 * Wraps one host art style handle. The constructor loads the art-style and Unicode-string suites
 * when they are still null. Each query checks the valid flag and the suites before it calls the
 * host, and gives "", 0 or no change on failure. Names are converted between UTF-8 and the host's
 * Unicode strings, and ai::Error exceptions are caught there.
 */
#include "aip/art/ArtStyle.h"

#include <sdk/ai_art_style.h>
#include <sdk/ai_unicode_string.h>

#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/text/HostText.h"

namespace zel::aip {

std::uint32_t hostStyleFlagsToCore(std::uint32_t host) {
    const auto bits = [host](unsigned from, unsigned count, unsigned to) {
        return ((host >> from) & ((1u << count) - 1)) << to;
    };
    // Each bits call takes count bits starting at position from and moves them to position to.
    // Example: host 0x1C3 (bits 0, 1, 6, 7 and 8) gives 0x3 | 0x40 | 0x300 = 0x343.
    return bits(0, 6, 0) | bits(8, 2, 6) | bits(6, 2, 8) | bits(16, 2, 10);
}

ArtStyle::ArtStyle(AIArtStyleHandle style) : style_(style) {
    if (sAIArtStyle == nullptr) Suite::ensure(kAIArtStyleSuite, kAIArtStyleSuiteVersion, &sAIArtStyle);
    if (sAIUnicodeString == nullptr) Suite::ensure(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString);
    valid_ = true;
}

bool ArtStyle::isValid() {
    if (!valid_ || sAIArtStyle == nullptr) return false;
    valid_ = sAIArtStyle->ValidateArtStyle(style_) != 0;
    return valid_;
}

std::string ArtStyle::name() const {
    if (!valid_ || sAIArtStyle == nullptr || sAIUnicodeString == nullptr) return "";
    try {
        ai::UnicodeString name;
        AIBoolean isDefaultName = 1;
        // A default name counts as no name, so an anonymous style reads as "".
        if (sAIArtStyle->GetArtStyleName(style_, name.ref(), &isDefaultName) != kNoErr || isDefaultName != 0) return "";
        return unicodeStringToUtf8(name);
    } catch (const ai::Error&) {
        return "";
    }
}

void ArtStyle::setName(const std::string& name) {
    if (!valid_ || sAIArtStyle == nullptr || sAIUnicodeString == nullptr) return;
    try {
        const ai::UnicodeString hostName = utf8ToUnicodeString(name);
        sAIArtStyle->SetArtStyleName(style_, hostName.ref());
    } catch (const ai::Error&) {
    }
}

std::int32_t ArtStyle::styleKind() const {
    ASInt16 kind = 0;
    if (!valid_ || sAIArtStyle == nullptr || sAIArtStyle->GetArtStyleKind(style_, &kind) != kNoErr) return 0;
    switch (kind) {
        case kAINamedArtStyle: return 10;
        case kAIAnonymousArtStyle: return 20;
        default: return 0;
    }
}

std::uint32_t ArtStyle::styleFlags() const {
    if (!valid_ || sAIArtStyle == nullptr) return 0;
    // Passes a mask with every bit set, then folds the answer.
    return hostStyleFlagsToCore(sAIArtStyle->GetArtStyleFlags(style_, static_cast<ASUInt32>(-1)));
}

}  // namespace zel::aip
