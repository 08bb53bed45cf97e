// The function tables of the 91 text-engine suites (sdk/ate_suite_list.h gives their order
// and versions). Every table starts with the three entries every kind has: 0 AddRef (one
// more reference), 1 Release (one fewer), 2 IsNull. Tables of the suites the system calls
// name the entries it calls at the host's positions (checked below) and, where the host's
// position is not known to the system, at positions of our own (platform/sdk/MANIFEST.md);
// every other entry is a placeholder. Every entry answers an ATE::ATEErr; results come
// back through the last arguments. Functions that hand out an object hand out one new
// reference, which the caller gives back with Release.
#pragma once
#include <cstddef>
#include <cstdint>

#include <sdk/ate_types.h>
#include <sdk/sp_basic.h>

#define ATE_COMMON_ENTRIES(kind)                                 \
    ATE::ATEErr (*AddRef)(ATE::kind##Ref object);                \
    ATE::ATEErr (*Release)(ATE::kind##Ref object);               \
    ATE::ATEErr (*IsNull)(ATE::kind##Ref object, ATE::ATEBool8* result);

#define ATE_PLAIN_SUITE(kind, version)                                     \
    constexpr const char* kATE##kind##Suite = "ATE " #kind " Suite";      \
    constexpr std::int32_t kATE##kind##SuiteVersion = version;            \
    struct ATE##kind##Suite {                                             \
        ATE_COMMON_ENTRIES(kind)                                          \
        void* reserved3[13];                                              \
    };
#define ATE_NAMED_SUITE(kind, version)                                \
    constexpr const char* kATE##kind##Suite = "ATE " #kind " Suite"; \
    constexpr std::int32_t kATE##kind##SuiteVersion = version;
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE

// "ATE TextRange Suite" 2: the host's positions throughout (1st = entry 0).
struct ATETextRangeSuite {
    ATE_COMMON_ENTRIES(TextRange)
    ATE::ATEErr (*GetStart)(ATE::TextRangeRef range, ASInt32* start);  // 4th
    ATE::ATEErr (*SetStart)(ATE::TextRangeRef range, ASInt32 start);
    ATE::ATEErr (*GetEnd)(ATE::TextRangeRef range, ASInt32* end);
    ATE::ATEErr (*SetEnd)(ATE::TextRangeRef range, ASInt32 end);
    ATE::ATEErr (*GetSize)(ATE::TextRangeRef range, ASInt32* size);  // 8th
    ATE::ATEErr (*GetStory)(ATE::TextRangeRef range, ATE::StoryRef* story);
    ATE::ATEErr (*GetTextSelection)(ATE::TextRangeRef range, ATE::TextRangesRef* selection);
    ATE::ATEErr (*GetTextFramesIterator)(ATE::TextRangeRef range, ATE::TextFramesIteratorRef* frames);
    ATE::ATEErr (*GetParagraphsIterator)(ATE::TextRangeRef range, ATE::ParagraphsIteratorRef* paragraphs);
    ATE::ATEErr (*GetWordsIterator)(ATE::TextRangeRef range, ATE::WordsIteratorRef* words);
    ATE::ATEErr (*GetTextRunsIterator)(ATE::TextRangeRef range, ATE::TextRunsIteratorRef* runs);  // 14th
    ATE::ATEErr (*GetCharInspector)(ATE::TextRangeRef range, ATE::CharInspectorRef* inspector);
    ATE::ATEErr (*GetParaInspector)(ATE::TextRangeRef range, ATE::ParaInspectorRef* inspector);
    ATE::ATEErr (*GetNamedCharStyles)(ATE::TextRangeRef range, ATE::CharStylesRef* styles);
    ATE::ATEErr (*GetNamedParaStyles)(ATE::TextRangeRef range, ATE::ParaStylesRef* styles);
    // 19th, 20th: the zero-terminated style name; whether a style of that name applies.
    ATE::ATEErr (*SetNamedCharStyle)(ATE::TextRangeRef range, const ASUnicode* name, ATE::ATEBool8* applied);
    ATE::ATEErr (*SetNamedParaStyle)(ATE::TextRangeRef range, const ASUnicode* name, ATE::ATEBool8* applied);
    ATE::ATEErr (*ClearNamedCharStyle)(ATE::TextRangeRef range);
    ATE::ATEErr (*ClearNamedParaStyle)(ATE::TextRangeRef range);  // 22nd
    ATE::ATEErr (*GetUniqueCharFeatures)(ATE::TextRangeRef range, ATE::CharFeaturesRef* features);
    ATE::ATEErr (*GetUniqueParaFeatures)(ATE::TextRangeRef range, ATE::ParaFeaturesRef* features);
    ATE::ATEErr (*HasLocalCharFeatures)(ATE::TextRangeRef range, ATE::ATEBool8* result);
    ATE::ATEErr (*HasLocalParaFeatures)(ATE::TextRangeRef range, ATE::ATEBool8* result);
    ATE::ATEErr (*GetUniqueLocalCharFeatures)(ATE::TextRangeRef range, ATE::CharFeaturesRef* features);
    ATE::ATEErr (*GetUniqueLocalParaFeatures)(ATE::TextRangeRef range, ATE::ParaFeaturesRef* features);
    ATE::ATEErr (*SetLocalCharFeatures)(ATE::TextRangeRef range, ATE::CharFeaturesRef features);
    ATE::ATEErr (*ReplaceOrAddLocalCharFeatures)(ATE::TextRangeRef range, ATE::CharFeaturesRef features);
    ATE::ATEErr (*ClearLocalCharFeatures)(ATE::TextRangeRef range);
    ATE::ATEErr (*SetLocalParaFeatures)(ATE::TextRangeRef range, ATE::ParaFeaturesRef features);
    ATE::ATEErr (*ReplaceOrAddLocalParaFeatures)(ATE::TextRangeRef range, ATE::ParaFeaturesRef features);
    ATE::ATEErr (*ClearLocalParaFeatures)(ATE::TextRangeRef range);  // 34th
    ATE::ATEErr (*SetStory)(ATE::TextRangeRef range, ATE::StoryRef story);
    ATE::ATEErr (*SetRange)(ATE::TextRangeRef range, ASInt32 start, ASInt32 end);
    // 37th: direction 0 collapses to the start, 1 to the end.
    ATE::ATEErr (*Collapse)(ATE::TextRangeRef range, ASInt32 direction);
    // 38th: moves both ends by `units`, clamped to the story; answers the distance moved.
    ATE::ATEErr (*Move)(ATE::TextRangeRef range, ASInt32 units, ASInt32* moved);
    ATE::ATEErr (*Clone)(ATE::TextRangeRef range, ATE::TextRangeRef* clone);
    // 40th, 41st: UTF-16 text of `length` units, -1: up to its zero unit.
    ATE::ATEErr (*InsertBefore_AsUnicode)(ATE::TextRangeRef range, const ASUnicode* text, ASInt32 length);
    ATE::ATEErr (*InsertAfter_AsUnicode)(ATE::TextRangeRef range, const ASUnicode* text, ASInt32 length);
    ATE::ATEErr (*InsertBefore_AsTextRange)(ATE::TextRangeRef range, ATE::TextRangeRef text);
    ATE::ATEErr (*InsertAfter_AsTextRange)(ATE::TextRangeRef range, ATE::TextRangeRef text);
    // 44th: at most maxLength units into the buffer (no zero unit added); the count written.
    ATE::ATEErr (*GetContents_AsUnicode)(ATE::TextRangeRef range, ASUnicode* buffer, ASInt32 maxLength,
                                         ASInt32* written);
    void* reserved44[2];
    ATE::ATEErr (*Select)(ATE::TextRangeRef range, ATE::ATEBool8 addToSelection);  // 47th
    void* reserved47[1];
    // 49th: 0 upper case, 1 lower case, 2 title case, 3 sentence case.
    ATE::ATEErr (*ChangeCase)(ATE::TextRangeRef range, ASInt32 caseType);
    void* reserved49[1];
    ATE::ATEErr (*FitHeadlines)(ATE::TextRangeRef range);  // 51st
    ATE::ATEErr (*Remove)(ATE::TextRangeRef range);        // 52nd
};
static_assert(offsetof(ATETextRangeSuite, GetStart) == 3 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, GetSize) == 7 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, GetTextRunsIterator) == 13 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, ClearNamedParaStyle) == 21 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, ClearLocalParaFeatures) == 33 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, Clone) == 38 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, GetContents_AsUnicode) == 43 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, Select) == 46 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, ChangeCase) == 48 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, FitHeadlines) == 50 * sizeof(void*));
static_assert(offsetof(ATETextRangeSuite, Remove) == 51 * sizeof(void*));

