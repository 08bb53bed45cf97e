// "ATE TextRanges Suite" 2, "ATE Paragraph Suite", the iterators and "ATE TextFrame Suite" 102.
#include "ate_suite_support.h"
#include "named_styles.h"

namespace aihost {
namespace {

using namespace ate;
using ATE::ATEErr;

// ---- range sets -----------------------------------------------------------------------------

std::vector<Span>* setOf(HostCall& call, ATE::TextRangesRef set) {
    // Returns a mutable pointer to the spans stored in the engine's TextRanges object, so Add can
    // append to them in place. It returns null when the reference is not a known TextRanges
    // object.
    AteObject* s = engine(call).find(AteKind::TextRanges, set);
    return s ? &s->spans : nullptr;
}

// The set's spans, for the walks it shares with stories and paragraphs.
const std::vector<Span>* setSpans(HostCall& call, ATE::TextRangesRef set, std::vector<Span>&) {
    // The holder is unused because a set already owns its spans. The parameter is there so this
    // accessor has the same signature as paragraphOf, which does need a holder.
    return setOf(call, set);
}

// A new set starts as an empty TextRanges object. Spans reach it only through Add.
ATEErr Initialize(HostCall& call, ATE::TextRangesRef* out) { return handOut(call, AteKind::TextRanges, {}, out); }
// Appends a copy of the range's span with no check for duplicates, so adding the same range twice
// gives two entries. Later changes to the range object do not alter the copy already in the set.
ATEErr Add(HostCall& call, ATE::TextRangesRef set, ATE::TextRangeRef range) {
    auto* spans = setOf(call, set);
    const AteObject* r = engine(call).find(AteKind::TextRange, range);
    if (!spans || !r) return ATE::kBadParameter;
    spans->push_back(r->span);
    return ATE::kNoError;
}
ATEErr SetContents(HostCall& call, ATE::TextRangesRef set, ASUnicode* buffer, ASInt32 max, ASInt32* written) {
    const auto* spans = setOf(call, set);
    return spans ? copyContents(call, *spans, buffer, max, written) : ATE::kBadParameter;
}
// ATEBool8 is turned into a bool with add != 0, so any non-zero byte asks the engine to add to the
// current selection.
ATEErr SetSelect(HostCall& call, ATE::TextRangesRef set, ATE::ATEBool8 add) {
    const auto* spans = setOf(call, set);
    if (!spans) return ATE::kBadParameter;
    engine(call).select(*spans, add != 0);
    return ATE::kNoError;
}
ATEErr SetDeSelect(HostCall& call, ATE::TextRangesRef set) {
    const auto* spans = setOf(call, set);
    if (!spans) return ATE::kBadParameter;
    engine(call).deselect(*spans);
    return ATE::kNoError;
}
// The Paragraph template flag picks which named style clearStyle clears: true for the paragraph
// style, false for the character style.
template <bool Paragraph>
ATEErr SetClearNamed(HostCall& call, ATE::TextRangesRef set) {
    const auto* spans = setOf(call, set);
    if (!spans) return ATE::kBadParameter;
    clearStyle(engine(call), *spans, Paragraph);
    return ATE::kNoError;
}
// The output pointer is reinterpreted as void** so that a single shared::features call serves both
// the character and the paragraph reference types.
template <bool Paragraph, class Out>
ATEErr SetFeatures(HostCall& call, ATE::TextRangesRef set, Out* out) {
    return shared::features(call, setOf(call, set), Paragraph, false, reinterpret_cast<void**>(out));
}
template <bool Paragraph>
ATEErr SetHasLocal(HostCall& call, ATE::TextRangesRef set, ATE::ATEBool8* result) {
    return shared::hasLocal(call, setOf(call, set), Paragraph, result);
}
// Replace separates ReplaceOrAdd…Features (true) from Set…Features (false). Both pass the set's
// spans and the Paragraph flag in the same way.
template <bool Paragraph, bool Replace, class In>
ATEErr SetSetLocal(HostCall& call, ATE::TextRangesRef set, In features) {
    return shared::setLocal(call, setOf(call, set), Paragraph, features, Replace);
}
template <bool Paragraph>
ATEErr SetClearLocal(HostCall& call, ATE::TextRangesRef set) {
    return shared::clearLocal(call, setOf(call, set), Paragraph);
}
template <bool Paragraph, class Out>
ATEErr SetInspector(HostCall& call, ATE::TextRangesRef set, Out* out) {
    return shared::inspector(call, setOf(call, set), Paragraph, reinterpret_cast<void**>(out));
}
ATEErr SetChangeCase(HostCall& call, ATE::TextRangesRef set, ASInt32 caseType) {
    return shared::changeCase(call, setOf(call, set), caseType);
}

// ---- paragraphs -------------------------------------------------------------------------------

const std::vector<Span>* paragraphOf(HostCall& call, ATE::ParagraphRef paragraph, std::vector<Span>& holder) {
    // Builds a one-span list in the caller's holder and returns a pointer to it. The result
    // therefore stays valid only as long as the caller's vector does.
    const AteObject* p = engine(call).find(AteKind::Paragraph, paragraph);
    // A paragraph is rejected when the engine has no text for the story its span names, as well as
    // when the reference is unknown.
    if (!p || !engine(call).text(p->span.story)) return nullptr;
    holder = {p->span};
    return &holder;
}
// A paragraph's length is its span's end minus its start. For example, a span from 10 to 25 gives
// 15. A null length pointer returns kBadParameter.
ATEErr GetLength(HostCall& call, ATE::ParagraphRef paragraph, ASInt32* length) {
    std::vector<Span> s;
    if (!paragraphOf(call, paragraph, s) || !length) return ATE::kBadParameter;
    call.outNum(*length = s[0].end - s[0].start);
    return ATE::kNoError;
}
ATEErr ParaStory(HostCall& call, ATE::ParagraphRef paragraph, ATE::StoryRef* story) {
    std::vector<Span> s;
    if (!paragraphOf(call, paragraph, s)) return ATE::kBadParameter;
    // The story is handed out with handOutExisting, using the story id stored in the paragraph's
    // span.
    return handOutExisting(call, AteKind::Story, s[0].story, story);
}
ATEErr ParaRange(HostCall& call, ATE::ParagraphRef paragraph, ATE::TextRangeRef* out) {
    std::vector<Span> s;
    if (!paragraphOf(call, paragraph, s)) return ATE::kBadParameter;
    AteObject range;
    // A fresh TextRange object covering exactly the paragraph's span is created on each call.
    range.span = s[0];
    return handOut(call, AteKind::TextRange, std::move(range), out);
}
ATEErr ParaRanges(HostCall& call, ATE::ParagraphRef paragraph, ATE::TextRangesRef* out) {
    std::vector<Span> s;
    if (!paragraphOf(call, paragraph, s)) return ATE::kBadParameter;
    AteObject set;
    // The new set holds the single paragraph span, so its size is 1.
    set.spans = s;
    return handOut(call, AteKind::TextRanges, std::move(set), out);
}
ATEErr ParaContents(HostCall& call, ATE::ParagraphRef paragraph, ASUnicode* buffer, ASInt32 max, ASInt32* written) {
    std::vector<Span> s;
    return paragraphOf(call, paragraph, s) ? copyContents(call, s, buffer, max, written) : ATE::kBadParameter;
}

// ---- iterators (snapshots) ------------------------------------------------------------------------

template <AteKind Kind, class Ref>
ATEErr IsNotDone(HostCall& call, Ref iterator, ATE::ATEBool8* result) {
    // Iterators hold a snapshot taken when they were made, together with a position index. The
    // iterator is done once the position reaches the snapshot's size. For example, with 3 spans,
    // position 3 makes IsNotDone report false.
    const AteObject* it = engine(call).find(Kind, iterator);
    if (!it || !result) return ATE::kBadParameter;
    // Text frame iterators count their frames; every other kind counts its spans. Next repeats the
    // same choice.
    const std::size_t count = Kind == AteKind::TextFramesIterator ? it->frames.size() : it->spans.size();
    call.outNum(*result = it->position < count);
    return ATE::kNoError;
}
template <AteKind Kind, class Ref>
ATEErr Next(HostCall& call, Ref iterator) {
    AteObject* it = engine(call).find(Kind, iterator);
    if (!it) return ATE::kBadParameter;
    const std::size_t count = Kind == AteKind::TextFramesIterator ? it->frames.size() : it->spans.size();
    // Next at the end returns kOutOfRange and leaves the position unchanged, so the position never
    // goes past the count.
    if (it->position >= count) return ATE::kOutOfRange;
    ++it->position;
    return ATE::kNoError;
}
template <AteKind Kind, AteKind ItemKind, class Ref, class Out>
ATEErr IteratorItem(HostCall& call, Ref iterator, Out* out) {
    const AteObject* it = engine(call).find(Kind, iterator);
    if (!it) return ATE::kBadParameter;
    AteObject item;
    // if constexpr picks the member at compile time. Only the frame iterator reads frames and
    // stores art; every other kind copies a span. Each call builds a new item object.
    if constexpr (Kind == AteKind::TextFramesIterator) {
        if (it->position >= it->frames.size()) return ATE::kOutOfRange;
        item.art = it->frames[it->position];
    } else {
        if (it->position >= it->spans.size()) return ATE::kOutOfRange;
        item.span = it->spans[it->position];
    }
    return handOut(call, ItemKind, std::move(item), out);
}
ATEErr WordsInitialize(HostCall& call, ATE::TextRangesRef set, ASInt32 direction, ATE::WordsIteratorRef* out) {
    const auto* spans = setOf(call, set);
    // The direction must be exactly 1 (forward) or -1 (backward). Any other value, an unknown set
    // or a null out pointer returns kBadParameter.
    if (!spans || (direction != 1 && direction != -1) || !out) return ATE::kBadParameter;
    AteObject it;
    // The words are computed once here and stored in the iterator. Text edits made later do not
    // change what it walks.
    it.spans = engine(call).words(*spans);
    // Reversing the snapshot makes position 0 the last word, so a backward walk uses the same
    // IsNotDone, Next and Item as a forward one.
    if (direction == -1) std::reverse(it.spans.begin(), it.spans.end());
    return handOut(call, AteKind::WordsIterator, std::move(it), out);
}

// ---- frames ------------------------------------------------------------------------------------

ATEErr FrameRange(HostCall& call, ATE::TextFrameRef frame, ATE::ATEBool8 includeOverflow, ATE::TextRangeRef* out) {
    const AteObject* f = engine(call).find(AteKind::TextFrame, frame);
    // The frame must belong to a story, as reported by storyOfFrame. Otherwise no span can be
    // built and kBadParameter is returned.
    if (!f || !engine(call).storyOfFrame(f->art)) return ATE::kBadParameter;
    AteObject range;
    // A non-zero includeOverflow is passed as true, letting frameSpan cover the text beyond the
    // frame as well.
    range.span = engine(call).frameSpan(f->art, includeOverflow != 0);
    return handOut(call, AteKind::TextRange, std::move(range), out);
}

}  // namespace

namespace suites {

const SuiteDef& ateTextRangesSuite() {
    using T = ATETextRangesSuite;
    static T table{};
    // The immediately invoked lambda lets the builder be filled by several separate calls (common,
    // spanWalks, listEntries) before build. Because def is a function-local static, this runs only
    // once, on the first call.
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATETextRangesSuite, kATETextRangesSuiteVersion);
        ate::common<AteKind::TextRanges>(b)
            .fn<&T::Initialize, &Initialize>("Initialize")
            .fn<&T::GetSize, &ListSize<&setOf, ATE::TextRangesRef>>("GetSize");
        // spanWalks receives setSpans so that the walks it registers read the set's stored spans.
        ate::spanWalks<&setSpans>(b)
            .fn<&T::GetCharInspector, &SetInspector<false, ATE::CharInspectorRef>>("GetCharInspector")
            .fn<&T::GetParaInspector, &SetInspector<true, ATE::ParaInspectorRef>>("GetParaInspector")
            .fn<&T::ClearNamedCharStyle, &SetClearNamed<false>>("ClearNamedCharStyle")
            .fn<&T::ClearNamedParaStyle, &SetClearNamed<true>>("ClearNamedParaStyle")
            .fn<&T::GetUniqueCharFeatures, &SetFeatures<false, ATE::CharFeaturesRef>>("GetUniqueCharFeatures")
            .fn<&T::GetUniqueParaFeatures, &SetFeatures<true, ATE::ParaFeaturesRef>>("GetUniqueParaFeatures")
            .fn<&T::HasLocalCharFeatures, &SetHasLocal<false>>("HasLocalCharFeatures")
            .fn<&T::HasLocalParaFeatures, &SetHasLocal<true>>("HasLocalParaFeatures")
            .fn<&T::GetUniqueLocalCharFeatures, &SetFeatures<false, ATE::CharFeaturesRef>>("GetUniqueLocalCharFeatures")
            .fn<&T::GetUniqueLocalParaFeatures, &SetFeatures<true, ATE::ParaFeaturesRef>>("GetUniqueLocalParaFeatures")
            .fn<&T::SetLocalCharFeatures, &SetSetLocal<false, false, ATE::CharFeaturesRef>>("SetLocalCharFeatures")
            .fn<&T::ReplaceOrAddLocalCharFeatures, &SetSetLocal<false, true, ATE::CharFeaturesRef>>(
                "ReplaceOrAddLocalCharFeatures")
            .fn<&T::ClearLocalCharFeatures, &SetClearLocal<false>>("ClearLocalCharFeatures")
            .fn<&T::SetLocalParaFeatures, &SetSetLocal<true, false, ATE::ParaFeaturesRef>>("SetLocalParaFeatures")
            .fn<&T::ReplaceOrAddLocalParaFeatures, &SetSetLocal<true, true, ATE::ParaFeaturesRef>>(
                "ReplaceOrAddLocalParaFeatures")
            .fn<&T::ClearLocalParaFeatures, &SetClearLocal<true>>("ClearLocalParaFeatures")
            .fn<&T::Select, &SetSelect>("Select")
            .fn<&T::DeSelect, &SetDeSelect>("DeSelect")
            .fn<&T::GetContents_AsUnicode, &SetContents>("GetContents_AsUnicode")
            .fn<&T::ChangeCase, &SetChangeCase>("ChangeCase")
            .fn<&T::Add, &Add>("Add");
        // listEntries also uses setOf, and builds TextRange items from AteObject::span.
        ate::listEntries<&setOf, AteKind::TextRange, &AteObject::span, ATE::TextRangeRef>(b);
        return b.build();
    }();
    return def;
}

