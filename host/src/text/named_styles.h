// Named character and paragraph styles of a document as the text engine applies them: a
// character shows its local assignments over its named style's features over the defaults.
// See host/HOST.md, "Named text styles".
#pragma once
#include <string>
#include <vector>

#include <aihost/text_engine.h>

namespace aihost::ate {

// The document a live story belongs to, or null.
AIDocumentHandle documentOf(TextEngine& engine, ATE::StoryRef story);
// The named styles of a live document, the normal one first; null for a dead document.
std::vector<TextStyleSpec>* documentStyles(TextEngine& engine, AIDocumentHandle document, bool paragraph);
// The name of the style a character shows ("" reads as the normal style).
std::string styleNameOf(const TextCharacter& c, bool paragraph);
// The character's local record over its named style's features.
TextFeatures styledRecord(TextEngine& engine, ATE::StoryRef story, const TextCharacter& c, bool paragraph);
// Gives the characters of the spans (for paragraph styles, of the paragraphs they touch) the
// style of that name; false, changing nothing, when their document has none. The normal
// style's name clears.
bool applyStyle(TextEngine& engine, const std::vector<Span>& spans, bool paragraph, const std::string& name);
void clearStyle(TextEngine& engine, const std::vector<Span>& spans, bool paragraph);
// The names a named style set shows, in the document's order.
std::vector<std::string> shownStyles(TextEngine& engine, const AteObject& set);

}  // namespace aihost::ate