// "ATE TextRanges Suite" 2: Initialize (entry 3) and Add (33) at the host's positions, the
// rest at ours.
struct ATETextRangesSuite {
    ATE_COMMON_ENTRIES(TextRanges)
    ATE::ATEErr (*Initialize)(ATE::TextRangesRef* ranges);  // a new empty set
    ATE::ATEErr (*GetSize)(ATE::TextRangesRef ranges, ASInt32* size);
    ATE::ATEErr (*GetTextSelection)(ATE::TextRangesRef ranges, ATE::TextRangesRef* selection);
    ATE::ATEErr (*GetParagraphsIterator)(ATE::TextRangesRef ranges, ATE::ParagraphsIteratorRef* paragraphs);
    ATE::ATEErr (*GetWordsIterator)(ATE::TextRangesRef ranges, ATE::WordsIteratorRef* words);
    ATE::ATEErr (*GetTextRunsIterator)(ATE::TextRangesRef ranges, ATE::TextRunsIteratorRef* runs);
    ATE::ATEErr (*GetCharInspector)(ATE::TextRangesRef ranges, ATE::CharInspectorRef* inspector);
    ATE::ATEErr (*GetParaInspector)(ATE::TextRangesRef ranges, ATE::ParaInspectorRef* inspector);
    ATE::ATEErr (*ClearNamedCharStyle)(ATE::TextRangesRef ranges);
    ATE::ATEErr (*ClearNamedParaStyle)(ATE::TextRangesRef ranges);
    ATE::ATEErr (*GetUniqueCharFeatures)(ATE::TextRangesRef ranges, ATE::CharFeaturesRef* features);
    ATE::ATEErr (*GetUniqueParaFeatures)(ATE::TextRangesRef ranges, ATE::ParaFeaturesRef* features);
    ATE::ATEErr (*HasLocalCharFeatures)(ATE::TextRangesRef ranges, ATE::ATEBool8* result);
    ATE::ATEErr (*HasLocalParaFeatures)(ATE::TextRangesRef ranges, ATE::ATEBool8* result);
    ATE::ATEErr (*GetUniqueLocalCharFeatures)(ATE::TextRangesRef ranges, ATE::CharFeaturesRef* features);
    ATE::ATEErr (*GetUniqueLocalParaFeatures)(ATE::TextRangesRef ranges, ATE::ParaFeaturesRef* features);
    ATE::ATEErr (*SetLocalCharFeatures)(ATE::TextRangesRef ranges, ATE::CharFeaturesRef features);
    ATE::ATEErr (*ReplaceOrAddLocalCharFeatures)(ATE::TextRangesRef ranges, ATE::CharFeaturesRef features);
    ATE::ATEErr (*ClearLocalCharFeatures)(ATE::TextRangesRef ranges);
    ATE::ATEErr (*SetLocalParaFeatures)(ATE::TextRangesRef ranges, ATE::ParaFeaturesRef features);
    ATE::ATEErr (*ReplaceOrAddLocalParaFeatures)(ATE::TextRangesRef ranges, ATE::ParaFeaturesRef features);
    ATE::ATEErr (*ClearLocalParaFeatures)(ATE::TextRangesRef ranges);
    ATE::ATEErr (*Select)(ATE::TextRangesRef ranges, ATE::ATEBool8 addToSelection);
    ATE::ATEErr (*DeSelect)(ATE::TextRangesRef ranges);
    // The text of every range in order, as the text range's 44th entry.
    ATE::ATEErr (*GetContents_AsUnicode)(ATE::TextRangesRef ranges, ASUnicode* buffer, ASInt32 maxLength,
                                         ASInt32* written);
    ATE::ATEErr (*ChangeCase)(ATE::TextRangesRef ranges, ASInt32 caseType);
    void* reserved29[4];
    ATE::ATEErr (*Add)(ATE::TextRangesRef ranges, ATE::TextRangeRef range);  // 33
    ATE::ATEErr (*Item)(ATE::TextRangesRef ranges, ASInt32 index, ATE::TextRangeRef* range);
    ATE::ATEErr (*Remove)(ATE::TextRangesRef ranges, ASInt32 index);
    ATE::ATEErr (*RemoveAll)(ATE::TextRangesRef ranges);
};
static_assert(offsetof(ATETextRangesSuite, Initialize) == 3 * sizeof(void*));
static_assert(offsetof(ATETextRangesSuite, Add) == 33 * sizeof(void*));

