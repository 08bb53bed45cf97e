// What the text-engine suites share: the three entries every kind has, handing objects out,
// finding the objects of their arguments, and the entries of kinds that stand for spans of
// text or hold a list. Dead or unknown references answer ATE::kBadParameter.
#pragma once
#include <sdk/ate_suites.h>

#include <aihost/suite.h>
#include <aihost/text_engine.h>

namespace aihost::ate {

inline TextEngine& engine(HostCall& call) { return TextEngine::of(call.app()); }

// A new object of a kind with one reference handed out to *out (traced).
template <class Ref>
ATE::ATEErr handOut(HostCall& call, AteKind kind, AteObject object, Ref* out) {
    if (!out) return ATE::kBadParameter;
    *out = static_cast<Ref>(engine(call).make(kind, std::move(object)));
    call.outHandle(*out);
    return ATE::kNoError;
}

// One more reference of a persistent object (a story, a story set) handed out to *out.
template <class Ref>
ATE::ATEErr handOutExisting(HostCall& call, AteKind kind, Ref object, Ref* out) {
    if (!out) return ATE::kBadParameter;
    if (object && !engine(call).addRef(kind, object)) return ATE::kBadParameter;
    *out = object;
    call.outHandle(object);
    return ATE::kNoError;
}

template <AteKind K, class Ref>
ATE::ATEErr AddRef(HostCall& call, Ref object) {
    return engine(call).addRef(K, object) ? ATE::kNoError : ATE::kBadParameter;
}
template <AteKind K, class Ref>
ATE::ATEErr Release(HostCall& call, Ref object) {
    return engine(call).release(K, object) ? ATE::kNoError : ATE::kBadParameter;
}
template <AteKind K, class Ref>
ATE::ATEErr IsNull(HostCall& call, Ref object, ATE::ATEBool8* result) {
    if (!result) return ATE::kBadParameter;
    if (object && !engine(call).find(K, object)) return ATE::kBadParameter;
    *result = object == nullptr;
    call.outNum(*result);
    return ATE::kNoError;
}

template <class F>
struct FirstArgument;
template <class R, class A, class... Rest>
struct FirstArgument<R (*)(A, Rest...)> {
    using type = A;
};
// The reference type of a text-engine suite table.
template <class Table>
using RefOf = typename FirstArgument<decltype(Table::AddRef)>::type;

// The three entries of a kind the host makes objects of.
template <AteKind K, class Table>
SuiteBuilder<Table>& common(SuiteBuilder<Table>& builder) {
    using Ref = RefOf<Table>;
    return builder.template fn<&Table::AddRef, &AddRef<K, Ref>>("AddRef")
        .template fn<&Table::Release, &Release<K, Ref>>("Release")
        .releases(ateLedgerKind(K))
        .template fn<&Table::IsNull, &IsNull<K, Ref>>("IsNull");
}

}  // namespace aihost::ate

namespace aihost::ate {

// Feature records over spans (text/span_features.cpp). `paragraph` picks the paragraph
// features of the paragraphs the spans touch instead of the characters' own.
// The features common to the spans: with `local` the local assignments every character
// shares, otherwise the effective values equal over them all.
TextFeatures uniqueFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph, bool local);
bool hasFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph);
// Sets (replace: merges into) or clears the records.
void setFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph, const TextFeatures& features,
                 bool replace);
void clearFeatures(TextEngine& engine, const std::vector<Span>& spans, bool paragraph);
// One record per run (character) or paragraph, in text order, duplicates kept (decision 2):
// what its first character assigns over its named style, taken when the inspector is made.
// The defaults are read with each value, so that no record holds every attribute.
std::vector<TextFeatures> inspect(TextEngine& engine, const std::vector<Span>& spans, bool paragraph);

// Copies the spans' text into a caller's buffer of maxLength units; the count written.
ATE::ATEErr copyContents(HostCall& call, const std::vector<Span>& spans, ASUnicode* buffer, ASInt32 maxLength,
                         ASInt32* written);

// The operations a text range and a range set share, over the set's spans.
namespace shared {
ATE::ATEErr features(HostCall& call, const std::vector<Span>* spans, bool paragraph, bool local, void** out);
ATE::ATEErr hasLocal(HostCall& call, const std::vector<Span>* spans, bool paragraph, ATE::ATEBool8* result);
ATE::ATEErr setLocal(HostCall& call, const std::vector<Span>* spans, bool paragraph, const void* features,
                     bool replace);
ATE::ATEErr clearLocal(HostCall& call, const std::vector<Span>* spans, bool paragraph);
ATE::ATEErr inspector(HostCall& call, const std::vector<Span>* spans, bool paragraph, void** out);
ATE::ATEErr selection(HostCall& call, const std::vector<Span>* spans, ATE::TextRangesRef* out);
ATE::ATEErr iterator(HostCall& call, const std::vector<Span>* spans, AteKind kind, void** out);
ATE::ATEErr changeCase(HostCall& call, const std::vector<Span>* spans, ASInt32 caseType);
}  // namespace shared

