// "ATE CharStyles Suite", "ATE ParaStyles Suite" (the named styles of a document), the
// iterators over them and over tab stops, "ATE TabStops Suite" and "ATE TabStop Suite".
#include "ate_suite_support.h"
#include "named_styles.h"

#include <aihost/documents.h>

#include <algorithm>
#include <type_traits>

namespace aihost {
namespace {

using namespace ate;
using ATE::ATEErr;

// Filters: 0 every style, 1 styles no text of the document shows, 2 styles the text of a
// range shows.
template <AteKind K, class Ref>
ATEErr StylesInitialize(HostCall& call, Ref* out) {
    // The set starts with only the paragraph-or-character flag taken from K. Its filter and its
    // other fields keep AteObject's defaults until a Show call changes them.
    AteObject set;
    set.paragraphStyles = K == AteKind::ParaStyles;
    return handOut(call, K, std::move(set), out);
}
template <AteKind K, class Ref>
ATEErr StylesSize(HostCall& call, Ref styles, ASInt32* size) {
    // The size is the number of names shownStyles yields for the set's current filter, and it is
    // recomputed on each call.
    const AteObject* s = engine(call).find(K, styles);
    if (!s || !size) return ATE::kBadParameter;
    call.outNum(*size = static_cast<ASInt32>(shownStyles(engine(call), *s).size()));
    return ATE::kNoError;
}
template <AteKind K, class Ref, std::int32_t Filter>
ATEErr ShowStyles(HostCall& call, Ref styles) {
    // Only the filter number changes; any span stored by an earlier ShowOnlyStylesReferencedIn is
    // left in the object.
    AteObject* s = engine(call).find(K, styles);
    if (!s) return ATE::kBadParameter;
    s->styleFilter = Filter;
    return ATE::kNoError;
}
template <AteKind K, class Ref>
ATEErr ShowReferencedIn(HostCall& call, Ref styles, ATE::TextRangeRef range) {
    // Filter 2 works from a span, so the range's span is copied into the set. Later changes to the
    // range object do not reach the set.
    AteObject* s = engine(call).find(K, styles);
    const AteObject* r = engine(call).find(AteKind::TextRange, range);
    if (!s || !r) return ATE::kBadParameter;
    s->styleFilter = 2;
    s->span = r->span;
    return ATE::kNoError;
}
// Moves the style so that the set shows it at `position`; the document's list changes, and
// with it every set of that document.
template <AteKind K, AteKind StyleKind, class Ref, class StyleRef>
ATEErr MoveStyleTo(HostCall& call, Ref styles, StyleRef style, ASInt32 position) {
    // The style must be alive, belong to the set's document and be among the names the set shows.
    // Position counts within that shown list, not within the document's full list, and the target
    // is the name now at that position.
    const AteObject* s = engine(call).find(K, styles);
    const AteObject* moved = engine(call).find(StyleKind, style);
    if (!s || !moved) return ATE::kBadParameter;
    auto* list = documentStyles(engine(call), s->document, s->paragraphStyles);
    const std::vector<std::string> shown = shownStyles(engine(call), *s);
    // named searches the document's full list by name. It is only called after list has been
    // checked for null below.
    const auto named = [&](const std::string& name) {
        return std::find_if(list->begin(), list->end(), [&](const TextStyleSpec& t) { return t.name == name; });
    };
    if (!list || moved->document != s->document || std::find(shown.begin(), shown.end(), moved->styleName) == shown.end())
        return ATE::kBadParameter;
    if (position < 0 || static_cast<std::size_t>(position) >= shown.size()) return ATE::kOutOfRange;
    const std::string& target = shown[static_cast<std::size_t>(position)];
    if (target == moved->styleName) return ATE::kNoError;
    // Direction is judged before the erase, because erasing invalidates these iterators. Moving
    // forward inserts after the target and moving backward inserts before it. With [A, B, C, D]
    // all shown, A to position 2 gives [B, C, A, D], and D to position 1 gives [A, D, B, C].
    const bool forward = named(moved->styleName) < named(target);
    const auto from = named(moved->styleName);
    TextStyleSpec taken = std::move(*from);
    list->erase(from);
    // The target is found again because the erase shifted every element behind the removed style.
    const auto at = named(target);
    list->insert(forward ? at + 1 : at, std::move(taken));
    // Marks the document modified when the documents list still holds it. The reordering itself is
    // done either way.
    if (HostDocument* d = Documents::of(call.app()).find(s->document)) d->modified = true;
    return ATE::kNoError;
}

// ---- iterators over named styles and tab stops ----------------------------------------------------

template <AteKind K, AteKind SetKind, class Ref, class SetRef>
ATEErr IteratorInitialize(HostCall& call, SetRef set, ASInt32 direction, Ref* out) {
    // Only directions 1 and -1 are accepted. The iterator copies the shown style names, or the tab
    // stops, as they are now, so later changes to the set or the document do not reach it.
    const AteObject* s = engine(call).find(SetKind, set);
    if (!s || (direction != 1 && direction != -1)) return ATE::kBadParameter;
    AteObject walk;
    walk.document = s->document;
    walk.paragraphStyles = s->paragraphStyles;
    if constexpr (SetKind == AteKind::TabStops)
        walk.tabStops = s->tabStops;
    else
        walk.styleNames = shownStyles(engine(call), *s);
    // A backward walk is the same list reversed. Both lists are reversed because only one of them
    // has entries.
    if (direction < 0) {
        std::reverse(walk.styleNames.begin(), walk.styleNames.end());
        std::reverse(walk.tabStops.begin(), walk.tabStops.end());
    }
    return handOut(call, K, std::move(walk), out);
}
// Tab-stop iterators count their stops, and the style iterators count their names.
std::size_t itemCount(const AteObject& walk, AteKind kind) {
    return kind == AteKind::TabStopsIterator ? walk.tabStops.size() : walk.styleNames.size();
}
template <AteKind K, class Ref>
ATEErr IteratorIsNotDone(HostCall& call, Ref iterator, ATE::ATEBool8* result) {
    const AteObject* walk = engine(call).find(K, iterator);
    if (!walk || !result) return ATE::kBadParameter;
    call.outNum(*result = walk->position < itemCount(*walk, K));
    return ATE::kNoError;
}
template <AteKind K, class Ref>
ATEErr IteratorNext(HostCall& call, Ref iterator) {
    // Next stops at the count, so calling it past the end is accepted and leaves the iterator
    // done.
    AteObject* walk = engine(call).find(K, iterator);
    if (!walk) return ATE::kBadParameter;
    if (walk->position < itemCount(*walk, K)) ++walk->position;
    return ATE::kNoError;
}
template <AteKind K, AteKind ItemKind, class Ref, class ItemRef>
ATEErr IteratorItem(HostCall& call, Ref iterator, ItemRef* out) {
    // Past the end gives ATE::kOutOfRange. The item copies the document and the paragraph flag
    // along with the style name. A tab stop gets its own heap copy, so changing it leaves the
    // iterator's list untouched.
    const AteObject* walk = engine(call).find(K, iterator);
    if (!walk) return ATE::kBadParameter;
    if (walk->position >= itemCount(*walk, K)) return ATE::kOutOfRange;
    AteObject item;
    item.document = walk->document;
    item.paragraphStyles = walk->paragraphStyles;
    if constexpr (ItemKind == AteKind::TabStop)
        item.tabStop = std::make_unique<TabStopValue>(walk->tabStops[walk->position]);
    else
        item.styleName = walk->styleNames[walk->position];
    return handOut(call, ItemKind, std::move(item), out);
}

// ---- tab stops -----------------------------------------------------------------------------------

ATEErr StopInitialize(HostCall& call, ATE::TabStopRef* out) { return handOut(call, AteKind::TabStop, {}, out); }
// An object made by Initialize holds no value yet. Its first access gives it a default
// TabStopValue, so getters on a fresh stop read defaults rather than failing.
TabStopValue* stopOf(HostCall& call, ATE::TabStopRef stop) {
    AteObject* s = engine(call).find(AteKind::TabStop, stop);
    if (!s) return nullptr;
    if (!s->tabStop) s->tabStop = std::make_unique<TabStopValue>();
    return s->tabStop.get();
}
// A field a tab stop keeps as it is given, read (traced) or written.
template <auto Field, class Out>
ATEErr GetField(HostCall& call, ATE::TabStopRef stop, Out* out) {
    // Reads the member through the pointer-to-member Field. It traces the value as a real for
    // floating types and as a number otherwise.
    const TabStopValue* s = stopOf(call, stop);
    if (!s || !out) return ATE::kBadParameter;
    *out = s->*Field;
    if constexpr (std::is_floating_point_v<Out>)
        call.outReal(*out);
    else
        call.outNum(*out);
    return ATE::kNoError;
}
template <auto Field, class In>
ATEErr SetField(HostCall& call, ATE::TabStopRef stop, In value) {
    // The value is converted to the field's own type with no range check. Only the tab type has
    // its own setter that limits it.
    TabStopValue* s = stopOf(call, stop);
    if (!s) return ATE::kBadParameter;
    s->*Field = static_cast<std::remove_reference_t<decltype(s->*Field)>>(value);
    return ATE::kNoError;
}
ATEErr SetTabType(HostCall& call, ATE::TabStopRef stop, ASInt32 type) {
    // Only types 0 through 3 are taken. Anything else is ATE::kBadParameter and leaves the type
    // unchanged.
    TabStopValue* s = stopOf(call, stop);
    if (!s || type < 0 || type > 3) return ATE::kBadParameter;
    s->type = type;
    return ATE::kNoError;
}
ATEErr HasLeader(HostCall& call, ATE::TabStopRef stop, ATE::ATEBool8* result) {
    // A leader counts as present when it holds at least one unit, so SetLeader with an empty
    // string makes this false.
    const TabStopValue* s = stopOf(call, stop);
    if (!s || !result) return ATE::kBadParameter;
    call.outNum(*result = !s->leader.empty());
    return ATE::kNoError;
}
// At most 511 units are kept; the reader's buffer gets a zero unit when room is left.
constexpr std::size_t kMaxLeader = 511;
// Copies up to maxLength units and adds a zero unit only if room is left. A 5-unit leader into a
// buffer of 8 writes 5 units and a zero. Into a buffer of 5 it writes 5 units and no zero. A
// maxLength of 0 writes nothing. No count is returned.
ATEErr GetLeader(HostCall& call, ATE::TabStopRef stop, ASUnicode* leader, ASInt32 maxLength) {
    const TabStopValue* s = stopOf(call, stop);
    if (!s || !leader || maxLength < 0) return ATE::kBadParameter;
    const std::size_t n = std::min(s->leader.size(), static_cast<std::size_t>(maxLength));
    std::copy_n(s->leader.begin(), n, leader);
    if (n < static_cast<std::size_t>(maxLength)) leader[n] = 0;
    return ATE::kNoError;
}
// The old leader is dropped first. Units are then copied until a zero unit, or until kMaxLeader of
// them are kept, so a longer string is cut to 511 units.
ATEErr SetLeader(HostCall& call, ATE::TabStopRef stop, const ASUnicode* leader) {
    TabStopValue* s = stopOf(call, stop);
    if (!s || !leader) return ATE::kBadParameter;
    s->leader.clear();
    for (std::size_t i = 0; leader[i] != 0 && i < kMaxLeader; ++i) s->leader.push_back(static_cast<char16_t>(leader[i]));
    return ATE::kNoError;
}

// Points at the list held inside the object, so edits through the pointer change the live stop
// list.
std::vector<TabStopValue>* stopsOf(HostCall& call, ATE::TabStopsRef stops) {
    AteObject* s = engine(call).find(AteKind::TabStops, stops);
    return s ? &s->tabStops : nullptr;
}
ATEErr StopsInitialize(HostCall& call, ATE::TabStopsRef* out) { return handOut(call, AteKind::TabStops, {}, out); }
// Keeps the list sorted by position: lower_bound finds the first stop not before the new one. An
// equal position is replaced; otherwise the copy is inserted there. With stops at 36 and 72,
// adding 54 gives 36, 54, 72, and adding 72 again replaces the old stop. Positions match only when
// exactly equal as floats. This relies on the list already being sorted; removal keeps that order.
ATEErr ReplaceOrAdd(HostCall& call, ATE::TabStopsRef stops, ATE::TabStopRef stop) {
    auto* s = stopsOf(call, stops);
    const TabStopValue* value = stopOf(call, stop);
    if (!s || !value) return ATE::kBadParameter;
    const auto at = std::lower_bound(s->begin(), s->end(), value->position,
                                     [](const TabStopValue& v, float p) { return v.position < p; });
    if (at != s->end() && at->position == value->position)
        *at = *value;
    else
        s->insert(at, *value);
    return ATE::kNoError;
}
}  // namespace

namespace suites {

// Builds the CharStyles and ParaStyles suites alike. styleKind picks which style reference
// MoveStyleTo accepts, and the kind decides the paragraph flag that Initialize sets.
#define ATE_STYLES_SUITE(kind, styleKind)                                                                      \
    const SuiteDef& ate##kind##Suite() {                                                                       \
        using T = ATE##kind##Suite;                                                                            \
        using R = ATE::kind##Ref;                                                                              \
        static T table{};                                                                                      \
        static const SuiteDef def = [] {                                                                       \
            SuiteBuilder<T> b(table, kATE##kind##Suite, kATE##kind##SuiteVersion);                             \
            ate::common<AteKind::kind>(b)                                                                      \
                .fn<&T::Initialize, &StylesInitialize<AteKind::kind, R>>("Initialize")                         \
                .fn<&T::GetSize, &StylesSize<AteKind::kind, R>>("GetSize")                                     \
                .fn<&T::ShowAllStyles, &ShowStyles<AteKind::kind, R, 0>>("ShowAllStyles")                      \
                .fn<&T::ShowOnlyUnreferencedStyles, &ShowStyles<AteKind::kind, R, 1>>(                         \
                    "ShowOnlyUnreferencedStyles")                                                              \
                .fn<&T::ShowOnlyStylesReferencedIn, &ShowReferencedIn<AteKind::kind, R>>(                      \
                    "ShowOnlyStylesReferencedIn")                                                              \
                .fn<&T::MoveStyleTo, &MoveStyleTo<AteKind::kind, AteKind::styleKind, R, ATE::styleKind##Ref>>( \
                    "MoveStyleTo");                                                                            \
            return b.build();                                                                                  \
        }();                                                                                                   \
        return def;                                                                                            \
    }
ATE_STYLES_SUITE(CharStyles, CharStyle)
ATE_STYLES_SUITE(ParaStyles, ParaStyle)
#undef ATE_STYLES_SUITE

#define ATE_ITERATOR_SUITE(kind, setKind, itemKind)                                                            \
    const SuiteDef& ate##kind##Suite() {                                                                       \
        using T = ATE##kind##Suite;                                                                            \
        using R = ATE::kind##Ref;                                                                              \
        static T table{};                                                                                      \
        static const SuiteDef def = [] {                                                                       \
            SuiteBuilder<T> b(table, kATE##kind##Suite, kATE##kind##SuiteVersion);                             \
            ate::common<AteKind::kind>(b)                                                                      \
                .fn<&T::Initialize, &IteratorInitialize<AteKind::kind, AteKind::setKind, R, ATE::setKind##Ref>>( \
                    "Initialize")                                                                              \
                .fn<&T::IsNotDone, &IteratorIsNotDone<AteKind::kind, R>>("IsNotDone")                          \
                .fn<&T::Next, &IteratorNext<AteKind::kind, R>>("Next")                                         \
                .fn<&T::Item, &IteratorItem<AteKind::kind, AteKind::itemKind, R, ATE::itemKind##Ref>>("Item"); \
            return b.build();                                                                                  \
        }();                                                                                                   \
        return def;                                                                                            \
    }
