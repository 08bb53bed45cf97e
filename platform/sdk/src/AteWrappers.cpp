// The text engine's wrapper classes over the suite tables; see sdk/ate_wrappers.h.
#include <sdk/ate_wrappers.h>

#define ATE_PLAIN_SUITE(kind, version) ATE##kind##Suite* sATE##kind = nullptr;
#define ATE_NAMED_SUITE(kind, version) ATE##kind##Suite* sATE##kind = nullptr;
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE

namespace ATE {

const char* Exception::what() const noexcept { return "text engine error"; }

namespace detail {
void check(ATEErr code) {
    if (code != kNoError) throw Exception(code);
}
}  // namespace detail

using detail::check;
using S = ATETextRangeSuite;

// ---- iterators and frames ----------------------------------------------------------------

IWordsIterator::IWordsIterator(const ITextRanges& ranges, ASInt32 direction) {
    WordsIteratorRef ref = nullptr;
    check(suite().Initialize(ranges.GetRef(), direction, &ref));
    *this = IWordsIterator(ref);
}
bool IWordsIterator::IsNotDone() const { return test(&ATEWordsIteratorSuite::IsNotDone); }
void IWordsIterator::Next() { call(&ATEWordsIteratorSuite::Next); }
ITextRange IWordsIterator::Item() const { return object<ITextRange>(&ATEWordsIteratorSuite::Item); }

bool IParagraphsIterator::IsNotDone() const { return test(&ATEParagraphsIteratorSuite::IsNotDone); }
void IParagraphsIterator::Next() { call(&ATEParagraphsIteratorSuite::Next); }
IParagraph IParagraphsIterator::Item() const { return object<IParagraph>(&ATEParagraphsIteratorSuite::Item); }

bool ITextRunsIterator::IsNotDone() const { return test(&ATETextRunsIteratorSuite::IsNotDone); }
void ITextRunsIterator::Next() { call(&ATETextRunsIteratorSuite::Next); }
ITextRange ITextRunsIterator::Item() const { return object<ITextRange>(&ATETextRunsIteratorSuite::Item); }

bool ITextFramesIterator::IsNotDone() const { return test(&ATETextFramesIteratorSuite::IsNotDone); }
void ITextFramesIterator::Next() { call(&ATETextFramesIteratorSuite::Next); }
ITextFrame ITextFramesIterator::Item() const { return object<ITextFrame>(&ATETextFramesIteratorSuite::Item); }

ITextRange ITextFrame::GetTextRange(bool includeOverflow) const {
    return object<ITextRange>(&ATETextFrameSuite::GetTextRange, static_cast<ATEBool8>(includeOverflow));
}

// ---- text range ----------------------------------------------------------------------------

ASInt32 ITextRange::GetStart() const { return get<ASInt32>(&S::GetStart); }
void ITextRange::SetStart(ASInt32 start) { call(&S::SetStart, start); }
ASInt32 ITextRange::GetEnd() const { return get<ASInt32>(&S::GetEnd); }
void ITextRange::SetEnd(ASInt32 end) { call(&S::SetEnd, end); }
ASInt32 ITextRange::GetSize() const { return get<ASInt32>(&S::GetSize); }
IStory ITextRange::GetStory() const { return object<IStory>(&S::GetStory); }
ITextRanges ITextRange::GetTextSelection() const { return object<ITextRanges>(&S::GetTextSelection); }
ITextFramesIterator ITextRange::GetTextFramesIterator() const {
    return object<ITextFramesIterator>(&S::GetTextFramesIterator);
}
IParagraphsIterator ITextRange::GetParagraphsIterator() const {
    return object<IParagraphsIterator>(&S::GetParagraphsIterator);
}
IWordsIterator ITextRange::GetWordsIterator() const { return object<IWordsIterator>(&S::GetWordsIterator); }
ITextRunsIterator ITextRange::GetTextRunsIterator() const {
    return object<ITextRunsIterator>(&S::GetTextRunsIterator);
}
ICharInspector ITextRange::GetCharInspector() const { return object<ICharInspector>(&S::GetCharInspector); }
IParaInspector ITextRange::GetParaInspector() const { return object<IParaInspector>(&S::GetParaInspector); }
ICharStyles ITextRange::GetNamedCharStyles() const { return object<ICharStyles>(&S::GetNamedCharStyles); }
IParaStyles ITextRange::GetNamedParaStyles() const { return object<IParaStyles>(&S::GetNamedParaStyles); }
bool ITextRange::SetNamedCharStyle(const ASUnicode* name) { return test(&S::SetNamedCharStyle, name); }
bool ITextRange::SetNamedParaStyle(const ASUnicode* name) { return test(&S::SetNamedParaStyle, name); }
void ITextRange::ClearNamedCharStyle() { call(&S::ClearNamedCharStyle); }
void ITextRange::ClearNamedParaStyle() { call(&S::ClearNamedParaStyle); }
ICharFeatures ITextRange::GetUniqueCharFeatures() const { return object<ICharFeatures>(&S::GetUniqueCharFeatures); }
IParaFeatures ITextRange::GetUniqueParaFeatures() const { return object<IParaFeatures>(&S::GetUniqueParaFeatures); }
bool ITextRange::HasLocalCharFeatures() const { return test(&S::HasLocalCharFeatures); }
bool ITextRange::HasLocalParaFeatures() const { return test(&S::HasLocalParaFeatures); }
ICharFeatures ITextRange::GetUniqueLocalCharFeatures() const {
    return object<ICharFeatures>(&S::GetUniqueLocalCharFeatures);
}
IParaFeatures ITextRange::GetUniqueLocalParaFeatures() const {
    return object<IParaFeatures>(&S::GetUniqueLocalParaFeatures);
}
void ITextRange::SetLocalCharFeatures(const ICharFeatures& f) { call(&S::SetLocalCharFeatures, f.GetRef()); }
void ITextRange::ReplaceOrAddLocalCharFeatures(const ICharFeatures& f) {
    call(&S::ReplaceOrAddLocalCharFeatures, f.GetRef());
}
void ITextRange::ClearLocalCharFeatures() { call(&S::ClearLocalCharFeatures); }
void ITextRange::SetLocalParaFeatures(const IParaFeatures& f) { call(&S::SetLocalParaFeatures, f.GetRef()); }
void ITextRange::ReplaceOrAddLocalParaFeatures(const IParaFeatures& f) {
    call(&S::ReplaceOrAddLocalParaFeatures, f.GetRef());
}
void ITextRange::ClearLocalParaFeatures() { call(&S::ClearLocalParaFeatures); }
void ITextRange::SetStory(const IStory& story) { call(&S::SetStory, story.GetRef()); }
void ITextRange::SetRange(ASInt32 start, ASInt32 end) { call(&S::SetRange, start, end); }
void ITextRange::Collapse(ASInt32 direction) { call(&S::Collapse, direction); }
ASInt32 ITextRange::Move(ASInt32 units) { return get<ASInt32>(&S::Move, units); }
ITextRange ITextRange::Clone() const { return object<ITextRange>(&S::Clone); }
void ITextRange::InsertBefore(const ASUnicode* text, ASInt32 length) {
    call(&S::InsertBefore_AsUnicode, text, length);
}
void ITextRange::InsertAfter(const ASUnicode* text, ASInt32 length) {
    call(&S::InsertAfter_AsUnicode, text, length);
}
void ITextRange::InsertBefore(const ITextRange& text) { call(&S::InsertBefore_AsTextRange, text.GetRef()); }
void ITextRange::InsertAfter(const ITextRange& text) { call(&S::InsertAfter_AsTextRange, text.GetRef()); }
ASInt32 ITextRange::GetContents(ASUnicode* buffer, ASInt32 maxLength) const {
    return get<ASInt32>(&S::GetContents_AsUnicode, buffer, maxLength);
}
void ITextRange::Select(bool add) { call(&S::Select, static_cast<ATEBool8>(add)); }
void ITextRange::ChangeCase(ASInt32 caseType) { call(&S::ChangeCase, caseType); }
void ITextRange::FitHeadlines() { call(&S::FitHeadlines); }
void ITextRange::Remove() { call(&S::Remove); }

// ---- text range set ------------------------------------------------------------------------

using R = ATETextRangesSuite;

ITextRanges ITextRanges::Initialize() {
    TextRangesRef ref = nullptr;
    check(suite().Initialize(&ref));
    return ITextRanges(ref);
}
ASInt32 ITextRanges::GetSize() const { return get<ASInt32>(&R::GetSize); }
ITextRanges ITextRanges::GetTextSelection() const { return object<ITextRanges>(&R::GetTextSelection); }
IParagraphsIterator ITextRanges::GetParagraphsIterator() const {
    return object<IParagraphsIterator>(&R::GetParagraphsIterator);
}
IWordsIterator ITextRanges::GetWordsIterator() const { return object<IWordsIterator>(&R::GetWordsIterator); }
ITextRunsIterator ITextRanges::GetTextRunsIterator() const {
    return object<ITextRunsIterator>(&R::GetTextRunsIterator);
}
ICharInspector ITextRanges::GetCharInspector() const { return object<ICharInspector>(&R::GetCharInspector); }
IParaInspector ITextRanges::GetParaInspector() const { return object<IParaInspector>(&R::GetParaInspector); }
void ITextRanges::ClearNamedCharStyle() { call(&R::ClearNamedCharStyle); }
void ITextRanges::ClearNamedParaStyle() { call(&R::ClearNamedParaStyle); }
ICharFeatures ITextRanges::GetUniqueCharFeatures() const { return object<ICharFeatures>(&R::GetUniqueCharFeatures); }
IParaFeatures ITextRanges::GetUniqueParaFeatures() const { return object<IParaFeatures>(&R::GetUniqueParaFeatures); }
bool ITextRanges::HasLocalCharFeatures() const { return test(&R::HasLocalCharFeatures); }
bool ITextRanges::HasLocalParaFeatures() const { return test(&R::HasLocalParaFeatures); }
ICharFeatures ITextRanges::GetUniqueLocalCharFeatures() const {
    return object<ICharFeatures>(&R::GetUniqueLocalCharFeatures);
}
IParaFeatures ITextRanges::GetUniqueLocalParaFeatures() const {
    return object<IParaFeatures>(&R::GetUniqueLocalParaFeatures);
}
void ITextRanges::SetLocalCharFeatures(const ICharFeatures& f) { call(&R::SetLocalCharFeatures, f.GetRef()); }
void ITextRanges::ReplaceOrAddLocalCharFeatures(const ICharFeatures& f) {
    call(&R::ReplaceOrAddLocalCharFeatures, f.GetRef());
}
void ITextRanges::ClearLocalCharFeatures() { call(&R::ClearLocalCharFeatures); }
void ITextRanges::SetLocalParaFeatures(const IParaFeatures& f) { call(&R::SetLocalParaFeatures, f.GetRef()); }
void ITextRanges::ReplaceOrAddLocalParaFeatures(const IParaFeatures& f) {
    call(&R::ReplaceOrAddLocalParaFeatures, f.GetRef());
}
void ITextRanges::ClearLocalParaFeatures() { call(&R::ClearLocalParaFeatures); }
void ITextRanges::Select(bool add) { call(&R::Select, static_cast<ATEBool8>(add)); }
void ITextRanges::DeSelect() { call(&R::DeSelect); }
ASInt32 ITextRanges::GetContents(ASUnicode* buffer, ASInt32 maxLength) const {
    return get<ASInt32>(&R::GetContents_AsUnicode, buffer, maxLength);
}
void ITextRanges::ChangeCase(ASInt32 caseType) { call(&R::ChangeCase, caseType); }
void ITextRanges::Add(const ITextRange& range) { call(&R::Add, range.GetRef()); }
ITextRange ITextRanges::Item(ASInt32 index) const { return object<ITextRange>(&R::Item, index); }
void ITextRanges::Remove(ASInt32 index) { call(&R::Remove, index); }
void ITextRanges::RemoveAll() { call(&R::RemoveAll); }

// ---- stories -------------------------------------------------------------------------------

using T = ATEStorySuite;

ASInt32 IStory::GetIndex() const { return get<ASInt32>(&T::GetIndex); }
ASInt32 IStory::GetSize() const { return get<ASInt32>(&T::GetSize); }
IStories IStory::GetStories() const { return object<IStories>(&T::GetStories); }
ITextRange IStory::GetTextRange() const { return object<ITextRange>(&T::GetTextRange); }
ITextRange IStory::GetTextRange(ASInt32 start, ASInt32 end) const {
    return object<ITextRange>(&T::GetTextRangeBetween, start, end);
}
ITextRanges IStory::GetTextSelection() const { return object<ITextRanges>(&T::GetTextSelection); }
IParagraphsIterator IStory::GetParagraphsIterator() const {
    return object<IParagraphsIterator>(&T::GetParagraphsIterator);
}
IWordsIterator IStory::GetWordsIterator() const { return object<IWordsIterator>(&T::GetWordsIterator); }
ITextRunsIterator IStory::GetTextRunsIterator() const { return object<ITextRunsIterator>(&T::GetTextRunsIterator); }
ITextFramesIterator IStory::GetTextFramesIterator() const {
    return object<ITextFramesIterator>(&T::GetTextFramesIterator);
}
ITextFrame IStory::GetFrame(ASInt32 index) const { return object<ITextFrame>(&T::GetFrame, index); }
void IStory::SuspendReflow() { call(&T::SuspendReflow); }
void IStory::ResumeReflow() { call(&T::ResumeReflow); }
IStory IStory::Duplicate() const { return object<IStory>(&T::Duplicate); }
void IStory::GetKern(const ITextRange& range, ASInt32* kernType, ASInt32* value) const {
    call(&T::GetKern, range.GetRef(), kernType, value);
}
void IStory::SetKernForSelection(const ITextRange& range, ASInt32 kernType) {
    call(&T::SetKernForSelection, range.GetRef(), kernType);
}
void IStory::GetModelKernAtChar(ASInt32 index, ASInt32* kernType, ASInt32* value) const {
    call(&T::GetModelKernAtChar, index, kernType, value);
}
void IStory::SetKernAtChar(ASInt32 index, ASInt32 value) { call(&T::SetKernAtChar, index, value); }

using U = ATEStoriesSuite;

ASInt32 IStories::GetSize() const { return get<ASInt32>(&U::GetSize); }
bool IStories::HasFocus() const { return test(&U::HasFocus); }
IStory IStories::GetFocus() const { return object<IStory>(&U::GetFocus); }
void IStories::SetFocus(const IStory& story) { call(&U::SetFocus, story.GetRef()); }
void IStories::LoseFocus() { call(&U::LoseFocus); }
ITextRanges IStories::GetTextRanges() const { return object<ITextRanges>(&U::GetTextRanges); }
ITextRanges IStories::GetTextSelection() const { return object<ITextRanges>(&U::GetTextSelection); }
IParagraphsIterator IStories::GetParagraphsIterator() const {
    return object<IParagraphsIterator>(&U::GetParagraphsIterator);
}
IWordsIterator IStories::GetWordsIterator() const { return object<IWordsIterator>(&U::GetWordsIterator); }
ITextRunsIterator IStories::GetTextRunsIterator() const {
    return object<ITextRunsIterator>(&U::GetTextRunsIterator);
}
IStory IStories::Item(ASInt32 index) const { return object<IStory>(&U::Item, index); }
void IStories::SuspendAllReflow() { call(&U::SuspendAllReflow); }
void IStories::ResumeAllReflow() { call(&U::ResumeAllReflow); }

// ---- paragraphs ------------------------------------------------------------------------------

using P = ATEParagraphSuite;

ASInt32 IParagraph::GetLength() const { return get<ASInt32>(&P::GetLength); }
IStory IParagraph::GetStory() const { return object<IStory>(&P::GetStory); }
ITextRange IParagraph::GetTextRange() const { return object<ITextRange>(&P::GetTextRange); }
ITextRanges IParagraph::GetTextRanges() const { return object<ITextRanges>(&P::GetTextRanges); }
ITextRanges IParagraph::GetTextSelection() const { return object<ITextRanges>(&P::GetTextSelection); }
IWordsIterator IParagraph::GetWordsIterator() const { return object<IWordsIterator>(&P::GetWordsIterator); }
ASInt32 IParagraph::GetContents(ASUnicode* buffer, ASInt32 maxLength) const {
    return get<ASInt32>(&P::GetContents_AsUnicode, buffer, maxLength);
}

// ---- named styles --------------------------------------------------------------------------

#define ATE_STYLES_BODY(cls, kind, styleCls)                                                            \
    ASInt32 cls::GetSize() const { return get<ASInt32>(&ATE##kind##Suite::GetSize); }                   \
    void cls::ShowAllStyles() { call(&ATE##kind##Suite::ShowAllStyles); }                               \
    void cls::ShowOnlyUnreferencedStyles() { call(&ATE##kind##Suite::ShowOnlyUnreferencedStyles); }     \
    void cls::ShowOnlyStylesReferencedIn(const ITextRange& range) {                                     \
        call(&ATE##kind##Suite::ShowOnlyStylesReferencedIn, range.GetRef());                            \
    }                                                                                                   \
    void cls::MoveStyleTo(const styleCls& style, ASInt32 position) {                                    \
        call(&ATE##kind##Suite::MoveStyleTo, style.GetRef(), position);                                 \
    }                                                                                                   \
    cls cls::Initialize() {                                                                             \
        kind##Ref ref = nullptr;                                                                        \
        check(suite().Initialize(&ref));                                                                \
        return cls(ref);                                                                                \
    }
ATE_STYLES_BODY(ICharStyles, CharStyles, ICharStyle)
ATE_STYLES_BODY(IParaStyles, ParaStyles, IParaStyle)
#undef ATE_STYLES_BODY

// ---- tab stops -----------------------------------------------------------------------------

using A = ATETabStopSuite;

ITabStop ITabStop::Initialize() {
    TabStopRef ref = nullptr;
    check(suite().Initialize(&ref));
    return ITabStop(ref);
}
ASInt32 ITabStop::GetTabType() const { return get<ASInt32>(&A::GetTabType); }
void ITabStop::SetTabType(ASInt32 tabType) { call(&A::SetTabType, tabType); }
float ITabStop::GetPosition() const { return get<float>(&A::GetPosition); }
void ITabStop::SetPosition(float position) { call(&A::SetPosition, position); }
bool ITabStop::HasLeader() const { return test(&A::HasLeader); }
void ITabStop::GetLeader(ASUnicode* leader, ASInt32 maxLength) const { call(&A::GetLeader, leader, maxLength); }
void ITabStop::SetLeader(const ASUnicode* leader) { call(&A::SetLeader, leader); }
ASUnicode ITabStop::GetDecimalCharacter() const { return get<ASUnicode>(&A::GetDecimalCharacter); }
void ITabStop::SetDecimalCharacter(ASUnicode character) { call(&A::SetDecimalCharacter, character); }

using B = ATETabStopsSuite;

ITabStops ITabStops::Initialize() {
    TabStopsRef ref = nullptr;
    check(suite().Initialize(&ref));
    return ITabStops(ref);
}
ASInt32 ITabStops::GetSize() const { return get<ASInt32>(&B::GetSize); }
void ITabStops::ReplaceOrAdd(const ITabStop& tabStop) { call(&B::ReplaceOrAdd, tabStop.GetRef()); }
ITabStop ITabStops::Item(ASInt32 index) const { return object<ITabStop>(&B::Item, index); }
void ITabStops::Remove(ASInt32 index) { call(&B::Remove, index); }
void ITabStops::RemoveAll() { call(&B::RemoveAll); }

// ---- features and the values they hold ---------------------------------------------------

ASInt32 IArrayReal::GetSize() const { return get<ASInt32>(&ATEArrayRealSuite::GetSize); }
float IArrayReal::Item(ASInt32 index) const { return get<float>(&ATEArrayRealSuite::Item, index); }

namespace {
// The host's form of a feature value and back.
template <class V> struct FeatureForm { using Host = V; static V in(Host h) { return h; } static Host out(const V& v) { return v; } };
template <> struct FeatureForm<bool> {
    using Host = ATEBool8;
    static bool in(Host h) { return h != 0; }
    static Host out(bool v) { return v ? 1 : 0; }
};
template <class W>
    requires requires(const W& w) { w.GetRef(); }
struct FeatureForm<W> {
    using Host = typename W::RefType;
    static W in(Host h) { return W(h); }
    static Host out(const W& w) { return w.GetRef(); }
};
}  // namespace

ICharFeatures ICharFeatures::Initialize() {
    CharFeaturesRef ref = nullptr;
    check(suite().Initialize(&ref));
    return ICharFeatures(ref);
}
ICharFeatures ICharFeatures::Clone() const { return object<ICharFeatures>(&ATECharFeaturesSuite::Clone); }
IParaFeatures IParaFeatures::Clone() const { return object<IParaFeatures>(&ATEParaFeaturesSuite::Clone); }

#define ATE_FEATURE_DEFINE(Cls, Name, Kind)                                                  \
    ATE_FEATURE_VALUE_##Kind Cls::Get##Name(bool* assigned) const {                         \
        using Form = FeatureForm<ATE_FEATURE_VALUE_##Kind>;                                  \
        ATEBool8 isAssigned = 0;                                                             \
        typename Form::Host value{};                                                         \
        check(suite().Get##Name(GetRef(), &isAssigned, &value));                             \
        if (assigned) *assigned = isAssigned != 0;                                           \
        return Form::in(value);                                                              \
    }                                                                                        \
    void Cls::Set##Name(const ATE_FEATURE_VALUE_##Kind& value) {                            \
        check(suite().Set##Name(GetRef(), FeatureForm<ATE_FEATURE_VALUE_##Kind>::out(value))); \
    }
#define ATE_CHAR_DEFINE(name, Name, Kind, get, set, clear)                \
    ATE_FEATURE_DEFINE(ICharFeatures, Name, Kind)                         \
    void ICharFeatures::Clear##Name() { call(&ATECharFeaturesSuite::Clear##Name); }
#define ATE_PARA_DEFINE(name, Name, Kind, get, set) ATE_FEATURE_DEFINE(IParaFeatures, Name, Kind)
#define ATE_PARA_CLEAR_DEFINE(Name, clear, ...) \
    void IParaFeatures::Clear##Name() { call(&ATEParaFeaturesSuite::Clear##Name); }
ATE_CHAR_FEATURES(ATE_CHAR_DEFINE)
ATE_PARA_FEATURES(ATE_PARA_DEFINE)
ATE_PARA_CLEARERS(ATE_PARA_CLEAR_DEFINE)
#undef ATE_CHAR_DEFINE
#undef ATE_PARA_DEFINE
#undef ATE_PARA_CLEAR_DEFINE
#undef ATE_FEATURE_DEFINE

// ---- inspectors and their arrays -------------------------------------------------------------

#define ATE_ARRAY_VALUE_ITEM(Array, Host, Value)                                        \
    Value I##Array::Item(ASInt32 index) const {                                         \
        return static_cast<Value>(get<Host>(&ATE##Array##Suite::Item, index));          \
    }
#define ATE_ARRAY_OBJECT_ITEM(Array, Value) \
    Value I##Array::Item(ASInt32 index) const { return object<Value>(&ATE##Array##Suite::Item, index); }
ATE_ARRAY_VALUE_ITEM(ArrayBool, ATEBool8, bool)
ATE_ARRAY_VALUE_ITEM(ArrayInteger, ASInt32, ASInt32)
ATE_ARRAY_OBJECT_ITEM(ArrayFontRef, IFont)
ATE_ARRAY_OBJECT_ITEM(ArrayApplicationPaintRef, IApplicationPaint)
ATE_ARRAY_OBJECT_ITEM(ArrayArrayReal, IArrayReal)
ATE_ARRAY_VALUE_ITEM(ArrayFontCapsOption, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayFontBaselineOption, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayFontOpenTypePositionOption, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayStrikethroughPosition, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayUnderlinePosition, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayFigureStyle, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayLineCapType, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayLineJoinType, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayParagraphJustification, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayLeadingType, ASInt32, ASInt32)
ATE_ARRAY_VALUE_ITEM(ArrayComposerEngine, ASInt32, ASInt32)
#undef ATE_ARRAY_VALUE_ITEM
#undef ATE_ARRAY_OBJECT_ITEM

#define ATE_INSPECTOR_GAP(entry, count)
#define ATE_CHAR_INSPECTOR_GETTER(name, Name, Array, entry, attribute) \
    I##Array ICharInspector::Get##Name() const { return object<I##Array>(&ATECharInspectorSuite::Get##Name); }
#define ATE_PARA_INSPECTOR_GETTER(name, Name, Array, entry, attribute) \
    I##Array IParaInspector::Get##Name() const { return object<I##Array>(&ATEParaInspectorSuite::Get##Name); }
ATE_CHAR_INSPECTOR(ATE_CHAR_INSPECTOR_GETTER, ATE_INSPECTOR_GAP)
ATE_PARA_INSPECTOR(ATE_PARA_INSPECTOR_GETTER, ATE_INSPECTOR_GAP)
#undef ATE_CHAR_INSPECTOR_GETTER
#undef ATE_PARA_INSPECTOR_GETTER
#undef ATE_INSPECTOR_GAP

}  // namespace ATE
