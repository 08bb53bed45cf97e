// Reading and editing a story's text, and how edits move live spans (host decisions 1 and 2).
#include <aihost/text_engine.h>

#include <algorithm>
#include <tuple>

namespace aihost {

std::vector<Span*> TextEngine::liveSpans(ATE::StoryRef story) {
    std::vector<Span*> result;
    for (const AteKind kind : {AteKind::TextRange, AteKind::Paragraph})
        for (auto& [id, object] : table(kind).live())
            if (object.span.story == story) result.push_back(&object.span);
    for (auto& [id, object] : table(AteKind::TextRanges).live())
        for (Span& span : object.spans)
            if (span.story == story) result.push_back(&span);
    for (Span& span : selections_[story]) result.push_back(&span);
    return result;
}

std::u16string TextEngine::contents(const Span& span) {
    const StoryText* t = text(span.story);
    if (!t) return {};
    return t->text.substr(static_cast<std::size_t>(span.start), static_cast<std::size_t>(span.end - span.start));
}

std::vector<TextCharacter> TextEngine::characters(const Span& span) {
    const StoryText* t = text(span.story);
    if (!t) return {};
    return {t->characters.begin() + span.start, t->characters.begin() + span.end};
}

namespace {
// When a removal takes a CR away, the text after the point joins the paragraph before it and
// takes that paragraph's features and named style (decision 9); at a paragraph's start
// nothing joins.
void joinParagraphAt(StoryText& t, std::size_t at) {
    if (at == 0 || at >= t.characters.size() || t.text[at - 1] == u'\r') return;
    const TextLook first = t.characters[at - 1].look();
    std::vector<TextCharacter*> joining;
    for (std::size_t i = at; i < t.characters.size(); ++i) {
        joining.push_back(&t.characters[i]);
        if (t.text[i] == u'\r') break;
    }
    changeLooks(joining, [&](TextLook& look) {
        look.paragraph = first.paragraph;
        look.paraStyle = first.paraStyle;
    });
}
}  // namespace

void TextEngine::remove(const Span& removed) {
    StoryText* t = text(removed.story);
    const std::int32_t s = removed.start, e = removed.end, n = e - s;
    if (!t || n <= 0) return;
    if (static_cast<std::int32_t>(t->text.size()) == n) t->emptied = t->characters[static_cast<std::size_t>(s)];
    const bool removesParagraphEnd = t->text.find(u'\r', static_cast<std::size_t>(s)) < static_cast<std::size_t>(e);
    t->text.erase(static_cast<std::size_t>(s), static_cast<std::size_t>(n));
    t->characters.erase(t->characters.begin() + s, t->characters.begin() + e);
    if (removesParagraphEnd) joinParagraphAt(*t, static_cast<std::size_t>(s));
    const auto map = [&](std::int32_t p) { return p < s ? p : (p < e ? s : p - n); };
    for (Span* span : liveSpans(removed.story)) {
        span->start = map(span->start);
        span->end = map(span->end);
    }
}

void TextEngine::insert(ATE::StoryRef story, std::int32_t at, const std::u16string& units,
                        const std::vector<TextCharacter>& given, const void* acting) {
    StoryText* t = text(story);
    const auto n = static_cast<std::int32_t>(units.size());
    if (!t || n == 0) return;
    std::vector<TextCharacter> added = given;
    if (added.empty()) {
        // Decision 2: the character before the insertion point, at 0 the one after, in an
        // empty story what its last removal left. The paragraph features are those of the
        // paragraph the text goes into: the character after the point's (at the end, the one
        // before's), so text typed at a paragraph's start joins that paragraph, and both parts
        // of a paragraph split in two keep its features.
        const std::vector<TextCharacter>& chars = t->characters;
        const auto point = static_cast<std::size_t>(at);
        TextCharacter model = at > 0 ? chars[point - 1] : (chars.empty() ? t->emptied : chars.front());
        if (point < chars.size()) model.change([&](TextLook& look) { look.paragraph = chars[point].look().paragraph; });
        model.kernType = 0;
        model.kernValue = 0;
        added.assign(units.size(), model);
    }
    t->text.insert(static_cast<std::size_t>(at), units);
    t->characters.insert(t->characters.begin() + at, added.begin(), added.end());
    const Span* own = nullptr;
    if (const AteObject* range = find(AteKind::TextRange, acting)) own = &range->span;
    for (Span* span : liveSpans(story)) {
        if (span == own) continue;
        const bool collapsedHere = span->start == at && span->end == at;
        if (span->end > at || collapsedHere) span->end += n;
        if (span->start >= at) span->start += n;
    }
}

namespace {

char16_t upper(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 32);
    return c;
}
char16_t lower(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
    return c;
}

}  // namespace

