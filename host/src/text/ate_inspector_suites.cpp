// "ATE CharInspector Suite" 103 and "ATE ParaInspector Suite" 102 (decision 2: one item per
// run, or per paragraph, in text order, duplicates kept) and the arrays their getters hand
// out, each a snapshot of value texts (features_values.h) read item by item.
#include <sdk/ate_inspector_list.h>

#include <aihost/documents.h>

#include "ate_suite_support.h"
#include "features_values.h"

namespace aihost {
namespace {

using namespace ate;
using ATE::ATEErr;

// What a record does not hold (the synthetic styles, an object attribute never assigned)
// reads as false, 0 or a null object.
constexpr const char* kUnrecorded = "";

// Builds a snapshot array with one entry per inspected record, in record order. Each entry is the
// effective value text of Attribute. Real arrays decode each entry to a number here; the other
// arrays keep the text and decode it when Item is called.
template <AteKind Inspector, AteKind Array, std::int32_t Attribute, class Ref, class ArrayRef>
ATEErr GetValues(HostCall& call, Ref inspector, ArrayRef* out) {
    const AteObject* i = engine(call).find(Inspector, inspector);
    if (!i) return ATE::kBadParameter;
    AteObject array;
    constexpr bool paragraph = Inspector == AteKind::ParaInspector;
    for (const TextFeatures& record : i->inspected) {
        // When effectiveValue has no value, kUnrecorded is used, and that later decodes as 0,
        // false or null.
        const std::string text = features::effectiveValue(call.app(), record, paragraph, Attribute).value_or(kUnrecorded);
        // Real arrays are those of the features suites, which keep their items as numbers.
        if constexpr (Array == AteKind::ArrayReal)
            array.reals.push_back(text.empty() ? 0.0f : features::decodeReal(text));
        else
            array.items.push_back(text);
    }
    return handOut(call, Array, std::move(array), out);
}

// How an item's text becomes the host's item: a value, or a new object (one reference).
template <AteKind Array, class Item>
ATEErr itemOf(HostCall& call, const std::string& text, Item* value) {
    // An unrecorded entry returns a value-initialised Item (false, 0 or null) without any
    // decoding.
    if (text.empty()) {
        *value = Item{};
        return ATE::kNoError;
    }
    // A boolean item is true for any non-zero decoded integer.
    if constexpr (Array == AteKind::ArrayBool) {
        call.outNum(*value = features::decodeInt(text) != 0);
    } else if constexpr (Array == AteKind::ArrayFontRef) {
        // A font no longer in the list reads as null.
        const auto& fonts = call.app().settings().fonts;
        // The font is matched by name in the settings' font list. Its position in that list
        // selects the engine's text font handle.
        const auto it = std::find_if(fonts.begin(), fonts.end(), [&](const FontSpec& f) { return f.name == text; });
        *value = it == fonts.end() ? nullptr : engine(call).textFont(static_cast<std::size_t>(it - fonts.begin()));
        call.outHandle(*value);
    } else if constexpr (Array == AteKind::ArrayApplicationPaintRef) {
        AteObject paint;
        // Each paint item becomes a new ApplicationPaint object that owns a colour decoded against
        // the current document.
        paint.paint = std::make_unique<AIColor>(features::decodePaint(call.app(), Documents::of(call.app()).current(), text));
        return handOut(call, AteKind::ApplicationPaint, std::move(paint), value);
    } else if constexpr (Array == AteKind::ArrayArrayReal) {
        AteObject reals;
        // A nested entry becomes a new ArrayReal object that holds the decoded numbers.
        reals.reals = features::decodeReals(text);
        return handOut(call, AteKind::ArrayReal, std::move(reals), value);
    } else {
        // Every remaining array kind decodes its item as an integer.
        call.outNum(*value = features::decodeInt(text));
    }
    return ATE::kNoError;
}

template <AteKind Array, class Ref>
ATEErr ArraySize(HostCall& call, Ref array, ASInt32* size) {
    const AteObject* a = engine(call).find(Array, array);
    if (!a || !size) return ATE::kBadParameter;
    // The size is the number of stored item texts.
    call.outNum(*size = static_cast<ASInt32>(a->items.size()));
    return ATE::kNoError;
}
template <AteKind Array, class Ref, class Item>
ATEErr ArrayItem(HostCall& call, Ref array, ASInt32 index, Item* value) {
    const AteObject* a = engine(call).find(Array, array);
    if (!a || !value) return ATE::kBadParameter;
    // Valid indexes run from 0 to size - 1. For example, with 3 items, index 3 returns
    // kOutOfRange. The sign is checked before the cast so that a negative index cannot wrap to a
    // large value.
    if (index < 0 || static_cast<std::size_t>(index) >= a->items.size()) return ATE::kOutOfRange;
    return itemOf<Array>(call, a->items[static_cast<std::size_t>(index)], value);
}

}  // namespace

namespace suites {

// The gap entry expands to nothing, so gaps in the inspector list register no function.
#define AIHOST_INSPECTOR_GAP(entry, count)
// Each getter in the list becomes a chained .fn call. Its attribute number becomes GetValues'
// template argument, and K comes from the suite that encloses the expansion.
#define AIHOST_INSPECTOR_GETTER(name, Name, Array, entry, attribute)                                        \
    .fn<&T::Get##Name, &GetValues<K, AteKind::Array, attribute, ATE::InspectorRef, ATE::Array##Ref>>("Get" #Name)
#define AIHOST_INSPECTOR_SUITE(Kind, LIST)                                                                \
    const SuiteDef& ate##Kind##Suite() {                                                                  \
        using T = ATE##Kind##Suite;                                                                       \
        constexpr AteKind K = AteKind::Kind;                                                              \
        static T table{};                                                                                 \
        static const SuiteDef def = [] {                                                                  \
            SuiteBuilder<T> b(table, kATE##Kind##Suite, kATE##Kind##SuiteVersion);                        \
            ate::common<K>(b) LIST(AIHOST_INSPECTOR_GETTER, AIHOST_INSPECTOR_GAP);                        \
            return b.build();                                                                             \
        }();                                                                                              \
        return def;                                                                                       \
    }
// InspectorRef is redefined before each suite expansion so that the shared getter macro names that
// suite's reference type.
#define InspectorRef CharInspectorRef
AIHOST_INSPECTOR_SUITE(CharInspector, ATE_CHAR_INSPECTOR)
#undef InspectorRef
#define InspectorRef ParaInspectorRef
AIHOST_INSPECTOR_SUITE(ParaInspector, ATE_PARA_INSPECTOR)
#undef InspectorRef
#undef AIHOST_INSPECTOR_SUITE
#undef AIHOST_INSPECTOR_GETTER
#undef AIHOST_INSPECTOR_GAP

#define AIHOST_ARRAY_SUITE(Array, ItemType)                                                       \
    const SuiteDef& ate##Array##Suite() {                                                         \
        using T = ATE##Array##Suite;                                                              \
        using R = ATE::Array##Ref;                                                                \
        static T table{};                                                                         \
        static const SuiteDef def = [] {                                                          \
            SuiteBuilder<T> b(table, kATE##Array##Suite, kATE##Array##SuiteVersion);              \
            ate::common<AteKind::Array>(b)                                                        \
                .fn<&T::GetSize, &ArraySize<AteKind::Array, R>>("GetSize")                        \
                .fn<&T::Item, &ArrayItem<AteKind::Array, R, ItemType>>("Item");                   \
            return b.build();                                                                     \
        }();                                                                                      \
        return def;                                                                               \
    }
ATE_INSPECTOR_ARRAYS(AIHOST_ARRAY_SUITE)
#undef AIHOST_ARRAY_SUITE

}  // namespace suites

}  // namespace aihost
