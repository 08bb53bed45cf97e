// "ATE Story Suite" and "ATE Stories Suite": stories (one handle each) and a document's
// story set, in story set order.
#include "ate_suite_support.h"

#include <algorithm>

namespace aihost {
namespace {

using namespace ate;
using ATE::ATEErr;

// Gives GetTextRange and the span walks one span covering the whole story, [0, size). A story with
// no text in the engine gives null. The vector lives in the caller's holder, so the returned
// pointer stays valid for the call.
const std::vector<Span>* wholeStory(HostCall& call, ATE::StoryRef story, std::vector<Span>& holder) {
    if (!engine(call).text(story)) return nullptr;
    holder = {{story, 0, engine(call).size(story)}};
    return &holder;
}

// The index is the story's place in its document's story list, found by a linear search. A story
// the engine knows but that list lacks gets -1 with ATE::kNoError. For stories [A, B, C], B gives
// 1.
ATEErr GetIndex(HostCall& call, ATE::StoryRef story, ASInt32* index) {
    const AteObject* s = engine(call).find(AteKind::Story, story);
    if (!s || !index) return ATE::kBadParameter;
    const auto all = engine(call).stories(s->document);
    const auto it = std::find(all.begin(), all.end(), story);
    call.outNum(*index = it == all.end() ? -1 : static_cast<ASInt32>(it - all.begin()));
    return ATE::kNoError;
}
ATEErr GetSize(HostCall& call, ATE::StoryRef story, ASInt32* size) {
    if (!engine(call).text(story) || !size) return ATE::kBadParameter;
    call.outNum(*size = engine(call).size(story));
    return ATE::kNoError;
}
// The story set is the document's persistent one, so it is handed out with one more reference
// rather than made anew. A null out pointer fails inside handOutExisting.
ATEErr GetStories(HostCall& call, ATE::StoryRef story, ATE::StoriesRef* out) {
    const AteObject* s = engine(call).find(AteKind::Story, story);
    if (!s) return ATE::kBadParameter;
    return handOutExisting(call, AteKind::Stories, engine(call).storySet(s->document), out);
}
// Each call makes a fresh TextRange object carrying only the span, so two ranges over the same
// text are different references.
ATEErr rangeOut(HostCall& call, const Span& span, ATE::TextRangeRef* out) {
    AteObject range;
    range.span = span;
    return handOut(call, AteKind::TextRange, std::move(range), out);
}
ATEErr GetTextRange(HostCall& call, ATE::StoryRef story, ATE::TextRangeRef* out) {
    std::vector<Span> s;
    return wholeStory(call, story, s) ? rangeOut(call, s[0], out) : ATE::kBadParameter;
}
// A dead story is checked before the bounds, so it answers ATE::kBadParameter rather than
// ATE::kOutOfRange. The bounds need 0 <= start <= end <= size. For a 10-unit story, (3, 10) and
// the empty (4, 4) are accepted, while (3, 11) and (5, 4) are out of range.
ATEErr GetTextRangeBetween(HostCall& call, ATE::StoryRef story, ASInt32 start, ASInt32 end, ATE::TextRangeRef* out) {
    if (!engine(call).text(story)) return ATE::kBadParameter;
    if (start < 0 || end < start || end > engine(call).size(story)) return ATE::kOutOfRange;
    return rangeOut(call, {story, start, end}, out);
}
// The iterator records the story's document and the frame list the engine gives at this call. The
// story object is looked up only after text() has succeeded for the same reference.
ATEErr GetFramesIterator(HostCall& call, ATE::StoryRef story, ATE::TextFramesIteratorRef* out) {
    if (!engine(call).text(story)) return ATE::kBadParameter;
    AteObject it;
    it.document = engine(call).find(AteKind::Story, story)->document;
    it.frames = engine(call).frames(story);
    return handOut(call, AteKind::TextFramesIterator, std::move(it), out);
}
// The result is a new TextFrame object wrapping the art of the frame at that index, not a shared
// object.
ATEErr GetFrame(HostCall& call, ATE::StoryRef story, ASInt32 index, ATE::TextFrameRef* out) {
    if (!engine(call).text(story)) return ATE::kBadParameter;
    const auto frames = engine(call).frames(story);
    if (index < 0 || static_cast<std::size_t>(index) >= frames.size()) return ATE::kOutOfRange;
    AteObject frame;
    frame.art = frames[static_cast<std::size_t>(index)];
    return handOut(call, AteKind::TextFrame, std::move(frame), out);
}
// Suspend and resume share this, for both stories and story sets. Each only checks the reference
// and bumps the engine's reflow counter, so no suspended state is kept and the two calls are not
// told apart.
template <AteKind Kind, class Ref>
ATEErr Reflow(HostCall& call, Ref object) {
    if (!engine(call).find(Kind, object)) return ATE::kBadParameter;
    engine(call).countReflow();
    return ATE::kNoError;
}
// The engine makes the copy, and its handle goes straight to *out and is traced without passing
// through handOut.
ATEErr Duplicate(HostCall& call, ATE::StoryRef story, ATE::StoryRef* out) {
    if (!engine(call).text(story) || !out) return ATE::kBadParameter;
    call.outHandle(*out = engine(call).duplicate(story));
    return ATE::kNoError;
}

// Kerning: the first character of a range, or one character, holds a type and a value.
TextCharacter* characterAt(HostCall& call, ATE::StoryRef story, ASInt32 index) {
    // The bound is the length of text while the index goes into characters, so this relies on
    // characters holding one entry per text unit. A negative or too-large index, or a dead story,
    // gives null.
    StoryText* t = engine(call).text(story);
    return t && index >= 0 && index < static_cast<ASInt32>(t->text.size()) ? &t->characters[static_cast<std::size_t>(index)]
                                                                            : nullptr;
}
// A range passes only if it is alive, was cut from this same story and the story still has text. A
// range of another story is refused.
const AteObject* rangeIn(HostCall& call, ATE::StoryRef story, ATE::TextRangeRef range) {
    const AteObject* r = engine(call).find(AteKind::TextRange, range);
    return r && r->span.story == story && engine(call).text(story) ? r : nullptr;
}
// A dead story or a null out pointer is ATE::kBadParameter, and an index outside the text is
// ATE::kOutOfRange. The type is traced before the value.
ATEErr GetModelKernAtChar(HostCall& call, ATE::StoryRef story, ASInt32 index, ASInt32* type, ASInt32* value) {
    if (!engine(call).text(story) || !type || !value) return ATE::kBadParameter;
    const TextCharacter* c = characterAt(call, story, index);
    if (!c) return ATE::kOutOfRange;
    call.outNum(*type = c->kernType).outNum(*value = c->kernValue);
    return ATE::kNoError;
}
// Reads the kern of the range's first character. An empty range at the story's end, such as [10,
// 10) in a 10-unit story, has no character there and yields ATE::kOutOfRange.
ATEErr GetKern(HostCall& call, ATE::StoryRef story, ATE::TextRangeRef range, ASInt32* type, ASInt32* value) {
    const AteObject* r = rangeIn(call, story, range);
    return r ? GetModelKernAtChar(call, story, r->span.start, type, value) : ATE::kBadParameter;
}
// Only types 0 through 3 are accepted. Every character in [start, end) gets the type while its
// value is left alone. An empty range changes nothing but still touches the story.
ATEErr SetKernForSelection(HostCall& call, ATE::StoryRef story, ATE::TextRangeRef range, ASInt32 type) {
    const AteObject* r = rangeIn(call, story, range);
    if (!r || type < 0 || type > 3) return ATE::kBadParameter;
    for (ASInt32 i = r->span.start; i < r->span.end; ++i) characterAt(call, story, i)->kernType = type;
    engine(call).touch(story);
    return ATE::kNoError;
}
// Writes only the value, leaving the kern type as it was, then touches the story.
ATEErr SetKernAtChar(HostCall& call, ATE::StoryRef story, ASInt32 index, ASInt32 value) {
    if (!engine(call).text(story)) return ATE::kBadParameter;
    TextCharacter* c = characterAt(call, story, index);
    if (!c) return ATE::kOutOfRange;
    c->kernValue = value;
    engine(call).touch(story);
    return ATE::kNoError;
}

// ---- story sets ----------------------------------------------------------------------------------

const AteObject* setOf(HostCall& call, ATE::StoriesRef stories) { return engine(call).find(AteKind::Stories, stories); }
// Builds one whole span per story of the set's document, in the engine's story order. The spans
// are built afresh on each call, so they follow the stories' current sizes.
std::vector<Span> storySpans(HostCall& call, const AteObject& set) {
    std::vector<Span> spans;
    for (ATE::StoryRef story : engine(call).stories(set.document)) spans.push_back({story, 0, engine(call).size(story)});
    return spans;
}
// Every story of the set whole, for the walks it shares with stories and range sets.
const std::vector<Span>* setSpans(HostCall& call, ATE::StoriesRef stories, std::vector<Span>& holder) {
    // A dead set gives null; otherwise the spans are built into holder.
    const AteObject* set = setOf(call, stories);
    if (!set) return nullptr;
    holder = storySpans(call, *set);
    return &holder;
}
// Counts the stories of the set's document as the engine lists them now, not as they were when the
// set was handed out.
ATEErr SetSize(HostCall& call, ATE::StoriesRef stories, ASInt32* size) {
    const AteObject* set = setOf(call, stories);
    if (!set || !size) return ATE::kBadParameter;
    call.outNum(*size = static_cast<ASInt32>(engine(call).stories(set->document).size()));
    return ATE::kNoError;
}
ATEErr HasFocus(HostCall& call, ATE::StoriesRef stories, ATE::ATEBool8* result) {
    const AteObject* set = setOf(call, stories);
    if (!set || !result) return ATE::kBadParameter;
    call.outNum(*result = engine(call).focus(set->document) != nullptr);
    return ATE::kNoError;
}
// With no focus, the null story is handed out with ATE::kNoError and no reference is added,
// because handOutExisting only adds one for a non-null story.
ATEErr GetFocus(HostCall& call, ATE::StoriesRef stories, ATE::StoryRef* out) {
    const AteObject* set = setOf(call, stories);
    if (!set) return ATE::kBadParameter;
    return handOutExisting(call, AteKind::Story, engine(call).focus(set->document), out);
}
// The story must belong to the set's document. Focus is kept per document, so any set of that
// document reads the new focus.
ATEErr SetFocus(HostCall& call, ATE::StoriesRef stories, ATE::StoryRef story) {
    const AteObject* set = setOf(call, stories);
    const AteObject* s = engine(call).find(AteKind::Story, story);
    if (!set || !s || s->document != set->document) return ATE::kBadParameter;
    engine(call).setFocus(set->document, story);
    return ATE::kNoError;
}
ATEErr LoseFocus(HostCall& call, ATE::StoriesRef stories) {
    const AteObject* set = setOf(call, stories);
    if (!set) return ATE::kBadParameter;
    engine(call).setFocus(set->document, nullptr);
    return ATE::kNoError;
}
// The new range set copies the whole-story spans as they are at this call, so later changes to
// story lengths do not reach it.
ATEErr SetTextRanges(HostCall& call, ATE::StoriesRef stories, ATE::TextRangesRef* out) {
    const AteObject* set = setOf(call, stories);
    if (!set) return ATE::kBadParameter;
    AteObject ranges;
    ranges.document = set->document;
    ranges.spans = storySpans(call, *set);
    return handOut(call, AteKind::TextRanges, std::move(ranges), out);
}
// Index order is the document's story order, the same order GetIndex reports. The story handed out
// gets one more reference.
ATEErr Item(HostCall& call, ATE::StoriesRef stories, ASInt32 index, ATE::StoryRef* out) {
    const AteObject* set = setOf(call, stories);
    if (!set) return ATE::kBadParameter;
    const auto all = engine(call).stories(set->document);
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return ATE::kOutOfRange;
    return handOutExisting(call, AteKind::Story, all[static_cast<std::size_t>(index)], out);
}

}  // namespace

namespace suites {

// The table and its SuiteDef are function statics, filled once on the first call and returned by
// reference afterwards, so every caller shares one table.
const SuiteDef& ateStorySuite() {
    using T = ATEStorySuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATEStorySuite, kATEStorySuiteVersion);
        ate::common<AteKind::Story>(b)
            .fn<&T::GetIndex, &GetIndex>("GetIndex")
            .fn<&T::GetSize, &GetSize>("GetSize")
            .fn<&T::GetStories, &GetStories>("GetStories")
            .fn<&T::GetTextRange, &GetTextRange>("GetTextRange");
        // The span walks see the story through wholeStory, so the selection and the iterators
        // cover all of its text.
        ate::spanWalks<&wholeStory>(b)
            .fn<&T::GetTextFramesIterator, &GetFramesIterator>("GetTextFramesIterator")
            .fn<&T::GetFrame, &GetFrame>("GetFrame")
            .fn<&T::SuspendReflow, &Reflow<AteKind::Story, ATE::StoryRef>>("SuspendReflow")
            .fn<&T::ResumeReflow, &Reflow<AteKind::Story, ATE::StoryRef>>("ResumeReflow")
            .fn<&T::Duplicate, &Duplicate>("Duplicate")
            .fn<&T::GetTextRangeBetween, &GetTextRangeBetween>("GetTextRangeBetween")
            .fn<&T::GetKern, &GetKern>("GetKern")
            .fn<&T::SetKernForSelection, &SetKernForSelection>("SetKernForSelection")
            .fn<&T::GetModelKernAtChar, &GetModelKernAtChar>("GetModelKernAtChar")
            .fn<&T::SetKernAtChar, &SetKernAtChar>("SetKernAtChar");
        return b.build();
    }();
    return def;
}

