/*
 * Constructors of the path style values and their field maps. A map built with true flags every
 * field as set, and one built with false flags none; each style starts from the defaults its
 * header names.
 */
#include "core/art/PathStyle.h"

#include <algorithm>

namespace zel::core {

// Every dash value flag takes the same setting as count and offset.
DashStyle::Map::Map(bool all) : count(all), offset(all) { std::fill(std::begin(values), std::end(values), all); }

DashStyle::DashStyle() : values{}, count(0), offset(0) {}

FillStyle::Map::Map(bool all) : color(all), overprint(all) {}

FillStyle::FillStyle() : overprint(false) {}

StrokeStyle::Map::Map(bool all)
    : color(all), overprint(all), width(all), dash(all), cap(all), join(all), miterLimit(all) {}

StrokeStyle::StrokeStyle() : overprint(false), width(0), cap(kButtCap), join(kMiterJoin), miterLimit(0) {}

PathStyle::Map::Map(bool all)
    : fillPaint(all), fill(all), strokePaint(all), stroke(all), evenOdd(all), resolution(all) {}

PathStyle::PathStyle() : fillPaint(false), strokePaint(false), evenOdd(false), resolution(800.0) {}

}  // namespace zel::core
