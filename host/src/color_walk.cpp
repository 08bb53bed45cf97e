#include "color_walk.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/layers.h>
#include <aihost/resources.h>
#include <aihost/text_engine.h>

#include "paints.h"
#include "text/features_values.h"
#include "text/named_styles.h"

namespace aihost::colorwalk {

namespace {

class Walk {
public:
    Walk(Application& app, AIVisitColorProc visit, void* userData, ASUInt32 flags)
        : app_(app), documents_(Documents::of(app)), visit_(visit), userData_(userData), flags_(flags) {}

    bool altered() const { return altered_; }

    AIErr art(AIArtHandle handle) {
        HostArt* a = documents_.artwork().findArt(handle);
        if (!a) return kNoErr;  // gone while a callback ran
        if (HostLayer* layer = layerOfGroup(handle, *a)) {
            if (!everything() && (!layer->properties.visible || !layer->properties.printed)) return kNoErr;
        } else if (!everything() && (a->properties.userAttributes & layers::kHidden) != 0) {
            return kNoErr;
        }
        switch (a->properties.type) {
        case ArtType::Path: return path(handle, *a);
        case ArtType::TextFrame: return textFrame(handle);
        case ArtType::SymbolInstance: return symbolDefinition(handle);
        default: break;
        }
        // A callback may change the list: the walk goes through a copy, kept for the next art
        // at this depth so that a large document's groups cost no allocation each.
        if (depth_ == copies_.size()) copies_.emplace_back();
        copies_[depth_].assign(a->children.begin(), a->children.end());
        ++depth_;
        AIErr error = kNoErr;
        for (std::size_t i = 0; i < copies_[depth_ - 1].size() && error == kNoErr; ++i)
            error = art(copies_[depth_ - 1][i]);
        --depth_;
        return error;
    }

private:
    bool everything() const { return (flags_ & kVisitColorsHiddenAndGuides) != 0; }
    bool readOnly() const { return (flags_ & kVisitColorsReadOnly) != 0; }

    // The layer whose layer group the art is, or null.
    HostLayer* layerOfGroup(AIArtHandle handle, const HostArt& a) {
        HostLayer* layer = documents_.artwork().findLayer(a.layer);
        return layer && layer->group == handle ? layer : nullptr;
    }

    // A global object met once more: false when the walk visits each once and this one was met.
    bool firstMeeting(const void* global) {
        return seen_.insert(global).second || (flags_ & kVisitGlobalObjectsOnce) == 0;
    }

    // Hands the colour to the callback; true in `apply` when its change is to be applied.
    AIErr offer(AIColor& color, bool& apply) {
        AIBoolean changed = 0;
        if (const AIErr error = visit_(&color, userData_, &changed)) return error;
        apply = changed != 0 && !readOnly();
        return kNoErr;
    }

    AIErr path(AIArtHandle handle, const HostArt& a) {
        if (!everything() && a.properties.guide) return kNoErr;
        if (const AIErr error = pathPaint(handle, &a, &PathStyle::fill)) return error;
        // The fill's callback may have changed the art, or taken it away.
        return pathPaint(handle, documents_.artwork().findArt(handle), &PathStyle::stroke);
    }

    // `a` is the art's record as it is now (null when it is gone).
    AIErr pathPaint(AIArtHandle handle, const HostArt* a, OptionalPaint PathStyle::*slot) {
        if (!a || !(a->properties.style.*slot)) return kNoErr;
        const AIDocumentHandle document = a->document;
        // Read before the callback, which may change the art; not copied, as the walk meets
        // every path.
        const Paint& paint = *(a->properties.style.*slot);
        if (paint.kind == PaintKind::Gradient) return gradientStops(document, paint.resource);
        if (paint.kind == PaintKind::Pattern) return patternDefinition(document, paint.resource);
        AIColor color = paints::toHost(app_, document, paint);
        bool apply = false;
        if (const AIErr error = offer(color, apply)) return error;
        HostArt* after = documents_.artwork().findArt(handle);
        if (!apply || !after || layers::artLocked(documents_, handle)) return kNoErr;
        std::optional<Paint> changed;
        if (color.kind != kNoneColor) {
            Paint made;
            if (!paints::fromHost(app_, document, color, made)) return kBadParameterErr;
            changed = std::move(made);
        }
        after->properties.style.*slot = std::move(changed);
        changedIn(document);
        return kNoErr;
    }

    AIErr gradientStops(AIDocumentHandle document, const std::string& name) {
        Resources& resources = Resources::of(app_);
        const AIGradientHandle gradient = resources.gradientNamed(document, name);
        if (!gradient || !firstMeeting(gradient)) return kNoErr;
        const std::size_t stops = resources.findGradient(gradient)->spec.stops.size();
        for (std::size_t i = 0; i < stops; ++i) {
            HostGradient* g = resources.findGradient(gradient);
            if (!g || i >= g->spec.stops.size()) return kNoErr;
            AIColor color = g->spec.stops[i].color;
            bool apply = false;
            if (const AIErr error = offer(color, apply)) return error;
            if (!apply || !(g = resources.findGradient(gradient)) || i >= g->spec.stops.size()) continue;
            if (color.kind != kGrayColor && color.kind != kFourColor && color.kind != kThreeColor) return kBadParameterErr;
            g->spec.stops[i].color = color;
            changedIn(document);
        }
        return kNoErr;
    }

