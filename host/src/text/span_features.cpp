// Feature records, contents and the operations text ranges and range sets share.
#include "ate_suite_support.h"
#include "features_values.h"
#include "named_styles.h"

#include <algorithm>

namespace aihost::ate {

namespace {

// Every character record the spans cover; for paragraph features, those of every paragraph
// the spans touch.
std::vector<TextCharacter*> covered(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    // For paragraph features the spans are first widened by engine.paragraphs to whole paragraphs,
    // so a span covering only part of a paragraph still reaches every character in it. Spans whose
    // story no longer has text are skipped.
    std::vector<TextCharacter*> result;
    for (const Span& span : paragraph ? engine.paragraphs(spans) : spans) {
        StoryText* t = engine.text(span.story);
        if (!t) continue;
        for (std::int32_t i = span.start; i < span.end; ++i) result.push_back(&t->characters[static_cast<std::size_t>(i)]);
    }
    return result;
}

// A character with the story it is in, whose document's named styles it shows.
struct Story {
    ATE::StoryRef story;
    TextCharacter* character;
};
// Walks the same characters as covered, but keeps each one's story so that styledRecord can reach
// that story's document and its named styles.
std::vector<Story> coveredInStories(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    std::vector<Story> result;
    for (const Span& span : paragraph ? engine.paragraphs(spans) : spans) {
        StoryText* t = engine.text(span.story);
        if (!t) continue;
        for (std::int32_t i = span.start; i < span.end; ++i)
            result.push_back({span.story, &t->characters[static_cast<std::size_t>(i)]});
    }
    return result;
}

// Picks the paragraph record or the character record of a look; the mutable overload lets
// changeLooks edit that one record and leave the rest of the look alone.
const TextFeatures& recordOf(const TextCharacter& c, bool paragraph) {
    return paragraph ? c.look().paragraph : c.look().features;
}
TextFeatures& recordOf(TextLook& look, bool paragraph) { return paragraph ? look.paragraph : look.features; }

// What a character shows: its local assignments over its named style over the defaults.
TextFeatures effectiveRecord(TextEngine& engine, const Story& c, bool paragraph) {
    // styledRecord lays the character's local record over its named style's features, and
    // features::effective then fills every unassigned attribute with its default.
    return features::effective(engine.application(), styledRecord(engine, c.story, *c.character, paragraph), paragraph);
}

}  // namespace

// Returns an empty record when the spans cover no character, for example when every span is
// collapsed or its story is dead.
TextFeatures uniqueFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph, bool local) {
    const std::vector<Story> chars = coveredInStories(engine, spans, paragraph);
    if (chars.empty()) return {};
    // Local: the assignments every character shares; otherwise the effective values (the
    // assigned one or the default) that are equal over the whole range (decision 1).
    const auto valuesOf = [&](const Story& c) {
        return local ? recordOf(*c.character, paragraph) : effectiveRecord(engine, c, paragraph);
    };
    // Seeds the result with the first character's values; the loop then keeps only the attributes
    // that every other character has with the same value.
    TextFeatures common = valuesOf(chars.front());
    // A run of characters sharing one look in one story shows one record: it is read once.
    const Story* previous = nullptr;
    // The loop starts with previous set to null, so it reads the first character again; that only
    // intersects the seed with itself.
    for (const Story& c : chars) {
        const bool sameAsPrevious =
            previous != nullptr && previous->story == c.story && previous->character->sharesLook(*c.character);
        previous = &c;
        if (sameAsPrevious) continue;
        const TextFeatures other = valuesOf(c);
        // Drops each attribute that the other record lacks or holds with another value: common
        // {size 12, font A} against other {size 12} leaves {size 12}.
        std::erase_if(common.values, [&](const auto& entry) {
            const auto it = other.values.find(entry.first);
            return it == other.values.end() || it->second != entry.second;
        });
    }
    return common;
}

// True as soon as any covered character has at least one local assignment; named styles and
// defaults are not counted.
bool hasFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    const auto chars = covered(engine, spans, paragraph);
    return std::any_of(chars.begin(), chars.end(), [&](TextCharacter* c) { return !recordOf(*c, paragraph).values.empty(); });
}

void setFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph, const TextFeatures& features,
                 bool replace) {
    changeLooks(covered(engine, spans, paragraph), [&](TextLook& look) {
        TextFeatures& record = recordOf(look, paragraph);
        // With replace false the whole record becomes the given features, dropping earlier
        // assignments. With replace true, each given value is written over the record and
        // attributes it does not name are kept.
        if (!replace) record = features;
        else
            for (const auto& [attribute, value] : features.values) record.values[attribute] = value;
    });
}

void clearFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    // Empties only the local record of the chosen kind; the character's named style stays
    // assigned.
    changeLooks(covered(engine, spans, paragraph), [&](TextLook& look) { recordOf(look, paragraph) = {}; });
}