ATE_ITERATOR_SUITE(CharStylesIterator, CharStyles, CharStyle)
ATE_ITERATOR_SUITE(ParaStylesIterator, ParaStyles, ParaStyle)
ATE_ITERATOR_SUITE(TabStopsIterator, TabStops, TabStop)
#undef ATE_ITERATOR_SUITE

const SuiteDef& ateTabStopSuite() {
    using T = ATETabStopSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATETabStopSuite, kATETabStopSuiteVersion);
        // Position is read and written as float and the decimal character as ASUnicode through the
        // shared field templates. The tab type and the leader have their own checked entries.
        ate::common<AteKind::TabStop>(b)
            .fn<&T::Initialize, &StopInitialize>("Initialize")
            .fn<&T::GetTabType, &GetField<&TabStopValue::type, ASInt32>>("GetTabType")
            .fn<&T::SetTabType, &SetTabType>("SetTabType")
            .fn<&T::GetPosition, &GetField<&TabStopValue::position, float>>("GetPosition")
            .fn<&T::SetPosition, &SetField<&TabStopValue::position, float>>("SetPosition")
            .fn<&T::HasLeader, &HasLeader>("HasLeader")
            .fn<&T::GetLeader, &GetLeader>("GetLeader")
            .fn<&T::SetLeader, &SetLeader>("SetLeader")
            .fn<&T::GetDecimalCharacter, &GetField<&TabStopValue::decimal, ASUnicode>>("GetDecimalCharacter")
            .fn<&T::SetDecimalCharacter, &SetField<&TabStopValue::decimal, ASUnicode>>("SetDecimalCharacter");
        return b.build();
    }();
    return def;
}

const SuiteDef& ateTabStopsSuite() {
    using T = ATETabStopsSuite;
    static T table{};
    static const SuiteDef def = [] {
        SuiteBuilder<T> b(table, kATETabStopsSuite, kATETabStopsSuiteVersion);
        ate::common<AteKind::TabStops>(b)
            .fn<&T::Initialize, &StopsInitialize>("Initialize")
            .fn<&T::GetSize, &ListSize<&stopsOf, ATE::TabStopsRef>>("GetSize")
            .fn<&T::ReplaceOrAdd, &ReplaceOrAdd>("ReplaceOrAdd");
        // Item hands out a TabStop object holding a heap copy of the stop, made by storeItem's
        // unique_ptr overload. Editing that stop therefore leaves the list unchanged until it is
        // passed back through ReplaceOrAdd.
        ate::listEntries<&stopsOf, AteKind::TabStop, &AteObject::tabStop, ATE::TabStopRef>(b);
        return b.build();
    }();
    return def;
}

}  // namespace suites

}  // namespace aihost
