// "AI Art Suite" 21: the art tree of the current document. The art types, the user
// attribute bits, the paint orders and the bounds flags are the host's codes.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIArtSuite = "AI Art Suite";
constexpr std::int32_t kAIArtSuiteVersion = 21;

// A second handle of an art object that stays comparable while the art lives.
typedef struct _t_AISafeArtOpaque* AISafeArtHandle;

// Art types.
enum AIArtType : ASInt16 {
    kAnyArt = -1,
    kUnknownArt = 0,
    kGroupArt = 1,
    kPathArt = 2,
    kCompoundPathArt = 3,
    kPlacedArt = 7,
    kRasterArt = 9,
    kPluginArt = 10,
    kMeshArt = 11,
    kTextFrameArt = 12,
    kSymbolArt = 13,
    kForeignArt = 14,
    kLegacyTextArt = 15,
};

// User attribute bits.
enum AIArtUserAttr : ASInt32 {
    kArtSelected = 0x1,
    kArtLocked = 0x2,
    kArtHidden = 0x4,
    kArtFullySelected = 0x8,
    kArtExpanded = 0x10,
    kArtTargeted = 0x20,
    kArtIsSimpleStyle = 0x200,
    kArtIsActiveStyle = 0x400,
    kArtPartOfCompound = 0x800,
    kArtIsClipMask = 0x1000,
    kArtIsTextWrap = 0x10000,
    kArtAttributeBit18 = 0x40000,
};

// Paint orders: where new, duplicated or reordered art goes relative to a prep art.
enum AIPaintOrder : ASInt16 {
    kPlaceAbove = 1,
    kPlaceBelow = 2,
    kPlaceInsideOnTop = 3,
    kPlaceInsideOnBottom = 4,
    kPlaceAboveAll = 5,
    kPlaceBelowAll = 6,
};

// Bounds flags of GetArtTransformBounds that the host acts on; other bits are accepted
// and have no effect.
enum AIArtBoundsFlags : ASInt32 {
    kNoHiddenBounds = 0x2,   // hidden art inside groups does not count
    kNoStrokeBounds = 0x40,  // a stroke does not widen a path's bounds
};