// This uses the same build-once pattern as the story suite. Its span walks run over every story of
// the set's document through setSpans, and the all-reflow entries reuse Reflow on the Stories
// kind.
const SuiteDef& ateStoriesSuite() {
    using T = ATEStoriesSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATEStoriesSuite, kATEStoriesSuiteVersion);
        ate::common<AteKind::Stories>(b)
            .fn<&T::GetSize, &SetSize>("GetSize")
            .fn<&T::HasFocus, &HasFocus>("HasFocus")
            .fn<&T::GetFocus, &GetFocus>("GetFocus")
            .fn<&T::SetFocus, &SetFocus>("SetFocus")
            .fn<&T::LoseFocus, &LoseFocus>("LoseFocus")
            .fn<&T::GetTextRanges, &SetTextRanges>("GetTextRanges");
        ate::spanWalks<&setSpans>(b)
            .fn<&T::Item, &Item>("Item")
            .fn<&T::SuspendAllReflow, &Reflow<AteKind::Stories, ATE::StoriesRef>>("SuspendAllReflow")
            .fn<&T::ResumeAllReflow, &Reflow<AteKind::Stories, ATE::StoriesRef>>("ResumeAllReflow");
        return b.build();
    }();
    return def;
}

}  // namespace suites

}  // namespace aihost
