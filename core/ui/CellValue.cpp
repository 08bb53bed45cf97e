/*
 * Each constructor sets the type tag that matches the one field it fills; the other fields keep
 * their default values.
 */
#include "core/ui/CellValue.h"

namespace zel::core {

CellValue::CellValue(const std::string& text) : type_(TextType), text_(text) {}

CellValue::CellValue(const ImageIDs& imageIDs) : type_(ImageIDsType), imageIDs_(imageIDs) {}

CellValue::CellValue(const SVGIDs& svgIDs) : type_(SVGIDsType), svgIDs_(svgIDs) {}

}  // namespace zel::core