const SuiteDef& ateParagraphSuite() {
    using T = ATEParagraphSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATEParagraphSuite, kATEParagraphSuiteVersion);
        ate::common<AteKind::Paragraph>(b)
            .fn<&T::GetLength, &GetLength>("GetLength")
            .fn<&T::GetStory, &ParaStory>("GetStory")
            .fn<&T::GetTextRange, &ParaRange>("GetTextRange")
            .fn<&T::GetTextRanges, &ParaRanges>("GetTextRanges")
            .fn<&T::GetTextSelection, &SpansSelection<&paragraphOf, ATE::ParagraphRef>>("GetTextSelection")
            .fn<&T::GetWordsIterator,
                 &SpansIterator<&paragraphOf, AteKind::WordsIterator, ATE::ParagraphRef, ATE::WordsIteratorRef>>(
                "GetWordsIterator")
            .fn<&T::GetContents_AsUnicode, &ParaContents>("GetContents_AsUnicode");
        return b.build();
    }();
    return def;
}

// Expands to one suite function per iterator kind, with IsNotDone, Next and Item instantiated for
// that kind. For example, TextFramesIterator yields ateTextFramesIteratorSuite, whose Item hands
// out TextFrame objects taken from frames.
#define ATE_ITERATOR_SUITE(kind, itemKind, ItemRef)                                                       \
    const SuiteDef& ate##kind##Suite() {                                                                  \
        using T = ATE##kind##Suite;                                                                       \
        static T table{};                                                                                 \
        static const SuiteDef def = [] {                                                                  \
            SuiteBuilder<T> b(table, kATE##kind##Suite, kATE##kind##SuiteVersion);                        \
            ate::common<AteKind::kind>(b)                                                                 \
                .fn<&T::IsNotDone, &IsNotDone<AteKind::kind, ATE::kind##Ref>>("IsNotDone")                \
                .fn<&T::Next, &Next<AteKind::kind, ATE::kind##Ref>>("Next")                               \
                .fn<&T::Item, &IteratorItem<AteKind::kind, AteKind::itemKind, ATE::kind##Ref, ATE::ItemRef>>( \
                    "Item");                                                                              \
            return b.build();                                                                             \
        }();                                                                                              \
        return def;                                                                                       \
    }
