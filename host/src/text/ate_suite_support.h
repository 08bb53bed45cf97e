// What the text-engine suites share: the three entries every kind has, handing objects out,
// and finding the objects of their arguments. Dead or unknown references answer
// ATE::kBadParameter.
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
// One record of effective values per run (character) or paragraph, in text order,
// duplicates kept (decision 2).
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

}  // namespace aihost::ate
