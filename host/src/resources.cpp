/*
 * Keeps each document's gradients and patterns (patterns, symbols and brushes) in two handle
 * tables, filled from a DocumentSpec on load, written back into one on save and emptied when the
 * document closes. A pattern may own art made through Artwork, which is disposed with it. Removing
 * or renaming a gradient, or a pattern of kind Pattern, is reported to paints, and renaming a
 * symbol renames the instances that name it. gradientColorAt mixes stop colours in a shared colour
 * model.
 */
#include <aihost/resources.h>

#include <aihost/documents.h>

#include "paints.h"

#include <algorithm>
#include <iterator>

namespace aihost {

namespace {

// A colour as its kind and four components, so two colours of one kind mix component by component.
struct Model {
    std::int32_t kind;
    AIReal values[4];
};

// Clamps to 0..1 before conversion, so out-of-range gray or ink never gives a negative channel.
AIReal unit(AIReal v) { return std::clamp<AIReal>(v, 0, 1); }

// A colour in RGB; the none colour and handle kinds are black.
Model rgbOf(const AIColor& color) {
    switch (color.kind) {
        case kGrayColor: {
            // Gray counts ink: gray 0.25 gives 0.75 in each channel.
            const AIReal level = 1 - unit(color.c.g.gray);
            return {kThreeColor, {level, level, level, 0}};
        }
        case kFourColor: {
            const AIFourColorStyle& f = color.c.f;
            // Each ink's complement is scaled by 1 - black: cyan 1 and black 0.5 give red 0, green
            // and blue 0.5.
            const AIReal k = 1 - unit(f.black);
            return {kThreeColor, {(1 - unit(f.cyan)) * k, (1 - unit(f.magenta)) * k, (1 - unit(f.yellow)) * k, 0}};
        }
        case kThreeColor: return {kThreeColor, {color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue, 0}};
        default: return {kThreeColor, {0, 0, 0, 0}};
    }
}

// Gray and four-colour keep their own kind and unclamped values; every other kind goes through
// rgbOf.
Model modelOf(const AIColor& color) {
    switch (color.kind) {
        case kGrayColor: return {kGrayColor, {color.c.g.gray, 0, 0, 0}};
        case kFourColor: return {kFourColor, {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black}};
        default: return rgbOf(color);
    }
}

AIColor colorOf(const Model& m) {
    AIColor out{};
    out.kind = m.kind;
    switch (m.kind) {
        case kGrayColor: out.c.g.gray = m.values[0]; break;
        case kFourColor: out.c.f = {m.values[0], m.values[1], m.values[2], m.values[3]}; break;
        default: out.c.rgb = {m.values[0], m.values[1], m.values[2]}; break;
    }
    return out;
}

// Linear mix at t; when the kinds differ both become RGB first, so gray 0 and gray 1 at t 0.5 give
// gray 0.5, but gray with CMYK mixes in RGB.
AIColor mix(const AIColor& a, const AIColor& b, AIReal t) {
    Model ma = modelOf(a), mb = modelOf(b);
    if (ma.kind != mb.kind) {
        ma = rgbOf(a);
        mb = rgbOf(b);
    }
    Model out{ma.kind, {}};
    for (int i = 0; i < 4; ++i) out.values[i] = ma.values[i] + (mb.values[i] - ma.values[i]) * t;
    return colorOf(out);
}

}  // namespace

// Colours compare by the kind and values modelOf gives, so kinds other than gray and four-colour
// compare by their RGB.
bool GradientStopSpec::operator==(const GradientStopSpec& o) const {
    if (midPoint != o.midPoint || rampPoint != o.rampPoint || opacity != o.opacity) return false;
    const Model a = modelOf(color), b = modelOf(o.color);
    return a.kind == b.kind && std::equal(std::begin(a.values), std::end(a.values), std::begin(b.values));
}

std::string_view patternKindName(PatternKind kind) {
    switch (kind) {
        case PatternKind::Pattern: return "pattern";
        case PatternKind::Symbol: return "symbol";
        case PatternKind::Brush: return "brush";
    }
    // Reached only for a value outside the enumerators.
    return "pattern";
}

// Inverse of patternKindName; any other name, matched case-sensitively, gives nullopt.
std::optional<PatternKind> patternKindNamed(std::string_view name) {
    for (PatternKind kind : {PatternKind::Pattern, PatternKind::Symbol, PatternKind::Brush})
        if (patternKindName(kind) == name) return kind;
    return std::nullopt;
}

// Before the first stop gives its colour; otherwise the first stop, in stored order, whose ramp
// point is at or past percent, mixed with the one before it: stops at 0 and 100 with percent 25
// give t 0.25. Past the last stop gives its colour, and an empty gradient gives gray 0.
AIColor gradientColorAt(const GradientSpec& gradient, AIReal percent) {
    const auto& stops = gradient.stops;
    if (stops.empty()) return colorOf({kGrayColor, {0, 0, 0, 0}});
    if (percent <= stops.front().rampPoint) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStopSpec& left = stops[i - 1];
        const GradientStopSpec& right = stops[i];
        if (percent > right.rampPoint) continue;
        const AIReal span = right.rampPoint - left.rampPoint;
        // Two stops at one ramp point give span 0 and the left colour, avoiding a division by
        // zero.
        return mix(left.color, right.color, span > 0 ? (percent - left.rampPoint) / span : 0);
    }
    return stops.back().color;
}

Artwork& Resources::artwork() { return Documents::of(app_).artwork(); }

// Patterns' art is made in this document by addPattern.
void Resources::load(AIDocumentHandle document, const DocumentSpec& spec) {
    for (const GradientSpec& gradient : spec.gradients) addGradient(document, gradient);
    for (const PatternSpec& pattern : spec.patterns) addPattern(document, pattern);
}

