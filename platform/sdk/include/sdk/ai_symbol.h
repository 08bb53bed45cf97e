// "AI Symbol Suite" 8: the document's symbols (pattern handles of the symbol kind) and
// their instances, art of type 13.
#pragma once
#include <cstddef>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAISymbolSuite = "AI Symbol Suite";
constexpr std::int32_t kAISymbolSuiteVersion = 8;

// Function table of "AI Symbol Suite" 8 in the host's order; unnamed entries are placeholders.
struct AISymbolSuite {
    void* reserved0[9];
    // 10th: deletes the symbol, its definition and its instances.
    AIErr (*DeleteSymbolPattern)(AIPatternHandle symbol);
    // 11th: whether the handle names a live symbol.
    AIBoolean (*ValidateSymbolPattern)(AIPatternHandle symbol);
    // 12th: the definition art (kept outside the layers).
    AIErr (*GetSymbolPatternArt)(AIPatternHandle symbol, AIArtHandle* art);
    void* reserved12[2];
    // 15th: a copy of the art becomes the definition; the third argument is reserved (0).
    AIErr (*SetSymbolPatternFromArt)(AIPatternHandle symbol, AIArtHandle art, AIBoolean reserved);
    void* reserved15[6];
    // 22nd: a new instance whose bounds are centred on the point, placed by the paint order.
    AIErr (*NewInstanceCenteredAt)(AIPatternHandle symbol, AIRealPoint center, std::int16_t paintOrder,
                                   AIArtHandle prep, AIArtHandle* art);
    void* reserved22;
    // 24th and 25th: the symbol of an instance, and another symbol for it.
    AIErr (*GetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle* symbol);
    AIErr (*SetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle symbol);
    void* reserved25[23];
    // 49th: tells the host the symbol changed (and, given, that art is an instance of it);
    // its document becomes modified.
    AIErr (*MarkSymbolChanged)(AIPatternHandle symbol, AIArtHandle art);
    void* reserved49[3];
    // 53rd: whether an instance of the symbol lies in its document's layers.
    AIBoolean (*SymbolIsUsed)(AIPatternHandle symbol);
};
static_assert(offsetof(AISymbolSuite, DeleteSymbolPattern) == 9 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, ValidateSymbolPattern) == 10 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, GetSymbolPatternArt) == 11 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, SetSymbolPatternFromArt) == 14 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, NewInstanceCenteredAt) == 21 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, GetSymbolPatternOfSymbolArt) == 23 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, SetSymbolPatternOfSymbolArt) == 24 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, MarkSymbolChanged) == 48 * sizeof(void*));
static_assert(offsetof(AISymbolSuite, SymbolIsUsed) == 52 * sizeof(void*));

extern AISymbolSuite* sAISymbol;
