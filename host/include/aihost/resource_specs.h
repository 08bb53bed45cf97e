// The values of a document's gradients and patterns, without handles: what a document
// file holds and what Application::newDocument builds them from.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ai_types.h>

#include <aihost/art.h>

namespace aihost {

struct GradientStopSpec {
    AIReal midPoint = 50;   // per cent of the way to the next stop
    AIReal rampPoint = 0;   // per cent of the ramp
    AIColor color{};        // gray, four-colour or three-colour
    AIReal opacity = 1;
    bool operator==(const GradientStopSpec& o) const;
};

struct GradientSpec {
    std::string name;          // UTF-8, unique among the document's gradients
    std::int16_t type = 0;     // 0 linear, 1 radial
    std::vector<GradientStopSpec> stops;  // at least two, by ramp point
    bool operator==(const GradientSpec&) const = default;
};

enum class PatternKind : std::int8_t { Pattern = 0, Symbol = 1, Brush = 2 };
// "pattern", "symbol", "brush", and back.
std::string_view patternKindName(PatternKind kind);
std::optional<PatternKind> patternKindNamed(std::string_view name);

struct PatternSpec {
    std::string name;  // UTF-8, unique among the document's patterns of every kind
    PatternKind kind = PatternKind::Pattern;
    std::optional<ArtSpec> art;  // the definition
    bool operator==(const PatternSpec&) const = default;
};

}  // namespace aihost
