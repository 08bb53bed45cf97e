// "ATE TextRange Suite" 2: a live stretch of a story (host decisions 1, 2 and 5).
#include "ate_suite_support.h"
#include "named_styles.h"

#include <aihost/utf.h>

namespace aihost {
namespace {

using namespace ate;
using ATE::ATEErr;
using ATE::TextRangeRef;

// The range of a live reference whose story still lives, or null.
AteObject* rangeOf(HostCall& call, TextRangeRef range) {
    // A reference to a range whose story is gone answers null here, just like an unknown
    // reference, so each caller sees a dead range and an unknown one alike.
    AteObject* r = engine(call).find(AteKind::TextRange, range);
    return r && engine(call).text(r->span.story) ? r : nullptr;
}

// The range's span as a one-element list, for the operations ranges share with range sets.
struct Spans {
    std::vector<Span> list;
    // An empty list answers null, which is how a dead or unknown range reaches GetContents, Select
    // and the shared operations.
    const std::vector<Span>* get() const { return list.empty() ? nullptr : &list; }
};
Spans spansOf(HostCall& call, TextRangeRef range) {
    const AteObject* r = rangeOf(call, range);
    // The span is copied, so later edits to the range do not change a list already taken.
    return r ? Spans{{r->span}} : Spans{};
}

ATEErr GetStart(HostCall& call, TextRangeRef range, ASInt32* start) {
    const AteObject* r = rangeOf(call, range);
    if (!r || !start) return ATE::kBadParameter;
    call.outNum(*start = r->span.start);
    return ATE::kNoError;
}
ATEErr GetEnd(HostCall& call, TextRangeRef range, ASInt32* end) {
    const AteObject* r = rangeOf(call, range);
    if (!r || !end) return ATE::kBadParameter;
    call.outNum(*end = r->span.end);
    return ATE::kNoError;
}
ATEErr GetSize(HostCall& call, TextRangeRef range, ASInt32* size) {
    const AteObject* r = rangeOf(call, range);
    if (!r || !size) return ATE::kBadParameter;
    // Size counts the positions between the bounds: a range from 3 to 8 gives 5, and a collapsed
    // range gives 0.
    call.outNum(*size = r->span.end - r->span.start);
    return ATE::kNoError;
}

// Decision 5: bounds outside [0, size] or a start after the end are out of range.
ATEErr SetRange(HostCall& call, TextRangeRef range, ASInt32 start, ASInt32 end) {
    AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // An empty range (start equal to end) is allowed, and end may equal the story's size. For a
    // story of size 10, (2, 10) passes, while (5, 4) and (0, 11) give kOutOfRange; a start beyond
    // the size is caught by the other two tests. Nothing changes unless every test passes.
    if (start < 0 || end < start || end > engine(call).size(r->span.story)) return ATE::kOutOfRange;
    r->span.start = start;
    r->span.end = end;
    return ATE::kNoError;
}
ATEErr SetStart(HostCall& call, TextRangeRef range, ASInt32 start) {
    const AteObject* r = rangeOf(call, range);
    // The end is kept, so SetStart cannot push past it: on a range 2..5, SetStart(7) gives
    // kOutOfRange rather than moving the end as well.
    return r ? SetRange(call, range, start, r->span.end) : ATE::kBadParameter;
}
ATEErr SetEnd(HostCall& call, TextRangeRef range, ASInt32 end) {
    const AteObject* r = rangeOf(call, range);
    // The start is kept in the same way: on a range 2..5, SetEnd(1) gives kOutOfRange.
    return r ? SetRange(call, range, r->span.start, end) : ATE::kBadParameter;
}

ATEErr Collapse(HostCall& call, TextRangeRef range, ASInt32 direction) {
    AteObject* r = rangeOf(call, range);
    // Direction 0 collapses onto the start and 1 onto the end; any other value is rejected before
    // the span is touched.
    if (!r || (direction != 0 && direction != 1)) return ATE::kBadParameter;
    if (direction == 0)
        r->span.end = r->span.start;
    else
        r->span.start = r->span.end;
    return ATE::kNoError;
}

// Both ends move together, clamped so that the range stays inside its story.
ATEErr Move(HostCall& call, TextRangeRef range, ASInt32 units, ASInt32* moved) {
    AteObject* r = rangeOf(call, range);
    if (!r || !moved) return ATE::kBadParameter;
    const std::int32_t size = engine(call).size(r->span.story);
    // The requested distance is clamped between the room before the start and the room after the
    // end. In a story of size 10, a range 2..5 moved by -4 goes back only 2, to 0..3; moved by 7
    // it goes forward only 5, to 7..10. In each case moved reports the distance actually used.
    const std::int32_t distance = std::clamp(units, -r->span.start, size - r->span.end);
    r->span.start += distance;
    r->span.end += distance;
    call.outNum(*moved = distance);
    return ATE::kNoError;
}

ATEErr GetStory(HostCall& call, TextRangeRef range, ATE::StoryRef* story) {
    const AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // handOutExisting is given the story the span already holds; no new story object is built
    // here.
    return handOutExisting(call, AteKind::Story, r->span.story, story);
}

// The range moves to another story, its bounds clamped to that story.
ATEErr SetStory(HostCall& call, TextRangeRef range, ATE::StoryRef story) {
    AteObject* r = rangeOf(call, range);
    // The target story must exist; a range whose own story is gone has already failed in rangeOf.
    if (!r || !engine(call).text(story)) return ATE::kBadParameter;
    const std::int32_t size = engine(call).size(story);
    // std::min clamps each bound on its own, and start stays at or below end: a span 4..9 moved
    // into a story of size 6 becomes 4..6, and into one of size 3 becomes 3..3.
    r->span = {story, std::min(r->span.start, size), std::min(r->span.end, size)};
    return ATE::kNoError;
}

ATEErr Clone(HostCall& call, TextRangeRef range, TextRangeRef* clone) {
    const AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // The clone is a fresh object holding only a copy of the span, so moving or resizing either
    // range afterwards leaves the other where it was.
    AteObject copy;
    copy.span = r->span;
    return handOut(call, AteKind::TextRange, std::move(copy), clone);
}

// Decision 1: text goes in at the range's start (before) or end (after), and the range
// grows to cover it.
ATEErr insert(HostCall& call, TextRangeRef range, const std::u16string& units,
              const std::vector<TextCharacter>& characters, bool after) {
    AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // Before-insertion goes at the start and after-insertion at the end; the range reference
    // itself is passed along with the story and the position.
    engine(call).insert(r->span.story, after ? r->span.end : r->span.start, units, characters, range);
    // Only the end moves, by the number of UTF-16 units inserted, so the range covers the new text
    // either way. On a range 2..5, two units inserted before land at 2..4 and two inserted after
    // land at 5..7; both leave the range at 2..7.
    r->span.end += static_cast<std::int32_t>(units.size());
    engine(call).touch(r->span.story);
    return ATE::kNoError;
}
std::optional<std::u16string> unitsOf(const ASUnicode* text, ASInt32 length) {
    // A length of -1 means the text runs up to its first zero unit. Any other negative length, or
    // a null text with a nonzero length, is rejected. A null text with length 0 gives an empty
    // string.
    if (length < -1 || (!text && length != 0)) return std::nullopt;
    std::u16string units;
    // With an explicit length exactly that many units are copied, zeros included: length 3 over
    // 'a', 0, 'b' copies all three.
    for (ASInt32 i = 0; length == -1 ? text[i] != 0 : i < length; ++i) units.push_back(static_cast<char16_t>(text[i]));
    return units;
}
ATEErr InsertBefore(HostCall& call, TextRangeRef range, const ASUnicode* text, ASInt32 length) {
    const auto units = unitsOf(text, length);
    // Plain text comes with an empty list of characters, so no features are passed with it.
    return units ? insert(call, range, *units, {}, false) : ATE::kBadParameter;
}
ATEErr InsertAfter(HostCall& call, TextRangeRef range, const ASUnicode* text, ASInt32 length) {
    const auto units = unitsOf(text, length);
    return units ? insert(call, range, *units, {}, true) : ATE::kBadParameter;
}
// A range's text goes in with its characters' features.
ATEErr insertRange(HostCall& call, TextRangeRef range, TextRangeRef text, bool after) {
    const AteObject* source = rangeOf(call, text);
    if (!source) return ATE::kBadParameter;
    // The source's text and features are both read before insert runs. A range inserted into
    // itself, or into its own story, therefore brings its text as it stood before the insertion.
    const Span span = source->span;
    return insert(call, range, engine(call).contents(span), engine(call).characters(span), after);
}
ATEErr InsertBeforeRange(HostCall& call, TextRangeRef range, TextRangeRef text) {
    return insertRange(call, range, text, false);
}
ATEErr InsertAfterRange(HostCall& call, TextRangeRef range, TextRangeRef text) {
    return insertRange(call, range, text, true);
}

ATEErr GetContents(HostCall& call, TextRangeRef range, ASUnicode* buffer, ASInt32 maxLength, ASInt32* written) {
    const Spans s = spansOf(call, range);
    // A dead or unknown range fails here; copyContents gets the one-span list together with the
    // caller's buffer and limits.
    return s.get() ? copyContents(call, s.list, buffer, maxLength, written) : ATE::kBadParameter;
}

ATEErr Remove(HostCall& call, TextRangeRef range) {
    const AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // The span is copied before remove, and touch uses that copy rather than r, whose object
    // remove may change.
    const Span span = r->span;
    engine(call).remove(span);
    engine(call).touch(span.story);
    return ATE::kNoError;
}

ATEErr Select(HostCall& call, TextRangeRef range, ATE::ATEBool8 add) {
    const Spans s = spansOf(call, range);
    if (!s.get()) return ATE::kBadParameter;
    // Any nonzero add counts as true.
    engine(call).select(s.list, add != 0);
    return ATE::kNoError;
}

ATEErr FitHeadlines(HostCall& call, TextRangeRef range) {
    // This only checks that the range is live; nothing in the story changes.
    return rangeOf(call, range) ? ATE::kNoError : ATE::kBadParameter;
}

// Named styles: the styles of the range's document (decision 8).
template <bool Paragraph, class Out>
ATEErr NamedStyles(HostCall& call, TextRangeRef range, Out* out) {
    const AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // The handed-out object carries the story's document, which kind of styles it lists, and the
    // range's span.
    AteObject styles;
    styles.document = documentOf(engine(call), r->span.story);
    styles.paragraphStyles = Paragraph;
    styles.span = r->span;
    return handOut(call, Paragraph ? AteKind::ParaStyles : AteKind::CharStyles, std::move(styles), out);
}
template <bool Paragraph>
ATEErr SetNamedStyle(HostCall& call, TextRangeRef range, const ASUnicode* name, ATE::ATEBool8* applied) {
    const AteObject* r = rangeOf(call, range);
    // The name must be zero-terminated. A null name makes unitsOf answer nothing, and the call
    // fails without applying anything. Otherwise applyStyle gets the name converted to UTF-8, and
    // its answer becomes applied.
    const auto units = unitsOf(name, -1);
    if (!r || !units || !applied) return ATE::kBadParameter;
    *applied = applyStyle(engine(call), {r->span}, Paragraph, utf::utf16ToUtf8(*units));
    call.outNum(*applied);
    return ATE::kNoError;
}
template <bool Paragraph>
ATEErr ClearNamedStyle(HostCall& call, TextRangeRef range) {
    const AteObject* r = rangeOf(call, range);
    if (!r) return ATE::kBadParameter;
    // This clears the named style of the chosen kind, paragraph or character, over the range's
    // span.
    clearStyle(engine(call), {r->span}, Paragraph);
    return ATE::kNoError;
}

template <bool Paragraph, bool Local, class Out>
ATEErr Features(HostCall& call, TextRangeRef range, Out* out) {
    // Paragraph picks paragraph or character features, and Local asks for local ones only. The
    // typed out pointer is passed untyped, and a dead range reaches shared::features as a null
    // list.
    return shared::features(call, spansOf(call, range).get(), Paragraph, Local, reinterpret_cast<void**>(out));
}
template <bool Paragraph>
ATEErr HasLocal(HostCall& call, TextRangeRef range, ATE::ATEBool8* result) {
    return shared::hasLocal(call, spansOf(call, range).get(), Paragraph, result);
}
template <bool Paragraph, bool Replace, class In>
ATEErr SetLocal(HostCall& call, TextRangeRef range, In features) {
    // Replace true gives the replace-or-add form and false the plain set form, as the suite table
    // binds them.
    return shared::setLocal(call, spansOf(call, range).get(), Paragraph, features, Replace);
}
template <bool Paragraph>
ATEErr ClearLocal(HostCall& call, TextRangeRef range) {
    return shared::clearLocal(call, spansOf(call, range).get(), Paragraph);
}
template <bool Paragraph, class Out>
ATEErr Inspector(HostCall& call, TextRangeRef range, Out* out) {
    return shared::inspector(call, spansOf(call, range).get(), Paragraph, reinterpret_cast<void**>(out));
}
ATEErr GetTextSelection(HostCall& call, TextRangeRef range, ATE::TextRangesRef* out) {
    return shared::selection(call, spansOf(call, range).get(), out);
}
template <AteKind Kind, class Out>
ATEErr Iterator(HostCall& call, TextRangeRef range, Out* out) {
    return shared::iterator(call, spansOf(call, range).get(), Kind, reinterpret_cast<void**>(out));
}
ATEErr ChangeCase(HostCall& call, TextRangeRef range, ASInt32 caseType) {
    return shared::changeCase(call, spansOf(call, range).get(), caseType);
}

}  // namespace

namespace suites {
const SuiteDef& ateTextRangeSuite() {
    using T = ATETextRangeSuite;
    // table lives for the whole program. def is built once, on the first call, by a lambda that
    // fills table through the builder, and later calls return the same def.
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATETextRangeSuite, kATETextRangeSuiteVersion);
        // common adds the entries that every ATE kind shares, and each fn binds a table slot to
        // its function under its name. The template arguments pick the variant: a true first bool
        // means paragraph, Features' second bool asks for local features only, and SetLocal's
        // second bool is the replace-or-add form.
        ate::common<AteKind::TextRange>(b)
            .fn<&T::GetStart, &GetStart>("GetStart")
            .fn<&T::SetStart, &SetStart>("SetStart")
            .fn<&T::GetEnd, &GetEnd>("GetEnd")
            .fn<&T::SetEnd, &SetEnd>("SetEnd")
            .fn<&T::GetSize, &GetSize>("GetSize")
            .fn<&T::GetStory, &GetStory>("GetStory")
            .fn<&T::GetTextSelection, &GetTextSelection>("GetTextSelection")
            .fn<&T::GetTextFramesIterator, &Iterator<AteKind::TextFramesIterator, ATE::TextFramesIteratorRef>>(
                "GetTextFramesIterator")
            .fn<&T::GetParagraphsIterator, &Iterator<AteKind::ParagraphsIterator, ATE::ParagraphsIteratorRef>>(
                "GetParagraphsIterator")
            .fn<&T::GetWordsIterator, &Iterator<AteKind::WordsIterator, ATE::WordsIteratorRef>>("GetWordsIterator")
            .fn<&T::GetTextRunsIterator, &Iterator<AteKind::TextRunsIterator, ATE::TextRunsIteratorRef>>(
                "GetTextRunsIterator")
            .fn<&T::GetCharInspector, &Inspector<false, ATE::CharInspectorRef>>("GetCharInspector")
            .fn<&T::GetParaInspector, &Inspector<true, ATE::ParaInspectorRef>>("GetParaInspector")
            .fn<&T::GetNamedCharStyles, &NamedStyles<false, ATE::CharStylesRef>>("GetNamedCharStyles")
            .fn<&T::GetNamedParaStyles, &NamedStyles<true, ATE::ParaStylesRef>>("GetNamedParaStyles")
            .fn<&T::SetNamedCharStyle, &SetNamedStyle<false>>("SetNamedCharStyle")
            .fn<&T::SetNamedParaStyle, &SetNamedStyle<true>>("SetNamedParaStyle")
            .fn<&T::ClearNamedCharStyle, &ClearNamedStyle<false>>("ClearNamedCharStyle")
            .fn<&T::ClearNamedParaStyle, &ClearNamedStyle<true>>("ClearNamedParaStyle")
            .fn<&T::GetUniqueCharFeatures, &Features<false, false, ATE::CharFeaturesRef>>("GetUniqueCharFeatures")
            .fn<&T::GetUniqueParaFeatures, &Features<true, false, ATE::ParaFeaturesRef>>("GetUniqueParaFeatures")
            .fn<&T::HasLocalCharFeatures, &HasLocal<false>>("HasLocalCharFeatures")
            .fn<&T::HasLocalParaFeatures, &HasLocal<true>>("HasLocalParaFeatures")
            .fn<&T::GetUniqueLocalCharFeatures, &Features<false, true, ATE::CharFeaturesRef>>(
                "GetUniqueLocalCharFeatures")
            .fn<&T::GetUniqueLocalParaFeatures, &Features<true, true, ATE::ParaFeaturesRef>>(
                "GetUniqueLocalParaFeatures")
            .fn<&T::SetLocalCharFeatures, &SetLocal<false, false, ATE::CharFeaturesRef>>("SetLocalCharFeatures")
            .fn<&T::ReplaceOrAddLocalCharFeatures, &SetLocal<false, true, ATE::CharFeaturesRef>>(
                "ReplaceOrAddLocalCharFeatures")
            .fn<&T::ClearLocalCharFeatures, &ClearLocal<false>>("ClearLocalCharFeatures")
            .fn<&T::SetLocalParaFeatures, &SetLocal<true, false, ATE::ParaFeaturesRef>>("SetLocalParaFeatures")
            .fn<&T::ReplaceOrAddLocalParaFeatures, &SetLocal<true, true, ATE::ParaFeaturesRef>>(
                "ReplaceOrAddLocalParaFeatures")
            .fn<&T::ClearLocalParaFeatures, &ClearLocal<true>>("ClearLocalParaFeatures")
            .fn<&T::SetStory, &SetStory>("SetStory")
            .fn<&T::SetRange, &SetRange>("SetRange")
            .fn<&T::Collapse, &Collapse>("Collapse")
            .fn<&T::Move, &Move>("Move")
            .fn<&T::Clone, &Clone>("Clone")
            .fn<&T::InsertBefore_AsUnicode, &InsertBefore>("InsertBefore_AsUnicode")
            .fn<&T::InsertAfter_AsUnicode, &InsertAfter>("InsertAfter_AsUnicode")
            .fn<&T::InsertBefore_AsTextRange, &InsertBeforeRange>("InsertBefore_AsTextRange")
            .fn<&T::InsertAfter_AsTextRange, &InsertAfterRange>("InsertAfter_AsTextRange")
            .fn<&T::GetContents_AsUnicode, &GetContents>("GetContents_AsUnicode")
            .fn<&T::Select, &Select>("Select")
            .fn<&T::ChangeCase, &ChangeCase>("ChangeCase")
            .fn<&T::FitHeadlines, &FitHeadlines>("FitHeadlines")
            .fn<&T::Remove, &Remove>("Remove");
        return b.build();
    }();
    return def;
}
}  // namespace suites

}  // namespace aihost