// "ATE Story Suite" 1: positions ours after the first three.
struct ATEStorySuite {
    ATE_COMMON_ENTRIES(Story)
    ATE::ATEErr (*GetIndex)(ATE::StoryRef story, ASInt32* index);  // in its story set; -1 for none
    ATE::ATEErr (*GetSize)(ATE::StoryRef story, ASInt32* size);
    ATE::ATEErr (*GetStories)(ATE::StoryRef story, ATE::StoriesRef* stories);
    ATE::ATEErr (*GetTextRange)(ATE::StoryRef story, ATE::TextRangeRef* range);  // the whole story
    ATE::ATEErr (*GetTextSelection)(ATE::StoryRef story, ATE::TextRangesRef* selection);
    ATE::ATEErr (*GetParagraphsIterator)(ATE::StoryRef story, ATE::ParagraphsIteratorRef* paragraphs);
    ATE::ATEErr (*GetWordsIterator)(ATE::StoryRef story, ATE::WordsIteratorRef* words);
    ATE::ATEErr (*GetTextRunsIterator)(ATE::StoryRef story, ATE::TextRunsIteratorRef* runs);
    ATE::ATEErr (*GetTextFramesIterator)(ATE::StoryRef story, ATE::TextFramesIteratorRef* frames);
    ATE::ATEErr (*GetFrame)(ATE::StoryRef story, ASInt32 index, ATE::TextFrameRef* frame);
    ATE::ATEErr (*SuspendReflow)(ATE::StoryRef story);
    ATE::ATEErr (*ResumeReflow)(ATE::StoryRef story);
    ATE::ATEErr (*Duplicate)(ATE::StoryRef story, ATE::StoryRef* copy);
    ATE::ATEErr (*GetTextRangeBetween)(ATE::StoryRef story, ASInt32 start, ASInt32 end, ATE::TextRangeRef* range);
    // Kerning: types 0 to 3 and a value per character.
    ATE::ATEErr (*GetKern)(ATE::StoryRef story, ATE::TextRangeRef range, ASInt32* kernType, ASInt32* value);
    ATE::ATEErr (*SetKernForSelection)(ATE::StoryRef story, ATE::TextRangeRef range, ASInt32 kernType);
    ATE::ATEErr (*GetModelKernAtChar)(ATE::StoryRef story, ASInt32 index, ASInt32* kernType, ASInt32* value);
    ATE::ATEErr (*SetKernAtChar)(ATE::StoryRef story, ASInt32 index, ASInt32 value);
};

