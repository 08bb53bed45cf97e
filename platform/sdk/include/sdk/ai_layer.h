// "AI Layer Suite" 13: the layers of the current document. Layers nest (sublayers); the
// first layer of a list is the frontmost. Booleans go to the host as one byte and come
// back through a 32-bit out value.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAILayerSuite = "AI Layer Suite";
constexpr std::int32_t kAILayerSuiteVersion = 13;

// Function table of "AI Layer Suite" 13 in the host's order; unnamed entries are placeholders.
struct AILayerSuite {
    // 1st: the number of top-level layers of the current document.
    AIErr (*CountLayers)(ASInt32* count);
    // 2nd: the top-level layer at an index, 0 the frontmost.
    AIErr (*GetNthLayer)(ASInt32 index, AILayerHandle* layer);
    // 3rd: the layer new art goes into.
    AIErr (*GetCurrentLayer)(AILayerHandle* layer);
    void* reserved3;
    // 5th: the frontmost top-level layer.
    AIErr (*GetFirstLayer)(AILayerHandle* first);
    // 6th: the layer behind it among its siblings (null at the end).
    AIErr (*GetNextLayer)(AILayerHandle layer, AILayerHandle* next);
    // 7th: a new layer placed by a paint order relative to a layer (null: the top level).
    AIErr (*InsertLayer)(AILayerHandle layer, ASInt16 paintOrder, AILayerHandle* newLayer);
    // 8th
    AIErr (*DeleteLayer)(AILayerHandle layer);
    // 9th: replaces the text of the caller's string `title` with the layer's title.
    AIErr (*GetLayerTitle)(AILayerHandle layer, AIUnicodeStringRef title);
    // 10th: the host copies the text.
    AIErr (*SetLayerTitle)(AILayerHandle layer, AIUnicodeStringRef title);
    // 11th, 12th: the layer's colour.
    AIErr (*GetLayerColor)(AILayerHandle layer, AIRGBColor* color);
    AIErr (*SetLayerColor)(AILayerHandle layer, AIRGBColor color);
    // 13th to 22nd: the layer's flags.
    AIErr (*GetLayerVisible)(AILayerHandle layer, AIBoolean* visible);
    AIErr (*SetLayerVisible)(AILayerHandle layer, ASBoolean visible);
    AIErr (*GetLayerPreview)(AILayerHandle layer, AIBoolean* preview);
    AIErr (*SetLayerPreview)(AILayerHandle layer, ASBoolean preview);
    AIErr (*GetLayerEditable)(AILayerHandle layer, AIBoolean* editable);
    AIErr (*SetLayerEditable)(AILayerHandle layer, ASBoolean editable);
    AIErr (*GetLayerPrinted)(AILayerHandle layer, AIBoolean* printed);
    AIErr (*SetLayerPrinted)(AILayerHandle layer, ASBoolean printed);
    AIErr (*GetLayerDimPlacedImages)(AILayerHandle layer, AIBoolean* dims);
    AIErr (*SetLayerDimPlacedImages)(AILayerHandle layer, ASBoolean dims);
    void* reserved22[3];
    // 26th, 27th: whether the layer holds art, selected art.
    AIErr (*LayerHasArt)(AILayerHandle layer, AIBoolean* hasArt);
    AIErr (*LayerHasSelectedArt)(AILayerHandle layer, AIBoolean* hasSelected);
    // 28th
    AIErr (*DeselectArtOnLayer)(AILayerHandle layer);
    void* reserved28[3];
    // 32nd: the layer in front of it among its siblings (null at the start).
    AIErr (*GetPrevLayer)(AILayerHandle layer, AILayerHandle* prev);
    void* reserved32[2];
    // 35th: its frontmost sublayer (null when none).
    AIErr (*GetLayerFirstChild)(AILayerHandle layer, AILayerHandle* child);
    // 36th: the layer it is a sublayer of (null at the top level).
    AIErr (*GetLayerParent)(AILayerHandle layer, AILayerHandle* parent);
    void* reserved36;
    // 38th: turns a sublayer into a group of its parent layer; `group` may be null.
    AIErr (*ChangeLayerToGroup)(AILayerHandle layer, AIArtHandle* group);
    // 39th: the next layer of a walk that visits sublayers before the layers behind.
    AIErr (*GetNextPreorderLayer)(AILayerHandle layer, AILayerHandle* next);
};
static_assert(offsetof(AILayerSuite, CountLayers) == 0 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetNthLayer) == 1 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetCurrentLayer) == 2 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetFirstLayer) == 4 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetNextLayer) == 5 * sizeof(void*));
static_assert(offsetof(AILayerSuite, InsertLayer) == 6 * sizeof(void*));
static_assert(offsetof(AILayerSuite, DeleteLayer) == 7 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerTitle) == 8 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerTitle) == 9 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerColor) == 10 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerColor) == 11 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerVisible) == 12 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerVisible) == 13 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerPreview) == 14 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerPreview) == 15 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerEditable) == 16 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerEditable) == 17 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerPrinted) == 18 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerPrinted) == 19 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerDimPlacedImages) == 20 * sizeof(void*));
static_assert(offsetof(AILayerSuite, SetLayerDimPlacedImages) == 21 * sizeof(void*));
static_assert(offsetof(AILayerSuite, LayerHasArt) == 25 * sizeof(void*));
static_assert(offsetof(AILayerSuite, LayerHasSelectedArt) == 26 * sizeof(void*));
static_assert(offsetof(AILayerSuite, DeselectArtOnLayer) == 27 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetPrevLayer) == 31 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerFirstChild) == 34 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetLayerParent) == 35 * sizeof(void*));
static_assert(offsetof(AILayerSuite, ChangeLayerToGroup) == 37 * sizeof(void*));
static_assert(offsetof(AILayerSuite, GetNextPreorderLayer) == 38 * sizeof(void*));

extern AILayerSuite* sAILayer;
