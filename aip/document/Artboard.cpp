#include "aip/document/Artboard.h"

#include "aip/text/HostText.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/ArtboardList.h"
#include "aip/document/CurrentDocument.h"

namespace zel::aip {

namespace {

// The properties of one artboard for the length of one operation; empty when the host
// has none for the index.
class ArtboardProperties {
public:
    explicit ArtboardProperties(std::int32_t index) {
        if (sAIArtboard == nullptr || sAIArtboard->Init(&properties_) != kNoErr) {
            properties_ = nullptr;
            return;
        }
        ArtboardList list;
        if (list.get() == nullptr || sAIArtboard->GetArtboardProperties(list.get(), index, properties_) != kNoErr) {
            sAIArtboard->Dispose(properties_);
            properties_ = nullptr;
        }
    }
    ~ArtboardProperties() {
        if (properties_ != nullptr && sAIArtboard != nullptr) sAIArtboard->Dispose(properties_);
    }
    ArtboardProperties(const ArtboardProperties&) = delete;
    ArtboardProperties& operator=(const ArtboardProperties&) = delete;
    AIArtboardPropertiesRef get() const { return properties_; }

private:
    AIArtboardPropertiesRef properties_ = nullptr;
};

}  // namespace

Artboard::Artboard(std::int32_t index) : index_(index) {
    Suite::ensure(kAIArtboardSuite, kAIArtboardSuiteVersion, &sAIArtboard);
    ensureUnicodeStringSuite();
}

ArtboardRect Artboard::bounds() const {
    ArtboardProperties properties(index_);
    AIRealRect position{};
    if (!valid_ || properties.get() == nullptr || sAIArtboard->GetPosition(properties.get(), &position) != kNoErr) {
        return ArtboardRect();
    }
    const double scale = documentScaleOrOne();
    position.left *= scale;
    position.top *= scale;
    position.right *= scale;
    position.bottom *= scale;
    return ArtboardRect(position);
}

ArtboardPoint Artboard::rulerOrigin() const {
    ArtboardProperties properties(index_);
    AIRealPoint origin{};
    if (!valid_ || properties.get() == nullptr || sAIArtboard->GetRulerOrigin(properties.get(), &origin) != kNoErr) {
        return ArtboardPoint();
    }
    const double scale = documentScaleOrOne();
    return ArtboardPoint(origin.h * scale, origin.v * scale);
}

std::string Artboard::name() const {
    ArtboardProperties properties(index_);
    if (!valid_ || properties.get() == nullptr || !ensureUnicodeStringSuite()) return {};
    ai::UnicodeString name;
    if (sAIArtboard->GetName(properties.get(), name.ref()) != kNoErr) return {};
    return unicodeStringToUtf8(name);
}

bool Artboard::isActive() const {
    ArtboardList list;
    ASInt32 active = -1;
    return valid_ && list.get() != nullptr && sAIArtboard->GetActive(list.get(), &active) == kNoErr && active == index_;
}

}  // namespace zel::aip