// "ATE Stories Suite" 1: the host's positions.
struct ATEStoriesSuite {
    ATE_COMMON_ENTRIES(Stories)
    ATE::ATEErr (*GetSize)(ATE::StoriesRef stories, ASInt32* size);  // 3
    void* reserved4[2];
    ATE::ATEErr (*HasFocus)(ATE::StoriesRef stories, ATE::ATEBool8* result);  // 6
    ATE::ATEErr (*GetFocus)(ATE::StoriesRef stories, ATE::StoryRef* story);  // null when none has it
    ATE::ATEErr (*SetFocus)(ATE::StoriesRef stories, ATE::StoryRef story);
    ATE::ATEErr (*LoseFocus)(ATE::StoriesRef stories);
    ATE::ATEErr (*GetTextRanges)(ATE::StoriesRef stories, ATE::TextRangesRef* ranges);  // 10
    ATE::ATEErr (*GetTextSelection)(ATE::StoriesRef stories, ATE::TextRangesRef* selection);
    ATE::ATEErr (*GetParagraphsIterator)(ATE::StoriesRef stories, ATE::ParagraphsIteratorRef* paragraphs);
    ATE::ATEErr (*GetWordsIterator)(ATE::StoriesRef stories, ATE::WordsIteratorRef* words);
    ATE::ATEErr (*GetTextRunsIterator)(ATE::StoriesRef stories, ATE::TextRunsIteratorRef* runs);  // 14
    void* reserved15[1];
    ATE::ATEErr (*Item)(ATE::StoriesRef stories, ASInt32 index, ATE::StoryRef* story);  // 16
    ATE::ATEErr (*SuspendAllReflow)(ATE::StoriesRef stories);
    ATE::ATEErr (*ResumeAllReflow)(ATE::StoriesRef stories);  // 18
};
static_assert(offsetof(ATEStoriesSuite, GetSize) == 3 * sizeof(void*));
static_assert(offsetof(ATEStoriesSuite, HasFocus) == 6 * sizeof(void*));
static_assert(offsetof(ATEStoriesSuite, GetTextRanges) == 10 * sizeof(void*));
static_assert(offsetof(ATEStoriesSuite, GetTextRunsIterator) == 14 * sizeof(void*));
static_assert(offsetof(ATEStoriesSuite, Item) == 16 * sizeof(void*));
static_assert(offsetof(ATEStoriesSuite, ResumeAllReflow) == 18 * sizeof(void*));

