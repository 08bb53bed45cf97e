// The tables of "ATE CharInspector Suite" 103 and "ATE ParaInspector Suite" 102 (every getter
// hands out one new array reference of the kind sdk/ate_inspector_list.h names), of the
// array suites their lists arrive in ("ATE Array<kind> Suite" 1: `GetSize` 3, `Item` 6; an
// object item is one new reference), and of the iterators over named styles and tab stops
// (entries 3 to 6 ours). Included by sdk/ate_suites.h.
#pragma once
#include <sdk/ate_inspector_list.h>

#define ATE_INSPECTOR_GETTER(owner, Name, Array, entry) \
    ATE::ATEErr (*Get##Name)(ATE::owner##Ref inspector, ATE::Array##Ref* values);
#define ATE_INSPECTOR_GAP(entry, count) void* reserved##entry[count];
#define ATE_CHAR_GETTER(name, Name, Array, entry, attribute) ATE_INSPECTOR_GETTER(CharInspector, Name, Array, entry)
#define ATE_PARA_GETTER(name, Name, Array, entry, attribute) ATE_INSPECTOR_GETTER(ParaInspector, Name, Array, entry)
struct ATECharInspectorSuite {
    ATE_COMMON_ENTRIES(CharInspector)
    void* reserved3[1];
    ATE_CHAR_INSPECTOR(ATE_CHAR_GETTER, ATE_INSPECTOR_GAP)
};
struct ATEParaInspectorSuite {
    ATE_COMMON_ENTRIES(ParaInspector)
    void* reserved3[1];
    ATE_PARA_INSPECTOR(ATE_PARA_GETTER, ATE_INSPECTOR_GAP)
};
#undef ATE_CHAR_GETTER
#undef ATE_PARA_GETTER
#undef ATE_INSPECTOR_GETTER
#undef ATE_INSPECTOR_GAP

#define ATE_INSPECTOR_NO_GAP(entry, count)
#define ATE_CHAR_POSITION(name, Name, Array, entry, attribute) \
    static_assert(offsetof(ATECharInspectorSuite, Get##Name) == (entry) * sizeof(void*));
#define ATE_PARA_POSITION(name, Name, Array, entry, attribute) \
    static_assert(offsetof(ATEParaInspectorSuite, Get##Name) == (entry) * sizeof(void*));
ATE_CHAR_INSPECTOR(ATE_CHAR_POSITION, ATE_INSPECTOR_NO_GAP)
ATE_PARA_INSPECTOR(ATE_PARA_POSITION, ATE_INSPECTOR_NO_GAP)
#undef ATE_CHAR_POSITION
#undef ATE_PARA_POSITION
#undef ATE_INSPECTOR_NO_GAP

#define ATE_ARRAY_TABLE(Array, ItemType)                                                  \
    struct ATE##Array##Suite {                                                        \
        ATE_COMMON_ENTRIES(Array)                                                     \
        ATE::ATEErr (*GetSize)(ATE::Array##Ref array, ASInt32* size);                 \
        void* reserved4[2];                                                           \
        ATE::ATEErr (*Item)(ATE::Array##Ref array, ASInt32 index, ItemType* value);       \
    };                                                                                \
    static_assert(offsetof(ATE##Array##Suite, GetSize) == 3 * sizeof(void*));        \
    static_assert(offsetof(ATE##Array##Suite, Item) == 6 * sizeof(void*));
ATE_INSPECTOR_ARRAYS(ATE_ARRAY_TABLE)
#undef ATE_ARRAY_TABLE

// A snapshot of a set taken when made; direction 1 walks it forwards, -1 backwards.
#define ATE_SET_ITERATOR_TABLE(Iterator, Set, Element)                                                      \
    struct ATE##Iterator##Suite {                                                                        \
        ATE_COMMON_ENTRIES(Iterator)                                                                     \
        ATE::ATEErr (*Initialize)(ATE::Set##Ref set, ASInt32 direction, ATE::Iterator##Ref* iterator);  \
        ATE::ATEErr (*IsNotDone)(ATE::Iterator##Ref iterator, ATE::ATEBool8* result);                    \
        ATE::ATEErr (*Next)(ATE::Iterator##Ref iterator);                                                \
        ATE::ATEErr (*Item)(ATE::Iterator##Ref iterator, ATE::Element##Ref* item);                          \
    };
ATE_SET_ITERATOR_TABLE(CharStylesIterator, CharStyles, CharStyle)
ATE_SET_ITERATOR_TABLE(ParaStylesIterator, ParaStyles, ParaStyle)
ATE_SET_ITERATOR_TABLE(TabStopsIterator, TabStops, TabStop)
#undef ATE_SET_ITERATOR_TABLE