// Paragraph and text-run iterators draw their items from spans, as Paragraph and TextRange objects
// respectively.
ATE_ITERATOR_SUITE(ParagraphsIterator, Paragraph, ParagraphRef)
ATE_ITERATOR_SUITE(TextRunsIterator, TextRange, TextRangeRef)
ATE_ITERATOR_SUITE(TextFramesIterator, TextFrame, TextFrameRef)
#undef ATE_ITERATOR_SUITE

const SuiteDef& ateWordsIteratorSuite() {
    using T = ATEWordsIteratorSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATEWordsIteratorSuite, kATEWordsIteratorSuiteVersion);
        // The words iterator is written out separately because it also registers Initialize, which
        // builds the word snapshot from a set.
        ate::common<AteKind::WordsIterator>(b)
            .fn<&T::Initialize, &WordsInitialize>("Initialize")
            .fn<&T::IsNotDone, &IsNotDone<AteKind::WordsIterator, ATE::WordsIteratorRef>>("IsNotDone")
            .fn<&T::Next, &Next<AteKind::WordsIterator, ATE::WordsIteratorRef>>("Next")
            .fn<&T::Item, &IteratorItem<AteKind::WordsIterator, AteKind::TextRange, ATE::WordsIteratorRef,
                                        ATE::TextRangeRef>>("Item");
        return b.build();
    }();
    return def;
}

const SuiteDef& ateTextFrameSuite() {
    using T = ATETextFrameSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATETextFrameSuite, kATETextFrameSuiteVersion);
        // Besides the common entries, this suite registers only GetTextRange.
        ate::common<AteKind::TextFrame>(b).fn<&T::GetTextRange, &FrameRange>("GetTextRange");
        return b.build();
    }();
    return def;
}

}  // namespace suites

}  // namespace aihost
