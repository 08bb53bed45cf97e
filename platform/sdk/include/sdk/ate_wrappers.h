// The text engine's wrapper classes. Each holds one reference of one text-engine object:
// construction from a bare reference takes none (it takes over the reference a host call
// handed out), a copy takes one more (AddRef), the destructor gives one back (Release).
// Every other operation calls the entry of the kind's suite through the global suite
// pointer (sdk/ate_suites.h) and throws ATE::Exception when the host answers a non-zero
// code, or kSuiteNotHeld when the suite pointer is null.
#pragma once
#include <utility>

#include <sdk/ate_feature_list.h>
#include <sdk/ate_inspector_list.h>
#include <sdk/ate_suites.h>

namespace ATE {

namespace detail {

// Throws ATE::Exception for a non-zero code.
void check(ATEErr code);

// Base of every wrapper. Ref is the opaque reference, and Pointer is the address of the global
// suite pointer. That pointer is read on each use, so a wrapper built before the suite is held
// starts working once it is. Every helper passes the held reference as the entry's first argument,
// and they are protected so only the generated classes call them.
template <class Ref, class Suite, Suite** Pointer>
class Wrapper {
public:
    using RefType = Ref;

    // Holds a null reference, so destroying it makes no host call.
    Wrapper() noexcept = default;
    // Takes over ref without an AddRef, so the destructor's Release balances the count that the
    // host call handed out. Wrapping a reference whose count the caller still keeps would give one
    // back too many.
    explicit Wrapper(Ref ref) noexcept : ref_(ref) {}
    // A non-null reference gains a count here, so each copy's destructor can Release on its own.
    // When the suite pointer is null, no AddRef is made and the copy shares the reference
    // uncounted.
    Wrapper(const Wrapper& other) noexcept : ref_(other.ref_) {
        if (ref_ && *Pointer) (*Pointer)->AddRef(ref_);
    }
    // Moving hands the count over: the source is left null, so only this wrapper will Release it
    // and the host sees no call.
    Wrapper(Wrapper&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}
    // The right side arrives by value, so a copy (AddRef) or a move happens first. The swap then
    // leaves the old reference in other, whose destructor releases it. Self-assignment therefore
    // nets zero: the copy adds one before the old hold is given back.
    Wrapper& operator=(Wrapper other) noexcept {
        std::swap(ref_, other.ref_);
        return *this;
    }
    // Gives back the held count. A null reference, or no suite held, makes no call.
    ~Wrapper() {
        if (ref_ && *Pointer) (*Pointer)->Release(ref_);
    }

