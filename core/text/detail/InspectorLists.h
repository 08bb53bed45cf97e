// How the public inspectors turn the implementation's lists into public values.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "aip/color/ArtColor.h"
#include "aip/fonts/Font.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "core/fonts/Font.h"

namespace zel::core::detail {

// Host enumeration values as framework codes.
inline std::vector<std::int32_t> codes(const std::vector<std::int32_t>& host, std::int32_t (*toCore)(std::int32_t)) {
    std::vector<std::int32_t> result;
    result.reserve(host.size());
    for (const std::int32_t value : host) result.push_back(toCore(value));
    return result;
}

inline std::vector<ArtColor> colors(const std::vector<zel::aip::ArtColor>& host) {
    std::vector<ArtColor> result;
    result.reserve(host.size());
    for (const zel::aip::ArtColor& color : host) result.push_back(wrapArtColor(color));
    return result;
}

// Each non-null record wrapped in a shared public font; every record's use is given back,
// also when wrapping one throws.
inline std::vector<std::shared_ptr<Font>> fonts(std::vector<zel::aip::Font*> records) {
    struct Uses {
        std::vector<zel::aip::Font*>& list;
        ~Uses() {
            for (zel::aip::Font* font : list)
                if (font != nullptr) zel::aip::Font::release(font);
        }
    } uses{records};
    std::vector<std::shared_ptr<Font>> result;
    for (zel::aip::Font* font : records)
        if (font != nullptr) result.push_back(std::make_shared<Font>(font));
    return result;
}

}  // namespace zel::core::detail
