/*
 * Constructors of the SVG id holders: defaults zero every id, the two-argument form stores both
 * ids unchanged, and copies take both fields.
 */
#include "core/ui/SVGIDs.h"

namespace zel::core {

SVGIDs::SVGIDs() : first(0), second(0) {}
SVGIDs::SVGIDs(std::uint16_t first_, std::uint16_t second_) : first(first_), second(second_) {}
SVGIDs::SVGIDs(const SVGIDs& other) : first(other.first), second(other.second) {}
SVGIDs::~SVGIDs() = default;

SVGWithRolloverIDs::SVGWithRolloverIDs() : firstRollover(0), secondRollover(0) {}
SVGWithRolloverIDs::~SVGWithRolloverIDs() = default;

}  // namespace zel::core