    AIErr patternDefinition(AIDocumentHandle document, const std::string& name) {
        Resources& resources = Resources::of(app_);
        const AIPatternHandle pattern = resources.patternNamed(document, name);
        const HostPattern* p = pattern ? resources.findPattern(pattern, PatternKind::Pattern) : nullptr;
        if (!p || !p->art || !firstMeeting(pattern)) return kNoErr;
        return art(p->art);
    }

    AIErr symbolDefinition(AIArtHandle instance) {
        Resources& resources = Resources::of(app_);
        const AIPatternHandle symbol = resources.symbolOf(instance);
        const HostPattern* p = symbol ? resources.findPattern(symbol) : nullptr;
        if (!p || !p->art || !firstMeeting(symbol)) return kNoErr;
        return art(p->art);
    }

    // Each run of the text the frame shows: its fill (when on), then its stroke (when on).
    AIErr textFrame(AIArtHandle frame) {
        TextEngine& engine = TextEngine::of(app_);
        const ATE::StoryRef story = engine.storyOfFrame(frame);
        // A frame without text has no runs: its layout need not be worked out.
        if (!story || engine.size(story) == 0) return kNoErr;
        namespace a = features::attribute;
        for (const Span& run : engine.runs({engine.frameSpan(frame, true)})) {
            if (const AIErr error = runPaint(frame, run, a::kFill, a::kFillColor)) return error;
            if (const AIErr error = runPaint(frame, run, a::kStroke, a::kStrokeColor)) return error;
        }
        return kNoErr;
    }

    AIErr runPaint(AIArtHandle frame, const Span& run, std::int32_t switchAttribute, std::int32_t colorAttribute) {
        TextEngine& engine = TextEngine::of(app_);
        const StoryText* text = engine.text(run.story);
        if (!text || run.start >= run.end || static_cast<std::size_t>(run.end) > text->characters.size()) return kNoErr;
        // Only the two attributes are read: the run's whole effective record is not built.
        const TextFeatures local =
            ate::styledRecord(engine, run.story, text->characters[static_cast<std::size_t>(run.start)], false);
        const std::optional<std::string> on = features::effectiveValue(app_, local, false, switchAttribute);
        const std::optional<std::string> paint = features::effectiveValue(app_, local, false, colorAttribute);
        if (on != "1" || !paint) return kNoErr;
        const AIDocumentHandle document = ate::documentOf(engine, run.story);
        AIColor color = features::decodePaint(app_, document, *paint);
        bool apply = false;
        if (const AIErr error = offer(color, apply)) return error;
        StoryText* after = engine.text(run.story);
        if (!apply || !after || !documents_.artwork().findArt(frame) || layers::artLocked(documents_, frame)) return kNoErr;
        if (!features::keepsPaint(app_, color)) return kBadParameterErr;
        const std::string value = features::encodePaint(app_, color);
        std::vector<TextCharacter*> characters;
        for (std::int32_t i = run.start; i < run.end && static_cast<std::size_t>(i) < after->characters.size(); ++i)
            characters.push_back(&after->characters[static_cast<std::size_t>(i)]);
        changeLooks(characters, [&](TextLook& look) { look.features.values[colorAttribute] = value; });
        engine.touch(run.story);
        altered_ = true;
        return kNoErr;
    }

    void changedIn(AIDocumentHandle document) {
        if (HostDocument* d = documents_.find(document)) d->modified = true;
        altered_ = true;
    }

    Application& app_;
    Documents& documents_;
    AIVisitColorProc visit_;
    void* userData_;
    ASUInt32 flags_;
    bool altered_ = false;
    std::set<const void*> seen_;  // gradients, patterns and symbols met in this walk
    std::vector<std::vector<AIArtHandle>> copies_;  // the children being walked, by depth
    std::size_t depth_ = 0;
};

}  // namespace

AIErr walk(Application& app, AIArtHandle art, AIVisitColorProc visit, void* userData, ASUInt32 flags, bool& altered) {
    Documents& documents = Documents::of(app);
    Walk w(app, visit, userData, flags);
    AIErr result = kNoErr;
    if (art) {
        result = w.art(art);
    } else if (HostDocument* d = documents.find(documents.current())) {
        const std::vector<AILayerHandle> layers = d->layers;
        for (AILayerHandle layer : layers) {
            const HostLayer* l = documents.artwork().findLayer(layer);
            if (l && (result = w.art(l->group)) != kNoErr) break;
        }
    }
    altered = w.altered();
    return result;
}

}  // namespace aihost::colorwalk