// "ATE Paragraph Suite" 1: the host's positions.
struct ATEParagraphSuite {
    ATE_COMMON_ENTRIES(Paragraph)
    ATE::ATEErr (*GetLength)(ATE::ParagraphRef paragraph, ASInt32* length);  // 3
    ATE::ATEErr (*GetStory)(ATE::ParagraphRef paragraph, ATE::StoryRef* story);
    ATE::ATEErr (*GetTextRange)(ATE::ParagraphRef paragraph, ATE::TextRangeRef* range);
    ATE::ATEErr (*GetTextRanges)(ATE::ParagraphRef paragraph, ATE::TextRangesRef* ranges);
    ATE::ATEErr (*GetTextSelection)(ATE::ParagraphRef paragraph, ATE::TextRangesRef* selection);
    ATE::ATEErr (*GetWordsIterator)(ATE::ParagraphRef paragraph, ATE::WordsIteratorRef* words);  // 8
    void* reserved9[2];
    ATE::ATEErr (*GetContents_AsUnicode)(ATE::ParagraphRef paragraph, ASUnicode* buffer, ASInt32 maxLength,
                                         ASInt32* written);  // 11
};
static_assert(offsetof(ATEParagraphSuite, GetLength) == 3 * sizeof(void*));
static_assert(offsetof(ATEParagraphSuite, GetWordsIterator) == 8 * sizeof(void*));
static_assert(offsetof(ATEParagraphSuite, GetContents_AsUnicode) == 11 * sizeof(void*));

// The iterators: each is a snapshot taken when made. IsNotDone, Next and Item at the host's
// positions (the frames iterator's are ours, the same as the runs iterator's).
struct ATEWordsIteratorSuite {
    ATE_COMMON_ENTRIES(WordsIterator)
    // 3: the words of a set's ranges; direction 1 forward, -1 backward.
    ATE::ATEErr (*Initialize)(ATE::TextRangesRef ranges, ASInt32 direction, ATE::WordsIteratorRef* words);
    ATE::ATEErr (*IsNotDone)(ATE::WordsIteratorRef words, ATE::ATEBool8* result);  // 4
    void* reserved5[4];
    ATE::ATEErr (*Next)(ATE::WordsIteratorRef words);  // 9
    ATE::ATEErr (*Item)(ATE::WordsIteratorRef words, ATE::TextRangeRef* word);  // 10
};
static_assert(offsetof(ATEWordsIteratorSuite, Initialize) == 3 * sizeof(void*));
static_assert(offsetof(ATEWordsIteratorSuite, IsNotDone) == 4 * sizeof(void*));
static_assert(offsetof(ATEWordsIteratorSuite, Next) == 9 * sizeof(void*));
static_assert(offsetof(ATEWordsIteratorSuite, Item) == 10 * sizeof(void*));