std::vector<TextFeatures> inspect(TextEngine& engine, const std::vector<Span>& spans, bool paragraph) {
    std::vector<TextFeatures> result;
    // Gives one record per text run or paragraph, read from the piece's first character, since all
    // characters of a piece share it. Empty pieces and dead stories add nothing.
    for (const Span& piece : paragraph ? engine.paragraphs(spans) : engine.runs(spans)) {
        StoryText* t = engine.text(piece.story);
        if (t && piece.start < piece.end)
            result.push_back(styledRecord(engine, piece.story, t->characters[static_cast<std::size_t>(piece.start)], paragraph));
    }
    return result;
}

ATE::ATEErr copyContents(HostCall& call, const std::vector<Span>& spans, ASUnicode* buffer, ASInt32 maxLength,
                         ASInt32* written) {
    // A maxLength of zero is allowed and writes nothing; only negative lengths and null pointers
    // are rejected.
    if (!buffer || maxLength < 0 || !written) return ATE::kBadParameter;
    std::u16string all;
    for (const Span& span : spans) all += engine(call).contents(span);
    // Copies at most maxLength units and adds no terminator: with maxLength 5 and 8 units of text,
    // 5 units are copied and written is 5.
    const auto n = std::min(static_cast<std::size_t>(maxLength), all.size());
    std::copy_n(all.begin(), n, buffer);
    *written = static_cast<ASInt32>(n);
    call.outNum(*written);
    return ATE::kNoError;
}

namespace shared {

ATE::ATEErr features(HostCall& call, const std::vector<Span>* spans, bool paragraph, bool local, void** out) {
    if (!spans) return ATE::kBadParameter;
    AteObject record;
    // The record handed out holds the shared local assignments when local is true, and otherwise
    // the shared effective values.
    record.features = uniqueFeatures(engine(call), *spans, paragraph, local);
    return handOut(call, paragraph ? AteKind::ParaFeatures : AteKind::CharFeatures, std::move(record), out);
}

ATE::ATEErr hasLocal(HostCall& call, const std::vector<Span>* spans, bool paragraph, ATE::ATEBool8* result) {
    if (!spans || !result) return ATE::kBadParameter;
    *result = hasFeatures(engine(call), *spans, paragraph);
    call.outNum(*result);
    return ATE::kNoError;
}

ATE::ATEErr setLocal(HostCall& call, const std::vector<Span>* spans, bool paragraph, const void* features,
                     bool replace) {
    // The handle is looked up in the table of the matching kind, so a character feature handle
    // passed for paragraph features is not found and the call returns kBadParameter.
    const AteObject* record = engine(call).find(paragraph ? AteKind::ParaFeatures : AteKind::CharFeatures, features);
    if (!spans || !record) return ATE::kBadParameter;
    setFeatures(engine(call), *spans, paragraph, record->features, replace);
    // Marks each span's document modified; a story that appears in several spans is touched once
    // for each span.
    for (const Span& span : *spans) engine(call).touch(span.story);
    return ATE::kNoError;
}

ATE::ATEErr clearLocal(HostCall& call, const std::vector<Span>* spans, bool paragraph) {
    if (!spans) return ATE::kBadParameter;
    clearFeatures(engine(call), *spans, paragraph);
    for (const Span& span : *spans) engine(call).touch(span.story);
    return ATE::kNoError;
}

ATE::ATEErr inspector(HostCall& call, const std::vector<Span>* spans, bool paragraph, void** out) {
    if (!spans) return ATE::kBadParameter;
    AteObject object;
    object.inspected = inspect(engine(call), *spans, paragraph);
    return handOut(call, paragraph ? AteKind::ParaInspector : AteKind::CharInspector, std::move(object), out);
}

ATE::ATEErr selection(HostCall& call, const std::vector<Span>* spans, ATE::TextRangesRef* out) {
    if (!spans) return ATE::kBadParameter;
    AteObject set;
    set.spans = engine(call).selectionWithin(*spans);
    return handOut(call, AteKind::TextRanges, std::move(set), out);
}

ATE::ATEErr iterator(HostCall& call, const std::vector<Span>* spans, AteKind kind, void** out) {
    if (!spans) return ATE::kBadParameter;
    TextEngine& e = engine(call);
    AteObject it;
    switch (kind) {
    // The three piece iterators hold the spans cut into paragraphs, words or runs. Any other kind
    // gets the frames that the spans reach.
    case AteKind::ParagraphsIterator: it.spans = e.paragraphs(*spans); break;
    case AteKind::WordsIterator: it.spans = e.words(*spans); break;
    case AteKind::TextRunsIterator: it.spans = e.runs(*spans); break;
    default:
        for (const Span& span : *spans)
            for (AIArtHandle frame : e.framesOf(span))
                if (std::find(it.frames.begin(), it.frames.end(), frame) == it.frames.end()) it.frames.push_back(frame);
        break;
    }
    return handOut(call, kind, std::move(it), out);
}

ATE::ATEErr changeCase(HostCall& call, const std::vector<Span>* spans, ASInt32 caseType) {
    // Accepts case types 0 to 3 only: upper, lower, each word capitalised, and each sentence
    // capitalised, in that order.
    if (!spans || caseType < 0 || caseType > 3) return ATE::kBadParameter;
    for (const Span& span : *spans) {
        engine(call).changeCase(span, caseType);
        engine(call).touch(span.story);
    }
    return ATE::kNoError;
}

}  // namespace shared

}  // namespace aihost::ate
