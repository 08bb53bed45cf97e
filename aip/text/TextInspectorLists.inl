// Templates of aip/text/TextInspectorLists.h.
#pragma once
#include "aip/text/TextRegistry.h"

namespace zel::aip::inspector_lists {

namespace detail {

template <class Array>
bool isNull(const Array& array) {
    return array.GetRef() == nullptr || array.IsNull();
}

// The suites a list of the array's kind calls: its own, and those of its object items.
template <class Array>
bool suitesHeld() {
    if constexpr (std::is_same_v<Array, ATE::IArrayFontRef>)
        return textSuitesHeld<Array, ATE::IFont>();
    else if constexpr (std::is_same_v<Array, ATE::IArrayApplicationPaintRef>)
        return textSuitesHeld<Array, ATE::IApplicationPaint>();
    else if constexpr (std::is_same_v<Array, ATE::IArrayArrayReal>)
        return textSuitesHeld<Array, ATE::IArrayReal>();
    else
        return textSuitesHeld<Array>();
}

}  // namespace detail

template <class Array>
std::vector<std::int32_t> read(const Array& array)
    requires requires { { array.Item(0) } -> std::same_as<ASInt32>; }
{
    std::vector<std::int32_t> values;
    if (detail::isNull(array)) return values;
    const ASInt32 count = array.GetSize();
    for (ASInt32 i = 0; i < count; ++i) values.push_back(array.Item(i));
    return values;
}

template <class Inspector, class Array>
auto readList(const Inspector& inspector, Array (Inspector::*get)() const) -> decltype(read(std::declval<Array>())) {
    if (!detail::suitesHeld<Array>()) return {};
    return read((inspector.*get)());
}

}  // namespace zel::aip::inspector_lists