    // Borrowed, with no AddRef, so the value stays valid only while some holder keeps its count.
    // The set iterators' constructors use it to pass a set to the host.
    Ref GetRef() const noexcept { return ref_; }
    // The host's answer (entry 2); without the suite, whether the reference is null.
    bool IsNull() const {
        // With no suite to ask, the raw pointer decides, so this path never throws.
        if (!*Pointer) return ref_ == nullptr;
        // Starts at 1, so an entry that answers zero without writing the flag reports null.
        ATEBool8 result = 1;
        check((*Pointer)->IsNull(ref_, &result));
        return result != 0;
    }
    // Compares the raw references without asking the host, so unlike IsNull it needs no suite and
    // never throws.
    bool operator==(const Wrapper& other) const noexcept { return ref_ == other.ref_; }

protected:
    // Throws kSuiteNotHeld rather than calling through a null pointer, so every helper below fails
    // the same way when the kind's suite is missing.
    static Suite& suite() {
        if (!*Pointer) throw Exception(kSuiteNotHeld);
        return **Pointer;
    }
    // For entries with no output: the reference goes first, then the given arguments in order. A
    // non-zero answer throws through check.
    template <class F, class... A>
    void call(F Suite::*entry, A... args) const {
        check((suite().*entry)(ref_, args...));
    }
    // For entries whose last parameter is an output pointer. The value starts zeroed and the host
    // writes it; on a non-zero answer check throws before anything is returned. For example,
    // get<ASInt32>(&Suite::GetSize) calls GetSize(ref_, &value) and answers value.
    template <class T, class F, class... A>
    T get(F Suite::*entry, A... args) const {
        T value{};
        check((suite().*entry)(ref_, args..., &value));
        return value;
    }
    // Reads an ATEBool8 output through get, so any non-zero byte becomes true and errors throw the
    // same way.
    template <class F, class... A>
    bool test(F Suite::*entry, A... args) const {
        return get<ATEBool8>(entry, args...) != 0;
    }
    // For entries that hand out a new reference. W(ref) takes it over without an AddRef, so the
    // returned wrapper owns exactly that count.
    template <class W, class F, class... A>
    W object(F Suite::*entry, A... args) const {
        // Typed from W, so the host writes the reference kind the entry declares. If the host
        // leaves it untouched, the result holds null.
        typename W::RefType ref = nullptr;
        check((suite().*entry)(ref_, args..., &ref));
        return W(ref);
    }

private:
    // The one reference this wrapper holds a count of, or null.
    Ref ref_ = nullptr;
};

}  // namespace detail

// Opens a wrapper class for one kind. The reference type kind##Ref, the suite type
// ATE##kind##Suite and the global pointer sATE##kind are all pasted from the kind name, and the
// base's constructors are inherited. The class body stays open for members until ATE_END_WRAPPER
// closes it.
#define ATE_WRAPPER(cls, kind)                                              \
    class cls : public detail::Wrapper<kind##Ref, ATE##kind##Suite, &sATE##kind> { \
    public:                                                                 \
        using Wrapper::Wrapper;
// Closes the class that ATE_WRAPPER opened, so each ATE_WRAPPER must be followed by exactly one of
// these.
#define ATE_END_WRAPPER };

// Declared ahead because members below return these types by value before their classes appear. An
// incomplete return type is allowed in a declaration.
class IStory;
class IStories;
class ITextRange;
class ITextRanges;
class IParagraph;
class ITextFrame;
class ICharStyles;
class IParaStyles;

// Declared ahead for the range getters and setters. Their classes come last, after the feature
// value kinds are mapped.
class ICharFeatures;
class IParaFeatures;

// Kinds the system only holds and hands back here.
ATE_WRAPPER(IFont, Font) ATE_END_WRAPPER
ATE_WRAPPER(IApplicationPaint, ApplicationPaint) ATE_END_WRAPPER
class ICharInspector;
// The inspectors are only declared here. They are defined after the array wrappers their getters
// return.
class IParaInspector;
ATE_WRAPPER(ICharStyle, CharStyle) ATE_END_WRAPPER
ATE_WRAPPER(IParaStyle, ParaStyle) ATE_END_WRAPPER

ATE_WRAPPER(IWordsIterator, WordsIterator)
    // A new iterator over the words of a set's ranges; direction 1 forward, -1 backward.
    IWordsIterator(const ITextRanges& ranges, ASInt32 direction);
    // Walk protocol: while IsNotDone is true, read Item, then call Next to advance. Calling Item
    // again without Next reads the same step.
    bool IsNotDone() const;
    void Next();
    ITextRange Item() const;
ATE_END_WRAPPER

ATE_WRAPPER(IParagraphsIterator, ParagraphsIterator)
    bool IsNotDone() const;
    // The same walk as the words iterator, yielding paragraphs.
    void Next();
    IParagraph Item() const;
ATE_END_WRAPPER

ATE_WRAPPER(ITextRunsIterator, TextRunsIterator)
    bool IsNotDone() const;
    void Next();
    ITextRange Item() const;
ATE_END_WRAPPER

ATE_WRAPPER(ITextFramesIterator, TextFramesIterator)
    bool IsNotDone() const;
    // The same walk, yielding the frames a range or story spans, each as a TextFrame wrapper.
    void Next();
    ITextFrame Item() const;
ATE_END_WRAPPER

ATE_WRAPPER(ITextFrame, TextFrame)
    ITextRange GetTextRange(bool includeOverflow = true) const;
ATE_END_WRAPPER

ATE_WRAPPER(ITextRange, TextRange)
    ASInt32 GetStart() const;
    void SetStart(ASInt32 start);
    ASInt32 GetEnd() const;
    void SetEnd(ASInt32 end);
    ASInt32 GetSize() const;
    IStory GetStory() const;
    ITextRanges GetTextSelection() const;
    ITextFramesIterator GetTextFramesIterator() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ICharInspector GetCharInspector() const;
    IParaInspector GetParaInspector() const;
    ICharStyles GetNamedCharStyles() const;
    IParaStyles GetNamedParaStyles() const;
    bool SetNamedCharStyle(const ASUnicode* name);
    bool SetNamedParaStyle(const ASUnicode* name);
    void ClearNamedCharStyle();
    void ClearNamedParaStyle();
    ICharFeatures GetUniqueCharFeatures() const;
    IParaFeatures GetUniqueParaFeatures() const;
    bool HasLocalCharFeatures() const;
    bool HasLocalParaFeatures() const;
    ICharFeatures GetUniqueLocalCharFeatures() const;
    IParaFeatures GetUniqueLocalParaFeatures() const;
    void SetLocalCharFeatures(const ICharFeatures& features);
    void ReplaceOrAddLocalCharFeatures(const ICharFeatures& features);
    void ClearLocalCharFeatures();
    void SetLocalParaFeatures(const IParaFeatures& features);
    void ReplaceOrAddLocalParaFeatures(const IParaFeatures& features);
    void ClearLocalParaFeatures();
    void SetStory(const IStory& story);
    void SetRange(ASInt32 start, ASInt32 end);
    void Collapse(ASInt32 direction);
    ASInt32 Move(ASInt32 units);
    ITextRange Clone() const;
    // length -1: the text ends at its zero unit.
    void InsertBefore(const ASUnicode* text, ASInt32 length = -1);
    // The same length rule as InsertBefore: -1 reads the text up to its zero unit.
    void InsertAfter(const ASUnicode* text, ASInt32 length = -1);
    // The overloads taking a range take it by const reference, so the caller's wrapper is left as
    // it was.
    void InsertBefore(const ITextRange& text);
    void InsertAfter(const ITextRange& text);
    // At most maxLength units into the buffer; answers the number written.
    ASInt32 GetContents(ASUnicode* buffer, ASInt32 maxLength) const;
    void Select(bool addToSelection = false);
    void ChangeCase(ASInt32 caseType);
    void FitHeadlines();
    void Remove();
ATE_END_WRAPPER

ATE_WRAPPER(ITextRanges, TextRanges)
    // A new empty set.
    static ITextRanges Initialize();
    ASInt32 GetSize() const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ICharInspector GetCharInspector() const;
    IParaInspector GetParaInspector() const;
    void ClearNamedCharStyle();
    void ClearNamedParaStyle();
    ICharFeatures GetUniqueCharFeatures() const;
    IParaFeatures GetUniqueParaFeatures() const;
    bool HasLocalCharFeatures() const;
    bool HasLocalParaFeatures() const;
    ICharFeatures GetUniqueLocalCharFeatures() const;
    IParaFeatures GetUniqueLocalParaFeatures() const;
    void SetLocalCharFeatures(const ICharFeatures& features);
    void ReplaceOrAddLocalCharFeatures(const ICharFeatures& features);
    void ClearLocalCharFeatures();
    void SetLocalParaFeatures(const IParaFeatures& features);
    void ReplaceOrAddLocalParaFeatures(const IParaFeatures& features);
    void ClearLocalParaFeatures();
    void Select(bool addToSelection = false);
    void DeSelect();
    ASInt32 GetContents(ASUnicode* buffer, ASInt32 maxLength) const;
    void ChangeCase(ASInt32 caseType);
    // The set's members are read back by index through Item and dropped by index through Remove.
    // RemoveAll empties the set without destroying the set itself.
    void Add(const ITextRange& range);
    ITextRange Item(ASInt32 index) const;
    void Remove(ASInt32 index);
    void RemoveAll();
ATE_END_WRAPPER

ATE_WRAPPER(IStory, Story)
    ASInt32 GetIndex() const;
    ASInt32 GetSize() const;
    IStories GetStories() const;
    ITextRange GetTextRange() const;
    ITextRange GetTextRange(ASInt32 start, ASInt32 end) const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ITextFramesIterator GetTextFramesIterator() const;
    ITextFrame GetFrame(ASInt32 index) const;
    void SuspendReflow();
    void ResumeReflow();
    IStory Duplicate() const;
    // The kern type and value of a range, written to the two outputs.
    void GetKern(const ITextRange& range, ASInt32* kernType, ASInt32* value) const;
    void SetKernForSelection(const ITextRange& range, ASInt32 kernType);
    // The same two outputs as GetKern, read at a single character index instead of a range.
    void GetModelKernAtChar(ASInt32 index, ASInt32* kernType, ASInt32* value) const;
    void SetKernAtChar(ASInt32 index, ASInt32 value);
ATE_END_WRAPPER

ATE_WRAPPER(IStories, Stories)
    ASInt32 GetSize() const;
    bool HasFocus() const;
    IStory GetFocus() const;
    void SetFocus(const IStory& story);
    void LoseFocus();
    ITextRanges GetTextRanges() const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    IStory Item(ASInt32 index) const;
    void SuspendAllReflow();
    void ResumeAllReflow();
ATE_END_WRAPPER

ATE_WRAPPER(IParagraph, Paragraph)
    ASInt32 GetLength() const;
    IStory GetStory() const;
    ITextRange GetTextRange() const;
    ITextRanges GetTextRanges() const;
    ITextRanges GetTextSelection() const;
    IWordsIterator GetWordsIterator() const;
    ASInt32 GetContents(ASUnicode* buffer, ASInt32 maxLength) const;
ATE_END_WRAPPER

#define ATE_STYLES_WRAPPER(cls, kind, styleCls)           \
    ATE_WRAPPER(cls, kind)                                \
        /* A new, empty set. */                           \
        static cls Initialize();                          \
        ASInt32 GetSize() const;                          \
        void ShowAllStyles();                             \
        void ShowOnlyUnreferencedStyles();                \
        void ShowOnlyStylesReferencedIn(const ITextRange& range); \
        void MoveStyleTo(const styleCls& style, ASInt32 position); \
    ATE_END_WRAPPER
ATE_STYLES_WRAPPER(ICharStyles, CharStyles, ICharStyle)
ATE_STYLES_WRAPPER(IParaStyles, ParaStyles, IParaStyle)
#undef ATE_STYLES_WRAPPER

// A forward (1) or backward (-1) walk over a snapshot of a set of named styles or tab stops.
#define ATE_SET_ITERATOR_WRAPPER(cls, kind, setCls, itemCls)                                 \
    ATE_WRAPPER(cls, kind)                                                                  \
        cls(const setCls& set, ASInt32 direction) {                                         \
            kind##Ref ref = nullptr;                                                        \
            detail::check(suite().Initialize(set.GetRef(), direction, &ref));               \
            *this = cls(ref);                                                               \
        }                                                                                   \
        bool IsNotDone() const { return test(&ATE##kind##Suite::IsNotDone); }               \
        void Next() { call(&ATE##kind##Suite::Next); }                                      \
        itemCls Item() const { return object<itemCls>(&ATE##kind##Suite::Item); }          \
    ATE_END_WRAPPER
ATE_SET_ITERATOR_WRAPPER(ICharStylesIterator, CharStylesIterator, ICharStyles, ICharStyle)
ATE_SET_ITERATOR_WRAPPER(IParaStylesIterator, ParaStylesIterator, IParaStyles, IParaStyle)

ATE_WRAPPER(ITabStop, TabStop)
    // A new tab stop.
    static ITabStop Initialize();
    ASInt32 GetTabType() const;
    void SetTabType(ASInt32 tabType);
    float GetPosition() const;
    void SetPosition(float position);
    bool HasLeader() const;
    void GetLeader(ASUnicode* leader, ASInt32 maxLength) const;
    void SetLeader(const ASUnicode* leader);
    ASUnicode GetDecimalCharacter() const;
    void SetDecimalCharacter(ASUnicode character);
ATE_END_WRAPPER

ATE_WRAPPER(ITabStops, TabStops)
    // A new empty set.
    static ITabStops Initialize();
    ASInt32 GetSize() const;
    // Takes the tab stop by const reference, so the caller keeps its wrapper.
    void ReplaceOrAdd(const ITabStop& tabStop);
    ITabStop Item(ASInt32 index) const;
    void Remove(ASInt32 index);
    void RemoveAll();
ATE_END_WRAPPER

ATE_WRAPPER(IArrayReal, ArrayReal)
    ASInt32 GetSize() const;
    float Item(ASInt32 index) const;
ATE_END_WRAPPER

ATE_SET_ITERATOR_WRAPPER(ITabStopsIterator, TabStopsIterator, ITabStops, ITabStop)
#undef ATE_SET_ITERATOR_WRAPPER

// The arrays inspectors hand out: Item answers a value, or a wrapper holding the new
// reference of an object item.
#define ATE_ARRAY_WRAPPER(Array, HostItem, Value)                                                  \
    ATE_WRAPPER(I##Array, Array)                                                               \
        ASInt32 GetSize() const { return get<ASInt32>(&ATE##Array##Suite::GetSize); }          \
        Value Item(ASInt32 index) const;                                                       \
    ATE_END_WRAPPER
ATE_ARRAY_WRAPPER(ArrayBool, ATEBool8, bool)
ATE_ARRAY_WRAPPER(ArrayInteger, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayFontRef, FontRef, IFont)
ATE_ARRAY_WRAPPER(ArrayApplicationPaintRef, ApplicationPaintRef, IApplicationPaint)
ATE_ARRAY_WRAPPER(ArrayArrayReal, ArrayRealRef, IArrayReal)
ATE_ARRAY_WRAPPER(ArrayFontCapsOption, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayFontBaselineOption, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayFontOpenTypePositionOption, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayStrikethroughPosition, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayUnderlinePosition, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayFigureStyle, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayLineCapType, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayLineJoinType, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayParagraphJustification, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayLeadingType, ASInt32, ASInt32)
ATE_ARRAY_WRAPPER(ArrayComposerEngine, ASInt32, ASInt32)
#undef ATE_ARRAY_WRAPPER

// The inspectors: one getter per feature, each handing out a new array.
#define ATE_INSPECTOR_GETTER(name, Name, Array, entry, attribute) I##Array Get##Name() const;
#define ATE_INSPECTOR_GAP(entry, count)
ATE_WRAPPER(ICharInspector, CharInspector)
    ATE_CHAR_INSPECTOR(ATE_INSPECTOR_GETTER, ATE_INSPECTOR_GAP)
ATE_END_WRAPPER
ATE_WRAPPER(IParaInspector, ParaInspector)
    ATE_PARA_INSPECTOR(ATE_INSPECTOR_GETTER, ATE_INSPECTOR_GAP)
ATE_END_WRAPPER
#undef ATE_INSPECTOR_GETTER
#undef ATE_INSPECTOR_GAP

// The value a feature's getter answers and its setter takes, by kind (sdk/ate_feature_list.h).
// A getter writes the assigned flag; an object it answers holds the reference the host
// handed out (null when the host has none). A setter keeps the caller's reference.
#define ATE_FEATURE_VALUE_Real float
#define ATE_FEATURE_VALUE_Int ASInt32
#define ATE_FEATURE_VALUE_Bool bool
#define ATE_FEATURE_VALUE_Enum ASInt32
#define ATE_FEATURE_VALUE_Font IFont
#define ATE_FEATURE_VALUE_Paint IApplicationPaint
#define ATE_FEATURE_VALUE_Reals IArrayReal
#define ATE_FEATURE_VALUE_TabStops ITabStops
#define ATE_FEATURE_VALUE_CharFeatures ICharFeatures
#define ATE_FEATURE_ACCESSORS(name, Name, Kind, get, set, ...)          \
    ATE_FEATURE_VALUE_##Kind Get##Name(bool* assigned) const;          \
    void Set##Name(const ATE_FEATURE_VALUE_##Kind& value);
#define ATE_FEATURE_CLEARER(Name) void Clear##Name();
#define ATE_CHAR_CLEARER(name, Name, Kind, get, set, clear) ATE_FEATURE_CLEARER(Name)
#define ATE_PARA_CLEARER(Name, clear, ...) ATE_FEATURE_CLEARER(Name)

ATE_WRAPPER(ICharFeatures, CharFeatures)
    // A new set with nothing assigned (entry 3).
    static ICharFeatures Initialize();
    // A new set holding every assignment of this one (entry 4).
    ICharFeatures Clone() const;
    // Expands to a getter and a setter for each char feature. ATE_FEATURE_VALUE_##Kind picks the
    // C++ type, so a Real feature gives float Get<Name>(bool* assigned) const and void
    // Set<Name>(const float&). The clearers that follow add one Clear<Name> per entry of the same
    // list.
    ATE_CHAR_FEATURES(ATE_FEATURE_ACCESSORS)
    ATE_CHAR_FEATURES(ATE_CHAR_CLEARER)
ATE_END_WRAPPER

ATE_WRAPPER(IParaFeatures, ParaFeatures)
    IParaFeatures Clone() const;
    // The same getter and setter pairs for paragraph features. The clearers come from a separate
    // list, ATE_PARA_CLEARERS, whose entries begin with the name. No Initialize is declared here,
    // so a new set comes from Clone or from the range getters that answer IParaFeatures.
    ATE_PARA_FEATURES(ATE_FEATURE_ACCESSORS)
    ATE_PARA_CLEARERS(ATE_PARA_CLEARER)
ATE_END_WRAPPER

#undef ATE_CHAR_CLEARER
#undef ATE_PARA_CLEARER
#undef ATE_FEATURE_CLEARER
#undef ATE_FEATURE_ACCESSORS
#undef ATE_WRAPPER
#undef ATE_END_WRAPPER

}  // namespace ATE
