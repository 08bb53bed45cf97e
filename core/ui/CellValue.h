// What one cell of a column view row, or one tree node, shows: a text, a PNG picture
// given by its image ids, or an SVG picture given by its SVG ids. A plain value, built
// whole; the fields of the other kinds hold zeros or "".
#pragma once
#include <cstdint>
#include <string>

#include "core/ui/ImageIDs.h"
#include "core/ui/SVGIDs.h"

namespace zel::core {

class CellValue {
public:
    static constexpr std::int32_t TextType = 10;
    static constexpr std::int32_t ImageIDsType = 20;
    static constexpr std::int32_t SVGIDsType = 30;

    CellValue(const std::string& text);
    CellValue(const char* text) : CellValue(std::string(text)) {}
    CellValue(const ImageIDs& imageIDs);
    CellValue(const SVGIDs& svgIDs);
    CellValue(const CellValue& other) = default;
    CellValue& operator=(const CellValue& other) = default;

    std::int32_t type() const { return type_; }
    std::string text() const { return text_; }
    ImageIDs imageIDs() const { return imageIDs_; }
    SVGIDs svgIDs() const { return svgIDs_; }

protected:
    std::int32_t type_;
    std::string text_;
    ImageIDs imageIDs_;
    SVGIDs svgIDs_;
};

}  // namespace zel::core
