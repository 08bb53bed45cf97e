// The paint of path styles and art styles against the resources of its document: the host's
// colour record a paint is told as and taken from, the colour it shows as, and how paint
// follows a resource that is renamed or deleted.
#pragma once
#include <string>

#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>

#include <aihost/application.h>
#include <aihost/art.h>

namespace aihost::paints {

// What a pattern paint shows as: --render draws no tiles.
inline constexpr Color kPatternShown{0.5, 0.5, 0.5};

// The colour record of a paint of the document's art, its resource by handle.
AIColor toHost(Application& app, AIDocumentHandle document, const Paint& paint);
// The paint a colour record gives; false for the none kind, for a handle that is not a live
// resource of the document and for a symbol or brush given as a pattern. Gray and
// four-colour records become RGB.
bool fromHost(Application& app, AIDocumentHandle document, const AIColor& color, Paint& out);

// What paint shows as: its colour; a custom colour's definition lightened by its tint; a
// gradient's colour halfway along; a pattern kPatternShown. A name the document lacks: black.
Color shown(const Paint& paint, const DocumentSpec& document);
Color shownCustom(const CustomColorSpec& color, AIReal tint);
Color shownGradient(const GradientSpec& gradient);

// Every paint of the document's art and named styles naming the resource follows its new name.
void renamed(Application& app, AIDocumentHandle document, PaintKind kind, const std::string& from, const std::string& to);
// Every paint naming a deleted resource becomes the colour it showed as.
void removed(Application& app, AIDocumentHandle document, PaintKind kind, const std::string& name, const Color& shownAs);

}  // namespace aihost::paints