struct ATEParagraphsIteratorSuite {
    ATE_COMMON_ENTRIES(ParagraphsIterator)
    void* reserved3[2];
    ATE::ATEErr (*IsNotDone)(ATE::ParagraphsIteratorRef paragraphs, ATE::ATEBool8* result);  // 5
    void* reserved6[3];
    ATE::ATEErr (*Next)(ATE::ParagraphsIteratorRef paragraphs);  // 9
    ATE::ATEErr (*Item)(ATE::ParagraphsIteratorRef paragraphs, ATE::ParagraphRef* paragraph);  // 10
};
static_assert(offsetof(ATEParagraphsIteratorSuite, IsNotDone) == 5 * sizeof(void*));
static_assert(offsetof(ATEParagraphsIteratorSuite, Next) == 9 * sizeof(void*));
static_assert(offsetof(ATEParagraphsIteratorSuite, Item) == 10 * sizeof(void*));

struct ATETextRunsIteratorSuite {
    ATE_COMMON_ENTRIES(TextRunsIterator)
    void* reserved3[1];
    ATE::ATEErr (*IsNotDone)(ATE::TextRunsIteratorRef runs, ATE::ATEBool8* result);  // 4
    void* reserved5[4];
    ATE::ATEErr (*Next)(ATE::TextRunsIteratorRef runs);  // 9
    ATE::ATEErr (*Item)(ATE::TextRunsIteratorRef runs, ATE::TextRangeRef* run);  // 10
};
static_assert(offsetof(ATETextRunsIteratorSuite, IsNotDone) == 4 * sizeof(void*));
static_assert(offsetof(ATETextRunsIteratorSuite, Next) == 9 * sizeof(void*));
static_assert(offsetof(ATETextRunsIteratorSuite, Item) == 10 * sizeof(void*));

struct ATETextFramesIteratorSuite {
    ATE_COMMON_ENTRIES(TextFramesIterator)
    void* reserved3[1];
    ATE::ATEErr (*IsNotDone)(ATE::TextFramesIteratorRef frames, ATE::ATEBool8* result);
    void* reserved5[4];
    ATE::ATEErr (*Next)(ATE::TextFramesIteratorRef frames);
    ATE::ATEErr (*Item)(ATE::TextFramesIteratorRef frames, ATE::TextFrameRef* frame);
};

// "ATE TextFrame Suite" 102: positions ours.
struct ATETextFrameSuite {
    ATE_COMMON_ENTRIES(TextFrame)
    // The frame's text; with includeOverflow the last frame of a story also holds the text
    // that flows past it.
    ATE::ATEErr (*GetTextRange)(ATE::TextFrameRef frame, ATE::ATEBool8 includeOverflow, ATE::TextRangeRef* range);
};

