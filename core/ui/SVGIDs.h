// SVG image ids of the widgets: the resource ids of a widget's SVG
// pictures, one per variant (0 means no picture). Plain public fields; any
// 16-bit value is stored unchanged.
#pragma once
#include <cstdint>

namespace zel::core {

class SVGIDs {
public:
    std::uint16_t first;   // the first variant's id
    std::uint16_t second;  // the second variant's id

    SVGIDs();
    SVGIDs(std::uint16_t first, std::uint16_t second);
    SVGIDs(const SVGIDs& other);
    SVGIDs& operator=(const SVGIDs& other) = default;
    virtual ~SVGIDs();
};

class SVGWithRolloverIDs : public SVGIDs {
public:
    std::uint16_t firstRollover;   // the rollover (mouse-over) picture of the first variant
    std::uint16_t secondRollover;  // the rollover picture of the second variant

    SVGWithRolloverIDs();
    SVGWithRolloverIDs(const SVGWithRolloverIDs& other) = default;
    SVGWithRolloverIDs& operator=(const SVGWithRolloverIDs& other) = default;
    ~SVGWithRolloverIDs() override;
};

}  // namespace zel::core
