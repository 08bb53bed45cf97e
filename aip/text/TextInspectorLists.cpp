/*
 * Turns the host's inspector arrays into standard vectors. The plain arrays go through `collect`,
 * which walks items in index order and lets a per-type lambda decide what an item adds. Fonts use
 * their own loop, so the uses already taken can be given back before a host exception passes on.
 * Paints are converted through the paint suite, checked once per array, and arrays of real arrays
 * reuse the real overload for each inner array.
 */
#include "aip/text/TextInspectorLists.h"

#include <sdk/ai_ate_paint.h>

#include "aip/Suite.h"
#include "aip/fonts/Font.h"

namespace zel::aip::inspector_lists {

namespace {

// Appends every item in index order; `append` decides what an item adds.
template <class Array, class Value, class Append>
std::vector<Value> collect(const Array& array, Append append) {
    std::vector<Value> values;
    // A null array gives an empty vector without calling GetSize, and a count of zero or less runs
    // no iteration.
    if (detail::isNull(array)) return values;
    const ASInt32 count = array.GetSize();
    for (ASInt32 i = 0; i < count; ++i) append(values, array.Item(i));
    return values;
}

bool paintSuiteHeld() { return Suite::ensure(kAIATEPaintSuite, kAIATEPaintSuiteVersion, &sAIATEPaint); }

}  // namespace

std::vector<bool> read(const ATE::IArrayBool& array) {
    return collect<ATE::IArrayBool, bool>(array, [](auto& values, bool item) { values.push_back(item); });
}

std::vector<double> read(const ATE::IArrayReal& array) {
    return collect<ATE::IArrayReal, double>(array, [](auto& values, float item) { values.push_back(item); });
}

std::vector<std::int32_t> read(const ATE::IArrayInteger& array) {
    return collect<ATE::IArrayInteger, std::int32_t>(array, [](auto& values, ASInt32 item) { values.push_back(item); });
}

std::vector<Font*> read(const ATE::IArrayFontRef& array) {
    std::vector<Font*> fonts;
    if (detail::isNull(array)) return fonts;
    // Each font taken so far holds one use. If GetSize, Item or the conversion throws, the handler
    // releases those uses, skipping null entries, and rethrows the same exception.
    try {
        const ASInt32 count = array.GetSize();
        for (ASInt32 i = 0; i < count; ++i) {
            const ATE::IFont item = array.Item(i);
            if (!detail::isNull(item)) fonts.push_back(fontFromTextFont(item.GetRef()));
        }
    } catch (...) {
        for (Font* font : fonts)
            if (font != nullptr) Font::release(font);
        throw;
    }
    return fonts;
}

std::vector<ArtColor> read(const ATE::IArrayApplicationPaintRef& array) {
    // Checked once before the walk. When the suite is not held, every item is skipped and the
    // result is empty, though the array itself is still walked.
    const bool convertible = paintSuiteHeld();
    return collect<ATE::IArrayApplicationPaintRef, ArtColor>(
        array, [convertible](auto& values, const ATE::IApplicationPaint& item) {
            if (!convertible || detail::isNull(item)) return;
            // Only a kNoErr conversion adds a colour, so a refused paint is left out rather than
            // added with its preset none kind.
            AIColor color{};
            color.kind = kNoneColor;
            if (sAIATEPaint->GetAIColor(item.GetRef(), &color) == kNoErr) values.push_back(ArtColor(color));
        });
}

std::vector<std::vector<double>> read(const ATE::IArrayArrayReal& array) {
    return collect<ATE::IArrayArrayReal, std::vector<double>>(array, [](auto& values, const ATE::IArrayReal& item) {
        if (!detail::isNull(item)) values.push_back(read(item));
    });
}

}  // namespace zel::aip::inspector_lists