bool isTextWhiteSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x3000;
}

bool TextEngine::changeCase(const Span& span, std::int32_t caseType) {
    if (caseType < 0 || caseType > 3) return false;
    StoryText* t = text(span.story);
    if (!t) return true;
    bool wordStart = true, sentenceStart = true;
    for (std::int32_t i = span.start; i < span.end; ++i) {
        char16_t& c = t->text[static_cast<std::size_t>(i)];
        const bool space = isTextWhiteSpace(c);
        switch (caseType) {
        case 0: c = upper(c); break;
        case 1: c = lower(c); break;
        case 2: c = wordStart ? upper(c) : lower(c); break;
        default: c = sentenceStart && !space ? upper(c) : lower(c); break;
        }
        wordStart = space;
        if (c == u'.' || c == u'!' || c == u'?' || c == u'\r')
            sentenceStart = true;
        else if (!space)
            sentenceStart = false;
    }
    return true;
}

// ---- pieces of text (decision 3) ----------------------------------------------------------------

std::vector<Span> TextEngine::paragraphs(const std::vector<Span>& spans) {
    std::vector<Span> result;
    for (const Span& span : spans) {
        const StoryText* t = text(span.story);
        if (!t) continue;
        const std::u16string& s = t->text;
        const auto total = static_cast<std::int32_t>(s.size());
        std::int32_t start = span.start;
        while (start > 0 && s[static_cast<std::size_t>(start - 1)] != u'\r') --start;
        for (;;) {
            std::int32_t end = start;
            while (end < total && s[static_cast<std::size_t>(end)] != u'\r') ++end;
            if (end < total) ++end;  // the CR belongs to its paragraph
            result.push_back({span.story, start, end});
            if (end >= span.end || end >= total) break;
            start = end;
        }
    }
    return result;
}

std::vector<Span> TextEngine::words(const std::vector<Span>& spans) {
    std::vector<Span> result;
    for (const Span& span : spans) {
        const StoryText* t = text(span.story);
        if (!t) continue;
        std::int32_t i = span.start;
        while (i < span.end) {
            while (i < span.end && isTextWhiteSpace(t->text[static_cast<std::size_t>(i)])) ++i;
            const std::int32_t start = i;
            while (i < span.end && !isTextWhiteSpace(t->text[static_cast<std::size_t>(i)])) ++i;
            if (i > start) result.push_back({span.story, start, i});
        }
    }
    return result;
}

std::vector<Span> TextEngine::runs(const std::vector<Span>& spans) {
    std::vector<Span> result;
    for (const Span& span : spans) {
        const StoryText* t = text(span.story);
        if (!t) continue;
        // A CR counts with the character before it, so it belongs to its paragraph's last run.
        // A run's characters share their local features and their named style.
        const auto effective = [&](std::int32_t i) {
            while (i > 0 && t->text[static_cast<std::size_t>(i)] == u'\r') --i;
            const TextCharacter& c = t->characters[static_cast<std::size_t>(i)];
            return std::tie(c.look().features, c.look().charStyle);
        };
        std::int32_t start = span.start;
        for (std::int32_t i = span.start + 1; i <= span.end; ++i)
            if (i == span.end || !(effective(i) == effective(start))) {
                if (i > start) result.push_back({span.story, start, i});
                start = i;
            }
    }
    return result;
}

}  // namespace aihost