// "ATE CharStyles Suite" and "ATE ParaStyles Suite" 1: the host's positions, the same layout.
#define ATE_STYLES_SUITE(kind, styleKind)                                                        \
    struct ATE##kind##Suite {                                                                    \
        ATE_COMMON_ENTRIES(kind)                                                                 \
        ATE::ATEErr (*Initialize)(ATE::kind##Ref* styles); /* a new empty set (position ours) */ \
        ATE::ATEErr (*GetSize)(ATE::kind##Ref styles, ASInt32* size);                            \
        ATE::ATEErr (*ShowAllStyles)(ATE::kind##Ref styles);                                     \
        ATE::ATEErr (*ShowOnlyUnreferencedStyles)(ATE::kind##Ref styles);                        \
        ATE::ATEErr (*ShowOnlyStylesReferencedIn)(ATE::kind##Ref styles, ATE::TextRangeRef range); \
        ATE::ATEErr (*MoveStyleTo)(ATE::kind##Ref styles, ATE::styleKind##Ref style, ASInt32 position); \
    };                                                                                           \
    static_assert(offsetof(ATE##kind##Suite, GetSize) == 4 * sizeof(void*));                     \
    static_assert(offsetof(ATE##kind##Suite, MoveStyleTo) == 8 * sizeof(void*));
ATE_STYLES_SUITE(CharStyles, CharStyle)
ATE_STYLES_SUITE(ParaStyles, ParaStyle)
#undef ATE_STYLES_SUITE

// "ATE TabStops Suite" 1: the host's positions.
struct ATETabStopsSuite {
    ATE_COMMON_ENTRIES(TabStops)
    ATE::ATEErr (*Initialize)(ATE::TabStopsRef* tabStops);  // a new empty set (position ours)
    ATE::ATEErr (*GetSize)(ATE::TabStopsRef tabStops, ASInt32* size);  // 4
    void* reserved5[2];
    // 7: replaces the stop at the same position, or inserts it keeping positions ascending.
    ATE::ATEErr (*ReplaceOrAdd)(ATE::TabStopsRef tabStops, ATE::TabStopRef tabStop);
    ATE::ATEErr (*Item)(ATE::TabStopsRef tabStops, ASInt32 index, ATE::TabStopRef* tabStop);
    ATE::ATEErr (*Remove)(ATE::TabStopsRef tabStops, ASInt32 index);
    ATE::ATEErr (*RemoveAll)(ATE::TabStopsRef tabStops);  // 10
};
static_assert(offsetof(ATETabStopsSuite, GetSize) == 4 * sizeof(void*));
static_assert(offsetof(ATETabStopsSuite, ReplaceOrAdd) == 7 * sizeof(void*));
static_assert(offsetof(ATETabStopsSuite, RemoveAll) == 10 * sizeof(void*));

// "ATE TabStop Suite" 1: the host's positions.
struct ATETabStopSuite {
    ATE_COMMON_ENTRIES(TabStop)
    ATE::ATEErr (*Initialize)(ATE::TabStopRef* tabStop);  // a new stop (position ours)
    ATE::ATEErr (*GetTabType)(ATE::TabStopRef tabStop, ASInt32* tabType);  // 4
    ATE::ATEErr (*SetTabType)(ATE::TabStopRef tabStop, ASInt32 tabType);
    ATE::ATEErr (*GetPosition)(ATE::TabStopRef tabStop, float* position);
    ATE::ATEErr (*SetPosition)(ATE::TabStopRef tabStop, float position);
    ATE::ATEErr (*HasLeader)(ATE::TabStopRef tabStop, ATE::ATEBool8* result);  // 8
    // 9: at most maxLength units of the leader, followed by a zero unit when room is left.
    ATE::ATEErr (*GetLeader)(ATE::TabStopRef tabStop, ASUnicode* leader, ASInt32 maxLength);
    ATE::ATEErr (*SetLeader)(ATE::TabStopRef tabStop, const ASUnicode* leader);  // zero-terminated
    ATE::ATEErr (*GetDecimalCharacter)(ATE::TabStopRef tabStop, ASUnicode* character);
    ATE::ATEErr (*SetDecimalCharacter)(ATE::TabStopRef tabStop, ASUnicode character);  // 12
};
static_assert(offsetof(ATETabStopSuite, GetTabType) == 4 * sizeof(void*));
static_assert(offsetof(ATETabStopSuite, HasLeader) == 8 * sizeof(void*));
static_assert(offsetof(ATETabStopSuite, SetDecimalCharacter) == 12 * sizeof(void*));

#include <sdk/ate_feature_suites.h>
#include <sdk/ate_inspector_suites.h>

// One pointer per suite, read by the wrapper classes (sdk/ate_wrappers.h); null until the
// plug-in acquires the suite.
#define ATE_PLAIN_SUITE(kind, version) extern ATE##kind##Suite* sATE##kind;
#define ATE_NAMED_SUITE(kind, version) extern ATE##kind##Suite* sATE##kind;
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE
