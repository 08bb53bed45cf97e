/*
 * Translates paint between the host's Paint values and the SDK's AIColor records, and works out
 * the flat colour a paint shows as. toHost turns a paint's resource name into that document's
 * handle. fromHost turns a handle back into a name, and refuses handles that belong to another
 * document. shown reads only a DocumentSpec and never the application. renamed and removed use
 * eachPaint to rewrite, in place, every path fill, path stroke and named-style field of one
 * document that names a given resource.
 */
#include "paints.h"

#include <algorithm>

#include <aihost/art_styles.h>
#include <aihost/colors.h>
#include <aihost/documents.h>
#include <aihost/resources.h>

#include "color_samples.h"

namespace aihost::paints {

namespace {

// Clamps into [0, 1], e.g. 1.3 gives 1 and -0.2 gives 0, so record values out of range cannot make
// channels out of range.
AIReal unit(AIReal v) { return std::clamp<AIReal>(v, 0, 1); }

// Gray is read as an amount of ink, so gray 0.25 gives 0.75 on every channel. Four-colour gives (1
// - ink) * (1 - black) per channel, e.g. cyan 0.5 with black 0.2 gives red 0.5 * 0.8 = 0.4. Any
// other kind is read as its RGB fields.
Color processRgb(const AIColor& color) {
    switch (color.kind) {
        case kGrayColor: {
            const AIReal level = 1 - unit(color.c.g.gray);
            return {level, level, level};
        }
        case kFourColor: {
            const AIFourColorStyle& f = color.c.f;
            const AIReal k = 1 - unit(f.black);
            return {(1 - unit(f.cyan)) * k, (1 - unit(f.magenta)) * k, (1 - unit(f.yellow)) * k};
        }
        default: return {unit(color.c.rgb.red), unit(color.c.rgb.green), unit(color.c.rgb.blue)};
    }
}

// This is positional aggregate initialisation, so the order must follow AIGradientStyle's fields,
// with the handle first. gradientPlacement below copies the same fields back, so the two form a
// round trip.
AIGradientStyle gradientStyle(AIGradientHandle gradient, const GradientPlacement& g) {
    return {gradient, g.origin, g.angle, g.length, g.matrix, g.highlightAngle, g.highlightLength};
}

GradientPlacement gradientPlacement(const AIGradientStyle& b) {
    return {b.gradientOrigin, b.gradientAngle, b.gradientLength, b.matrix, b.hiliteAngle, b.hiliteLength};
}

AIPatternStyle patternStyle(AIPatternHandle pattern, const PatternPlacement& p) {
    // reflect is stored as AIBoolean 1 or 0, and patternPlacement reads it back as a bool through
    // != 0.
    return {pattern,        p.shiftDistance, p.shiftAngle, p.scale,     p.rotation,
            p.reflect ? AIBoolean{1} : AIBoolean{0}, p.reflectAngle, p.shearAngle, p.shearAxis, p.transform};
}

PatternPlacement patternPlacement(const AIPatternStyle& p) {
    return {p.shiftDist, p.shiftAngle, p.scale, p.rotate, p.reflect != 0, p.reflectAngle, p.shearAngle, p.shearAxis,
            p.transform};
}

// Visits the fill and then the stroke of each path art of the document, skipping either when it is
// absent and skipping every other art type. It then visits every field paint of the document's
// named art styles. The visitor gets a mutable reference, so its changes are written into the art
// and styles themselves.
template <class Visit>
void eachPaint(Application& app, AIDocumentHandle document, Visit visit) {
    Documents& documents = Documents::of(app);
    documents.artwork().eachArt([&](HostArt& art) {
        if (art.document != document || art.properties.type != ArtType::Path) return;
        PathStyle& style = art.properties.style;
        if (style.fill) visit(*style.fill);
        if (style.stroke) visit(*style.stroke);
    });
    documents.artStyles().eachNamed(document, [&](ArtStyleSpec& style) {
        for (StylePaintField& field : style.fields) visit(field.paint);
    });
}

}  // namespace

AIColor toHost(Application& app, AIDocumentHandle document, const Paint& paint) {
    // Zero-initialised so that the union members a kind does not use stay zero.
    AIColor out{};
    switch (paint.kind) {
        case PaintKind::Color:
            out.kind = kThreeColor;
            // Colour channels are copied unclamped.
            out.c.rgb = {paint.color.red, paint.color.green, paint.color.blue};
            break;
        case PaintKind::Custom:
            out.kind = kCustomColor;
            out.c.c = {Documents::of(app).customColors().named(document, paint.resource), paint.tint};
            break;
        case PaintKind::Gradient:
            out.kind = kGradientColor;
            out.c.b = gradientStyle(Resources::of(app).gradientNamed(document, paint.resource), paint.gradient);
            break;
        case PaintKind::Pattern:
            out.kind = kPatternColor;
            out.c.p = patternStyle(Resources::of(app).patternNamed(document, paint.resource), paint.pattern);
            break;
    }
    return out;
}

// Builds into a local Paint and assigns out only on success, so out is left untouched whenever
// false is returned. For gray, four-colour and three-colour records only the colour is set, and
// the kind stays whatever a default-constructed Paint holds.
bool fromHost(Application& app, AIDocumentHandle document, const AIColor& color, Paint& out) {
    Resources& resources = Resources::of(app);
    Paint paint;
    switch (color.kind) {
        case kGrayColor:
        case kFourColor:
        case kThreeColor: paint.color = processRgb(color); break;
        case kCustomColor: {
            const HostCustomColor* found = Documents::of(app).customColors().find(color.c.c.color);
            if (!found || found->document != document) return false;
            paint.kind = PaintKind::Custom;
            paint.resource = found->spec.name;
            // The tint is clamped to [0, 1] on the way in.
            paint.tint = unit(color.c.c.tint);
            break;
        }
        case kGradientColor: {
            const HostGradient* found = resources.findGradient(color.c.b.gradient);
            if (!found || found->document != document) return false;
            paint.kind = PaintKind::Gradient;
            paint.resource = found->spec.name;
            paint.gradient = gradientPlacement(color.c.b);
            break;
        }
        case kPatternColor: {
            // Asks only for PatternKind::Pattern, so a handle of another pattern kind is not found
            // here.
            const HostPattern* found = resources.findPattern(color.c.p.pattern, PatternKind::Pattern);
            if (!found || found->document != document) return false;
            paint.kind = PaintKind::Pattern;
            paint.resource = found->name;
            paint.pattern = patternPlacement(color.c.p);
            break;
        }
        default: return false;
    }
    out = std::move(paint);
    return true;
}

Color shownCustom(const CustomColorSpec& color, AIReal tint) {
    // color.kind indexes this table, so kinds 0, 1 and 2 must stay CMYK, RGB and Lab in that
    // order. All four values are copied whatever the space.
    static constexpr ASInt32 kSpaces[] = {kAICMYKColorSpace, kAIRGBColorSpace, kAILabColorSpace};
    AISampleComponent samples[4];
    for (int i = 0; i < 4; ++i) samples[i] = static_cast<AISampleComponent>(color.values[i]);
    const auto rgb = sampleToRgb(kSpaces[static_cast<int>(color.kind)], samples);
    // Moves each channel towards 1 by the tint. With c 0.2 and tint 0.25: 0.2 + 0.8 * 0.25 = 0.4.
    // A tint of 1 gives white.
    const auto lighten = [t = unit(tint)](double c) { return c + (1 - c) * t; };
    return {lighten(rgb[0]), lighten(rgb[1]), lighten(rgb[2])};
}

Color shownGradient(const GradientSpec& gradient) { return processRgb(gradientColorAt(gradient, 50)); }

Color shown(const Paint& paint, const DocumentSpec& document) {
    const auto named = [&paint](const auto& list) {
        // Takes the first spec with the paint's name, so a duplicate name resolves to the earlier
        // entry.
        return std::find_if(list.begin(), list.end(), [&paint](const auto& spec) { return spec.name == paint.resource; });
    };
    switch (paint.kind) {
        case PaintKind::Color: return paint.color;
        case PaintKind::Custom:
            if (auto it = named(document.customColors); it != document.customColors.end()) return shownCustom(*it, paint.tint);
            break;
        case PaintKind::Gradient:
            if (auto it = named(document.gradients); it != document.gradients.end()) return shownGradient(*it);
            break;
        case PaintKind::Pattern: return kPatternShown;
    }
    // Reached when a custom or gradient name is missing from the document.
    return {0, 0, 0};
}

void renamed(Application& app, AIDocumentHandle document, PaintKind kind, const std::string& from, const std::string& to) {
    eachPaint(app, document, [&](Paint& paint) {
        // Both kind and name must match, so resources of other kinds that share the old name keep
        // their paints.
        if (paint.kind == kind && paint.resource == from) paint.resource = to;
    });
}

void removed(Application& app, AIDocumentHandle document, PaintKind kind, const std::string& name, const Color& shownAs) {
    eachPaint(app, document, [&](Paint& paint) {
        // Replaces the whole Paint, dropping any tint or placement.
        if (paint.kind == kind && paint.resource == name) paint = Paint(shownAs);
    });
}

}  // namespace aihost::paints
