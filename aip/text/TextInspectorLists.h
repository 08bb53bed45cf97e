// How an inspector's host array becomes a list: every item in index order, duplicates kept.
// Booleans, integers and host enumeration values pass as they are, reals widen from single
// precision, paints become colours (a null paint, or one the host cannot turn into a colour
// record, is left out), fonts become font records with one use each for the caller (a null
// text font is left out; a font without a record stays as null), and real arrays become
// lists (a null inner array is left out). A null array gives an empty list, and so does a
// missing suite: no call goes through it. Host errors pass to the caller as ATE::Exception,
// after every reference and use taken so far has been given back.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <vector>

#include "aip/color/ArtColor.h"

namespace zel::aip {

class Font;

namespace inspector_lists {

std::vector<bool> read(const ATE::IArrayBool& array);
std::vector<double> read(const ATE::IArrayReal& array);
std::vector<std::int32_t> read(const ATE::IArrayInteger& array);
std::vector<Font*> read(const ATE::IArrayFontRef& array);
std::vector<ArtColor> read(const ATE::IArrayApplicationPaintRef& array);
std::vector<std::vector<double>> read(const ATE::IArrayArrayReal& array);
// The arrays of host enumeration values.
template <class Array>
std::vector<std::int32_t> read(const Array& array)
    requires requires { { array.Item(0) } -> std::same_as<ASInt32>; };

// The list of the array `get` hands out, when every suite it needs is held.
template <class Inspector, class Array>
auto readList(const Inspector& inspector, Array (Inspector::*get)() const) -> decltype(read(std::declval<Array>()));

}  // namespace inspector_lists
}  // namespace zel::aip

#include "aip/text/TextInspectorLists.inl"