// Kinds whose objects stand for spans of text (a range set, a paragraph, a story, a story
// set). SpansOf(call, object, holder) finds an object's spans, null for a dead object;
// spans it makes for the call it keeps in holder.
template <auto SpansOf, class Ref>
ATE::ATEErr SpansSelection(HostCall& call, Ref object, ATE::TextRangesRef* out) {
    std::vector<Span> holder;
    return shared::selection(call, SpansOf(call, object, holder), out);
}
template <auto SpansOf, AteKind Kind, class Ref, class Out>
ATE::ATEErr SpansIterator(HostCall& call, Ref object, Out* out) {
    std::vector<Span> holder;
    return shared::iterator(call, SpansOf(call, object, holder), Kind, reinterpret_cast<void**>(out));
}

// The text selection and the paragraph, word and run iterators of such a kind.
template <auto SpansOf, class Table>
SuiteBuilder<Table>& spanWalks(SuiteBuilder<Table>& builder) {
    using Ref = RefOf<Table>;
    return builder.template fn<&Table::GetTextSelection, &SpansSelection<SpansOf, Ref>>("GetTextSelection")
        .template fn<&Table::GetParagraphsIterator,
                     &SpansIterator<SpansOf, AteKind::ParagraphsIterator, Ref, ATE::ParagraphsIteratorRef>>(
            "GetParagraphsIterator")
        .template fn<&Table::GetWordsIterator,
                     &SpansIterator<SpansOf, AteKind::WordsIterator, Ref, ATE::WordsIteratorRef>>("GetWordsIterator")
        .template fn<&Table::GetTextRunsIterator,
                     &SpansIterator<SpansOf, AteKind::TextRunsIterator, Ref, ATE::TextRunsIteratorRef>>(
            "GetTextRunsIterator");
}

// Kinds whose objects hold a list (a range set's spans, a tab stop list's stops). ListOf(call,
// object) finds an object's live list, null for a dead object; an index outside the list is
// out of range.
template <auto ListOf, class Ref>
ATE::ATEErr ListSize(HostCall& call, Ref object, ASInt32* size) {
    const auto* list = ListOf(call, object);
    if (!list || !size) return ATE::kBadParameter;
    call.outNum(*size = static_cast<ASInt32>(list->size()));
    return ATE::kNoError;
}
// A member set to a copy of an item: in place, or in the heap for a member held apart.
template <class T>
void storeItem(T& member, const T& item) {
    member = item;
}
template <class T>
void storeItem(std::unique_ptr<T>& member, const T& item) {
    member = std::make_unique<T>(item);
}
// A new object of ItemKind whose Member holds a copy of the item at the index.
template <auto ListOf, AteKind ItemKind, auto Member, class Ref, class Out>
ATE::ATEErr ListItem(HostCall& call, Ref object, ASInt32 index, Out* out) {
    const auto* list = ListOf(call, object);
    if (!list) return ATE::kBadParameter;
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) return ATE::kOutOfRange;
    AteObject item;
    storeItem(item.*Member, (*list)[static_cast<std::size_t>(index)]);
    return handOut(call, ItemKind, std::move(item), out);
}
template <auto ListOf, class Ref>
ATE::ATEErr ListRemove(HostCall& call, Ref object, ASInt32 index) {
    auto* list = ListOf(call, object);
    if (!list) return ATE::kBadParameter;
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) return ATE::kOutOfRange;
    list->erase(list->begin() + index);
    return ATE::kNoError;
}
template <auto ListOf, class Ref>
ATE::ATEErr ListClear(HostCall& call, Ref object) {
    auto* list = ListOf(call, object);
    if (!list) return ATE::kBadParameter;
    list->clear();
    return ATE::kNoError;
}

// Item, Remove and RemoveAll of such a kind; Item hands out an ItemRef of ItemKind.
template <auto ListOf, AteKind ItemKind, auto Member, class ItemRef, class Table>
SuiteBuilder<Table>& listEntries(SuiteBuilder<Table>& builder) {
    using Ref = RefOf<Table>;
    return builder.template fn<&Table::Item, &ListItem<ListOf, ItemKind, Member, Ref, ItemRef>>("Item")
        .template fn<&Table::Remove, &ListRemove<ListOf, Ref>>("Remove")
        .template fn<&Table::RemoveAll, &ListClear<ListOf, Ref>>("RemoveAll");
}

}  // namespace aihost::ate
