/*
 * Keeps named character and paragraph styles for text. Each character's look holds a style name
 * for each level, and an empty name stands for the normal style. The style lists live on the
 * story's document. Reads lay the character's own features over those of its style. Writes change
 * the name slot of each affected character and then touch each span's story. Style sets list a
 * document's styles, filtered by use.
 */
#include "named_styles.h"

#include <algorithm>
#include <set>

#include <aihost/documents.h>

namespace aihost::ate {

namespace {

const char* normalName(bool paragraph) { return paragraph ? kNormalParaStyle : kNormalCharStyle; }

std::string& slotOf(TextLook& look, bool paragraph) { return paragraph ? look.paraStyle : look.charStyle; }

// Every character of the spans; for paragraph styles, of the paragraphs they touch.
std::vector<TextCharacter*> styledCharacters(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    std::vector<TextCharacter*> result;
    // For paragraph styles the spans are first widened by engine.paragraphs, so a span inside one
    // paragraph styles the whole paragraph; a span whose story has no text adds nothing.
    for (const Span& span : paragraph ? engine.paragraphs(spans) : spans) {
        StoryText* t = engine.text(span.story);
        if (!t) continue;
        for (std::int32_t i = span.start; i < span.end; ++i) result.push_back(&t->characters[static_cast<std::size_t>(i)]);
    }
    return result;
}

// The names of the styles the characters of the spans show.
std::set<std::string> usedIn(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    std::set<std::string> used;
    for (TextCharacter* c : styledCharacters(engine, spans, paragraph)) used.insert(styleNameOf(*c, paragraph));
    return used;
}

}  // namespace

AIDocumentHandle documentOf(TextEngine& engine, ATE::StoryRef story) {
    const AteObject* s = engine.find(AteKind::Story, story);
    return s ? s->document : nullptr;
}

std::vector<TextStyleSpec>* documentStyles(TextEngine& engine, AIDocumentHandle document, bool paragraph) {
    HostDocument* d = Documents::of(engine.application()).find(document);
    if (!d) return nullptr;
    return paragraph ? &d->paraStyles : &d->charStyles;
}

std::string styleNameOf(const TextCharacter& c, bool paragraph) {
    const std::string& name = paragraph ? c.look().paraStyle : c.look().charStyle;
    return name.empty() ? normalName(paragraph) : name;
}

TextFeatures styledRecord(TextEngine& engine, ATE::StoryRef story, const TextCharacter& c, bool paragraph) {
    const TextFeatures& local = paragraph ? c.look().paragraph : c.look().features;
    const auto* styles = documentStyles(engine, documentOf(engine, story), paragraph);
    if (!styles) return local;
    const std::string name = styleNameOf(c, paragraph);
    const auto it = std::find_if(styles->begin(), styles->end(), [&](const TextStyleSpec& s) { return s.name == name; });
    if (it == styles->end()) return local;
    // The style's features come first and each locally assigned attribute overwrites its entry, so
    // a local value beats the style's; with no style list or no style of that name, only the local
    // record is returned.
    TextFeatures result = it->features;
    for (const auto& [attribute, value] : local.values) result.values[attribute] = value;
    return result;
}

bool applyStyle(TextEngine& engine, const std::vector<Span>& spans, bool paragraph, const std::string& name) {
    for (const Span& span : spans) {
        const auto* styles = documentStyles(engine, documentOf(engine, span.story), paragraph);
        // Every span is checked before any look changes, so a name missing from one span's
        // document leaves all spans untouched and returns false.
        if (!styles || std::none_of(styles->begin(), styles->end(), [&](const TextStyleSpec& s) { return s.name == name; }))
            return false;
    }
    // The normal style is stored as an empty slot, the same as a cleared style, so styleNameOf
    // reads both back as the normal name.
    const std::string stored = name == normalName(paragraph) ? std::string() : name;
    changeLooks(styledCharacters(engine, spans, paragraph), [&](TextLook& look) { slotOf(look, paragraph) = stored; });
    for (const Span& span : spans) engine.touch(span.story);
    return true;
}

void clearStyle(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    changeLooks(styledCharacters(engine, spans, paragraph), [&](TextLook& look) { slotOf(look, paragraph).clear(); });
    for (const Span& span : spans) engine.touch(span.story);
}

std::vector<std::string> shownStyles(TextEngine& engine, const AteObject& set) {
    const auto* styles = documentStyles(engine, set.document, set.paragraphStyles);
    if (!styles) return {};
    std::set<std::string> used;
    // Filter 0 shows every style, 1 those used in no story of the document, 2 those used in the
    // set's span; any other value shows none. Styles keep the order of the document's list.
    if (set.styleFilter == 1) {
        for (ATE::StoryRef story : engine.stories(set.document)) {
            const std::set<std::string> inStory = usedIn(engine, {Span{story, 0, engine.size(story)}}, set.paragraphStyles);
            used.insert(inStory.begin(), inStory.end());
        }
    } else if (set.styleFilter == 2) {
        used = usedIn(engine, {set.span}, set.paragraphStyles);
    }
    std::vector<std::string> shown;
    for (const TextStyleSpec& style : *styles) {
        const bool isUsed = used.count(style.name) != 0;
        if (set.styleFilter == 0 || (set.styleFilter == 1 && !isUsed) || (set.styleFilter == 2 && isUsed))
            shown.push_back(style.name);
    }
    return shown;
}

}  // namespace aihost::ate