// Function table of "AI Art Suite" 21. Positions 5, 6, 17, 24, 25, 30, 38, 41, 44, 75 and
// 76 are the host's; the other named entries stand where this system put them. The rest
// are placeholders that keep the host's positions.
struct AIArtSuite {
    // 1st: new art of a type, placed by paint order relative to the prep art (null for
    // orders 5 and 6).
    AIErr (*NewArt)(ASInt16 type, ASInt16 paintOrder, AIArtHandle prep, AIArtHandle* newArt);
    // 2nd: deletes the art and everything it holds.
    AIErr (*DisposeArt)(AIArtHandle art);
    // 3rd: moves the art by paint order relative to the prep art.
    AIErr (*ReorderArt)(AIArtHandle art, ASInt16 paintOrder, AIArtHandle prep);
    // 4th: a copy of the art (and what it holds), placed like NewArt.
    AIErr (*DuplicateArt)(AIArtHandle art, ASInt16 paintOrder, AIArtHandle prep, AIArtHandle* newArt);
    // 5th: the layer's group art.
    AIErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
    // 6th: the layer the art belongs to.
    AIErr (*GetLayerOfArt)(AIArtHandle art, AILayerHandle* layer);
    // 7th: the art's type.
    AIErr (*GetArtType)(AIArtHandle art, ASInt16* type);
    // 8th: the user attribute bits of the mask that are set.
    AIErr (*GetArtUserAttr)(AIArtHandle art, ASInt32 whichAttr, ASInt32* attr);
    // 9th: sets the bits of the mask to those of attr.
    AIErr (*SetArtUserAttr)(AIArtHandle art, ASInt32 whichAttr, ASInt32 attr);
    // 10th to 13th: the hierarchy; a null out handle where there is none.
    AIErr (*GetArtParent)(AIArtHandle art, AIArtHandle* parent);
    AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
    AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);
    AIErr (*GetArtPriorSibling)(AIArtHandle art, AIArtHandle* sibling);
    // 14th: the bounds (y up) of the art transformed by the matrix (null: none).
    AIErr (*GetArtTransformBounds)(AIArtHandle art, const AIRealMatrix* transform, ASInt32 flags, AIRealRect* bounds);
    // 15th: brings the art's stored bounds up to date.
    AIErr (*SetArtBounds)(AIArtHandle art);
    // 16th and 17th: the centre-point flag.
    AIErr (*GetArtCenterPointVisible)(AIArtHandle art, AIBoolean* visible);
    AIErr (*SetArtCenterPointVisible)(AIArtHandle art, AIBoolean visible);
    // 18th: non-zero while the art lives; searchAllLayerLists looks beyond the current document.
    AIBoolean (*ValidArt)(AIArtHandle art, AIBoolean searchAllLayerLists);
    // 19th: the readable name; *isDefaultName non-zero when the art has none of its own.
    AIErr (*GetArtName)(AIArtHandle art, AIUnicodeStringRef name, ASBoolean* isDefaultName);
    // 20th: names the art.
    AIErr (*SetArtName)(AIArtHandle art, AIUnicodeStringRef name);
    // 21st: updates linked art; *updated non-zero when something changed.
    AIErr (*UpdateArtworkLink)(AIArtHandle art, AIBoolean force, AIBoolean* updated);
    void* reserved21[2];
    // 24th and 25th: non-zero when the art is filled, stroked.
    AIBoolean (*ArtHasFill)(AIArtHandle art);
    AIBoolean (*ArtHasStroke)(AIArtHandle art);
    void* reserved25[4];
    // 30th: art the host creates next without placement goes where this art is.
    AIErr (*SetInsertionPoint)(AIArtHandle art);
    void* reserved30;
    // 32nd: a new reference of the art's dictionary (made empty when the art has none).
    AIErr (*GetDictionary)(AIArtHandle art, AIDictionaryRef* dictionary);
    void* reserved32[5];
    // 38th: whether the art is a layer's group art.
    AIErr (*IsArtLayerGroup)(AIArtHandle art, ASBoolean* isLayerGroup);
    void* reserved38[2];
    // 41st: non-zero when the art has an art style of its own.
    AIBoolean (*IsArtStyledArt)(AIArtHandle art);
    void* reserved41[2];
    // 44th: the last art the art holds (the backmost).
    AIErr (*GetArtLastChild)(AIArtHandle art, AIArtHandle* child);
    void* reserved44[30];
    // 75th: marks the art for redrawing; markStyleDirty its style too.
    AIErr (*MarkDirty)(AIArtHandle art, AIBoolean markStyleDirty);
    // 76th: the art's safe handle.
    AIErr (*GetSafeArtHandle)(AIArtHandle art, AISafeArtHandle* safeArt);
};
static_assert(offsetof(AIArtSuite, GetFirstArtOfLayer) == 4 * sizeof(void*));
static_assert(offsetof(AIArtSuite, GetLayerOfArt) == 5 * sizeof(void*));
static_assert(offsetof(AIArtSuite, SetArtCenterPointVisible) == 16 * sizeof(void*));
static_assert(offsetof(AIArtSuite, ArtHasFill) == 23 * sizeof(void*));
static_assert(offsetof(AIArtSuite, ArtHasStroke) == 24 * sizeof(void*));
static_assert(offsetof(AIArtSuite, SetInsertionPoint) == 29 * sizeof(void*));
static_assert(offsetof(AIArtSuite, GetDictionary) == 31 * sizeof(void*));
static_assert(offsetof(AIArtSuite, IsArtLayerGroup) == 37 * sizeof(void*));
static_assert(offsetof(AIArtSuite, IsArtStyledArt) == 40 * sizeof(void*));
static_assert(offsetof(AIArtSuite, GetArtLastChild) == 43 * sizeof(void*));
static_assert(offsetof(AIArtSuite, MarkDirty) == 74 * sizeof(void*));
static_assert(offsetof(AIArtSuite, GetSafeArtHandle) == 75 * sizeof(void*));

extern AIArtSuite* sAIArt;
