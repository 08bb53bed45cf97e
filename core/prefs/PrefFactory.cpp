// The pref factories: a persistent object, or JSON text, becomes a pref of the class that
// fits its kind; dictionaries are told apart by the members the style kinds carry.
#include "core/prefs/detail/PrefFactory.h"

#include <utility>

#include "aip/prefs/HostWrapping.h"
#include "aip/prefs/PersistentDictionary.h"
#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/detail/StyleDictionaries.h"
#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::core {

namespace {

using DictTest = bool (*)(const aip::PersistentDictionary*);

// In this order: a stroke style carries every member the fill tests ask for.
constexpr std::pair<DictTest, PrefType> kDictionaryKinds[] = {
    {&isDashStyleMapDict, PrefTypeDashStyleMap},     {&isDashStyleDict, PrefTypeDashStyle},
    {&isStrokeStyleMapDict, PrefTypeStrokeStyleMap}, {&isStrokeStyleDict, PrefTypeStrokeStyle},
    {&isFillStyleMapDict, PrefTypeFillStyleMap},     {&isFillStyleDict, PrefTypeFillStyle},
    {&isPathStyleMapDict, PrefTypePathStyleMap},     {&isPathStyleDict, PrefTypePathStyle},
};

std::int32_t dictionaryPrefType(const aip::PersistentDictionary& dict) {
    for (const auto& [test, prefType] : kDictionaryKinds) {
        if (test(&dict)) return prefType;
    }
    return PrefTypeDictionary;
}

// The class a persistent object becomes; 0 when none, a platform dictionary included.
std::int32_t prefTypeOf(const plat::PersistentData& data) {
    if (data.type() != plat::PersistentDataType::Dictionary) {
        return prefTypeOfPersistentType(static_cast<std::int32_t>(data.type()));
    }
    const auto* dict = dynamic_cast<const aip::PersistentDictionary*>(&data);
    return dict != nullptr ? dictionaryPrefType(*dict) : PrefTypeNone;
}

}  // namespace

std::int32_t prefTypeOfPersistentType(std::int32_t persistentType) {
    using plat::PersistentDataType;
    switch (static_cast<PersistentDataType>(persistentType)) {
        case PersistentDataType::Array: return PrefTypeArray;
        case PersistentDataType::ArtboardPoint: return PrefTypeArtboardPoint;
        case PersistentDataType::ArtboardRect: return PrefTypeArtboardRect;
        case PersistentDataType::ArtColor: return PrefTypeArtColor;
        case PersistentDataType::Bool: return PrefTypeBool;
        case PersistentDataType::Color: return PrefTypeColor;
        case PersistentDataType::Dictionary: return PrefTypeDictionary;
        case PersistentDataType::Font: return PrefTypeFont;
        case PersistentDataType::Matrix: return PrefTypeTransformMatrix;
        case PersistentDataType::Number: return PrefTypeNumber;
        case PersistentDataType::Point: return PrefTypePoint;
        case PersistentDataType::Rect: return PrefTypeRect;
        case PersistentDataType::Size: return PrefTypeSize;
        case PersistentDataType::String: return PrefTypeString;
        default: return PrefTypeNone;
    }
}

PrefData* makePrefFromPersistentData(plat::PersistentData*& data) {
    if (data == nullptr) return nullptr;
    json::HeldNode node(data->node());
    if (!node) return nullptr;
    const std::int32_t prefType = prefTypeOf(*data);
    PrefData* pref = prefType != PrefTypeNone ? makeUnboundPref(prefType) : nullptr;
    if (pref == nullptr) return nullptr;
    pref->bind(node.take(), std::exchange(data, nullptr));
    return pref;
}

std::unique_ptr<PrefData> makePrefFromJSON(const std::string& text) {
    plat::PersistentData* root = aip::wrapHostNode(json::parse(text));
    std::unique_ptr<PrefData> pref(makePrefFromPersistentData(root));
    delete root;  // still the wrapper when no pref took it
    return pref;
}

}  // namespace zel::core