// Both lists are replaced by this document's live entries in table order; a pattern's art is read
// back only while it still exists.
void Resources::save(AIDocumentHandle document, DocumentSpec& spec) {
    spec.gradients.clear();
    for (const auto& [id, gradient] : gradients_.live())
        if (gradient.document == document) spec.gradients.push_back(gradient.spec);
    spec.patterns.clear();
    for (const auto& [id, pattern] : patterns_.live()) {
        if (pattern.document != document) continue;
        PatternSpec out{pattern.name, pattern.kind, std::nullopt};
        if (pattern.art && artwork().findArt(pattern.art)) out.art = artwork().readArt(pattern.art);
        spec.patterns.push_back(std::move(out));
    }
}

// Gradients are erased without telling paints; each pattern's art, if still present, is disposed
// before its entry goes.
void Resources::documentClosing(AIDocumentHandle document) {
    auto& gradients = gradients_.live();
    for (auto it = gradients.begin(); it != gradients.end();)
        it = it->second.document == document ? gradients.erase(it) : std::next(it);
    auto& patterns = patterns_.live();
    for (auto it = patterns.begin(); it != patterns.end();) {
        if (it->second.document != document) {
            ++it;
            continue;
        }
        if (it->second.art && artwork().findArt(it->second.art)) artwork().disposeArt(it->second.art);
        it = patterns.erase(it);
    }
}

AIGradientHandle Resources::addGradient(AIDocumentHandle document, const GradientSpec& spec) {
    return gradients_.add<AIGradientHandle>(HostGradient{document, spec});
}

bool Resources::removeGradient(AIGradientHandle gradient) {
    const HostGradient* found = gradients_.find(gradient);
    if (!found) return false;
    // Paints are told first, while the name and shown colour can still be read.
    paints::removed(app_, found->document, PaintKind::Gradient, found->spec.name, paints::shownGradient(found->spec));
    return gradients_.remove(gradient);
}

bool Resources::renameGradient(AIGradientHandle gradient, const std::string& name) {
    HostGradient* found = gradients_.find(gradient);
    if (!found || name.empty()) return false;
    const AIGradientHandle other = gradientNamed(found->document, name);
    // Renaming a gradient to a name it already has succeeds; a different gradient with that name
    // in the document refuses it.
    if (other && other != gradient) return false;
    paints::renamed(app_, found->document, PaintKind::Gradient, found->spec.name, name);
    found->spec.name = name;
    return true;
}

AIGradientHandle Resources::gradientNamed(AIDocumentHandle document, std::string_view name) const {
    for (const auto& [id, gradient] : gradients_.live())
        if (gradient.document == document && gradient.spec.name == name) return gradients_.handleOf<AIGradientHandle>(id);
    return nullptr;
}

AIPatternHandle Resources::addPattern(AIDocumentHandle document, const PatternSpec& spec) {
    HostPattern pattern{document, spec.name, spec.kind, nullptr};
    if (spec.art) pattern.art = artwork().makeArt(document, *spec.art);
    return patterns_.add<AIPatternHandle>(std::move(pattern));
}

// Null for an unknown handle or a pattern of another kind.
HostPattern* Resources::findPattern(AIPatternHandle pattern, PatternKind kind) {
    HostPattern* found = patterns_.find(pattern);
    return found && found->kind == kind ? found : nullptr;
}

bool Resources::removePattern(AIPatternHandle pattern) {
    HostPattern* found = patterns_.find(pattern);
    if (!found) return false;
    // Only Pattern-kind entries are paints.
    if (found->kind == PatternKind::Pattern)
        paints::removed(app_, found->document, PaintKind::Pattern, found->name, paints::kPatternShown);
    if (found->art && artwork().findArt(found->art)) artwork().disposeArt(found->art);
    return patterns_.remove(pattern);
}

AIPatternHandle Resources::patternNamed(AIDocumentHandle document, std::string_view name) const {
    for (const auto& [id, pattern] : patterns_.live())
        if (pattern.document == document && pattern.name == name) return patterns_.handleOf<AIPatternHandle>(id);
    return nullptr;
}

bool Resources::rename(AIPatternHandle pattern, const std::string& name) {
    HostPattern* found = patterns_.find(pattern);
    if (!found || name.empty()) return false;
    // Checked before uniqueness, which would otherwise find this pattern and refuse.
    if (name == found->name) return true;
    if (patternNamed(found->document, name)) return false;
    // Instances name their symbol by string, so those in this document follow the rename.
    if (found->kind == PatternKind::Symbol) {
        artwork().eachArt([&](HostArt& art) {
            if (art.document == found->document && art.properties.type == ArtType::SymbolInstance &&
                art.properties.symbol == found->name)
                art.properties.symbol = name;
        });
    }
    if (found->kind == PatternKind::Pattern) paints::renamed(app_, found->document, PaintKind::Pattern, found->name, name);
    found->name = name;
    return true;
}

std::vector<HostPattern*> Resources::patternsOf(AIDocumentHandle document) {
    std::vector<HostPattern*> found;
    for (auto& [id, pattern] : patterns_.live())
        if (pattern.document == document) found.push_back(&pattern);
    return found;
}

// The symbol an instance names, looked up in the instance's own document; null when the art is
// missing, is not an instance, or the name finds no Symbol-kind pattern.
AIPatternHandle Resources::symbolOf(AIArtHandle instance) {
    const HostArt* art = artwork().findArt(instance);
    if (!art || art->properties.type != ArtType::SymbolInstance) return nullptr;
    AIPatternHandle symbol = patternNamed(art->document, art->properties.symbol);
    return findPattern(symbol, PatternKind::Symbol) ? symbol : nullptr;
}

}  // namespace aihost
