// "AI Layer Suite" 13: the layers of the documents. Counts, indices and the first layer
// are of the current document's top-level layers; every other function takes a live layer
// of any open document. Setters mark the document modified; deleting a layer, changing it
// to a group and placing a sublayer into a layer need it unlocked.
#include <algorithm>
#include <cmath>

#include <sdk/ai_layer.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/layers.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// Null when no document is current; every caller turns that into kNoDocumentErr.
HostDocument* currentDocument(Application& app) {
    Documents& documents = Documents::of(app);
    return documents.find(documents.current());
}

HostLayer* findLayer(Application& app, AILayerHandle layer) {
    // Layers of all open documents share one artwork store, so any live layer handle resolves
    // whether or not its document is current.
    return Documents::of(app).artwork().findLayer(layer);
}

// A changed layer makes its document modified.
void modified(Application& app, const HostLayer& layer) { Documents::of(app).find(layer.document)->modified = true; }

// A null `found` is a valid answer (no such neighbour, child or parent) and still returns kNoErr;
// the handle is also recorded in the trace.
AIErr answerLayer(HostCall& call, AILayerHandle found, AILayerHandle* out) {
    *out = found;
    call.outHandle(found);
    return kNoErr;
}

AIErr CountLayers(HostCall& call, ASInt32* count) {
    if (!count) return kBadParameterErr;
    const HostDocument* document = currentDocument(call.app());
    if (!document) return kNoDocumentErr;
    *count = static_cast<ASInt32>(document->layers.size());
    call.outNum(*count);
    return kNoErr;
}

AIErr GetNthLayer(HostCall& call, ASInt32 index, AILayerHandle* layer) {
    if (!layer) return kBadParameterErr;
    const HostDocument* document = currentDocument(call.app());
    if (!document) return kNoDocumentErr;
    // With three top-level layers, indices 0 to 2 are valid; -1 and 3 both fail before any output
    // is written.
    if (index < 0 || static_cast<std::size_t>(index) >= document->layers.size()) return kBadParameterErr;
    return answerLayer(call, document->layers[static_cast<std::size_t>(index)], layer);
}

AIErr GetCurrentLayer(HostCall& call, AILayerHandle* layer) {
    if (!layer) return kBadParameterErr;
    const HostDocument* document = currentDocument(call.app());
    if (!document) return kNoDocumentErr;
    // The current layer is handed back as stored, with no further look-up.
    return answerLayer(call, document->currentLayer, layer);
}

AIErr GetFirstLayer(HostCall& call, AILayerHandle* layer) {
    if (!layer) return kBadParameterErr;
    const HostDocument* document = currentDocument(call.app());
    if (!document) return kNoDocumentErr;
    // This gives the same layer as GetNthLayer with index 0.
    return answerLayer(call, document->layers.front(), layer);
}

// The sibling `step` places from a layer (+1 behind, -1 in front), null past either end.
AIErr sibling(HostCall& call, AILayerHandle layer, int step, AILayerHandle* out) {
    if (!findLayer(call.app(), layer) || !out) return kBadParameterErr;
    // The list is the one that holds `layer`: either the top-level layers of its document or its
    // parent's sublayers.
    const std::vector<AILayerHandle>& list = layers::siblings(Documents::of(call.app()), layer);
    // For a list [A, B, C] and layer B at position 1, step +1 gives 2 (C) and step -1 gives 0 (A);
    // from A, step -1 gives -1, which lies outside the list and answers null.
    const auto at = std::find(list.begin(), list.end(), layer) - list.begin() + step;
    const bool within = at >= 0 && static_cast<std::size_t>(at) < list.size();
    return answerLayer(call, within ? list[static_cast<std::size_t>(at)] : nullptr, out);
}

AIErr GetNextLayer(HostCall& call, AILayerHandle layer, AILayerHandle* next) { return sibling(call, layer, 1, next); }

AIErr GetPrevLayer(HostCall& call, AILayerHandle layer, AILayerHandle* prev) { return sibling(call, layer, -1, prev); }

AIErr InsertLayer(HostCall& call, AILayerHandle layer, ASInt16 paintOrder, AILayerHandle* newLayer) {
    if (!newLayer) return kBadParameterErr;
    AILayerHandle made = nullptr;
    // Errors from layers::insert pass through unchanged, and `newLayer` is then left untouched.
    if (const AIErr err = layers::insert(call.app(), layer, paintOrder, made)) return err;
    return answerLayer(call, made, newLayer);
}

// The unlock rule and any other checks are in layers::remove; its result is returned as is.
AIErr DeleteLayer(HostCall& call, AILayerHandle layer) { return layers::remove(call.app(), layer); }

AIErr GetLayerTitle(HostCall& call, AILayerHandle layer, AIUnicodeStringRef title) {
    auto& strings = UnicodeStrings::of(call.app());
    const HostLayer* l = findLayer(call.app(), layer);
    if (!l || !strings.find(title)) return kBadParameterErr;
    // Titles are stored as UTF-8 and decoded into the plug-in's string object, which must already
    // exist.
    strings.setText(title, utf::decodeUtf8(l->properties.title));
    call.outStr(l->properties.title);
    return kNoErr;
}

AIErr SetLayerTitle(HostCall& call, AILayerHandle layer, AIUnicodeStringRef title) {
    HostLayer* l = findLayer(call.app(), layer);
    const HostString* s = UnicodeStrings::of(call.app()).find(title);
    if (!l || !s) return kBadParameterErr;
    // The plug-in's code points are re-encoded, so a title read back through GetLayerTitle matches
    // what was set.
    l->properties.title = utf::encodeUtf8(s->text);
    modified(call.app(), *l);
    return kNoErr;
}

// The trace shows the new title's text.
void recordSetTitle(HostCall& call, AILayerHandle layer, AIUnicodeStringRef title) {
    // The trace records the string's text instead of the opaque string reference.
    call.handle(layer).arg(UnicodeStrings::of(call.app()).traced(title));
}

// A stored component in 0..1 is scaled to 0..65535; for example, 0.5 gives 32767.5, which lround
// makes 32768, and values outside the range are clamped first.
ASUInt16 channel(AIReal value) { return static_cast<ASUInt16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535)); }

AIErr GetLayerColor(HostCall& call, AILayerHandle layer, AIRGBColor* color) {
    const HostLayer* l = findLayer(call.app(), layer);
    if (!l || !color) return kBadParameterErr;
    const Color& c = l->properties.color;
    *color = {channel(c.red), channel(c.green), channel(c.blue)};
    call.outNum(color->red).outNum(color->green).outNum(color->blue);
    return kNoErr;
}

AIErr SetLayerColor(HostCall& call, AILayerHandle layer, AIRGBColor color) {
    HostLayer* l = findLayer(call.app(), layer);
    if (!l) return kBadParameterErr;
    // This is the inverse of channel: 32768 / 65535 maps back through channel to 32768, so integer
    // channels round-trip exactly.
    l->properties.color = {color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0};
    modified(call.app(), *l);
    return kNoErr;
}

void recordSetColor(HostCall& call, AILayerHandle layer, AIRGBColor color) {
    // The trace shows the three integer channels instead of the struct.
    call.handle(layer).num(color.red).num(color.green).num(color.blue);
}

// The getter and setter of one flag of the layer properties.
template <bool LayerProperties::*Flag>
AIErr getFlag(HostCall& call, AILayerHandle layer, AIBoolean* value) {
    const HostLayer* l = findLayer(call.app(), layer);
    if (!l || !value) return kBadParameterErr;
    *value = l->properties.*Flag ? 1 : 0;
    call.outNum(*value);
    return kNoErr;
}

template <bool LayerProperties::*Flag>
AIErr setFlag(HostCall& call, AILayerHandle layer, ASBoolean value) {
    HostLayer* l = findLayer(call.app(), layer);
    if (!l) return kBadParameterErr;
    // Any non-zero value sets the flag; no flag setter checks whether the layer is locked.
    l->properties.*Flag = value != 0;
    modified(call.app(), *l);
    return kNoErr;
}

AIErr LayerHasArt(HostCall& call, AILayerHandle layer, AIBoolean* hasArt) {
    if (!findLayer(call.app(), layer) || !hasArt) return kBadParameterErr;
    bool any = false;
    // The callback ignores the art and only notes that at least one item was visited.
    layers::forEachArt(Documents::of(call.app()), layer, [&](HostArt&) { any = true; });
    *hasArt = any;
    call.outNum(*hasArt);
    return kNoErr;
}

AIErr LayerHasSelectedArt(HostCall& call, AILayerHandle layer, AIBoolean* hasSelected) {
    if (!findLayer(call.app(), layer) || !hasSelected) return kBadParameterErr;
    bool any = false;
    layers::forEachArt(Documents::of(call.app()), layer,
                       [&](HostArt& art) { any = any || (art.properties.userAttributes & layers::kSelected); });
    *hasSelected = any;
    call.outNum(*hasSelected);
    return kNoErr;
}

// Selection is not a change of the document: locked layers may be deselected and the
// modified flag stays.
AIErr DeselectArtOnLayer(HostCall& call, AILayerHandle layer) {
    if (!findLayer(call.app(), layer)) return kBadParameterErr;
    layers::forEachArt(Documents::of(call.app()), layer, [](HostArt& art) {
        // Both selection bits are cleared, so no visited art is left partly or fully selected.
        art.properties.userAttributes &= ~(layers::kSelected | layers::kFullySelected);
    });
    return kNoErr;
}

AIErr GetLayerFirstChild(HostCall& call, AILayerHandle layer, AILayerHandle* child) {
    const HostLayer* l = findLayer(call.app(), layer);
    if (!l || !child) return kBadParameterErr;
    // A layer with no sublayers answers null with kNoErr, not an error.
    return answerLayer(call, l->sublayers.empty() ? nullptr : l->sublayers.front(), child);
}

AIErr GetLayerParent(HostCall& call, AILayerHandle layer, AILayerHandle* parent) {
    const HostLayer* l = findLayer(call.app(), layer);
    if (!l || !parent) return kBadParameterErr;
    // Top-level layers answer their stored parent, which may be null.
    return answerLayer(call, l->parent, parent);
}

AIErr ChangeLayerToGroup(HostCall& call, AILayerHandle layer, AIArtHandle* group) {
    AIArtHandle made = nullptr;
    if (const AIErr err = layers::toGroup(call.app(), layer, made)) return err;
    // The out pointer is optional, but the new group is recorded in the trace either way; checks
    // and errors come from layers::toGroup.
    if (group) *group = made;
    call.outHandle(made);
    return kNoErr;
}

AIErr GetNextPreorderLayer(HostCall& call, AILayerHandle layer, AILayerHandle* next) {
    if (!findLayer(call.app(), layer) || !next) return kBadParameterErr;
    // The preorder order itself is defined by layers::nextPreorder; this function only validates
    // the inputs and answers.
    return answerLayer(call, layers::nextPreorder(Documents::of(call.app()), layer), next);
}

}  // namespace

namespace suites {
const SuiteDef& layerSuite() {
    using T = AILayerSuite;
    using P = LayerProperties;
    // The table and its definition are built once, on the first call, and the SuiteDef refers to
    // this single static table.
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAILayerSuite, kAILayerSuiteVersion)
            .fn<&T::CountLayers, &CountLayers>("CountLayers")
            .fn<&T::GetNthLayer, &GetNthLayer>("GetNthLayer")
            .fn<&T::GetCurrentLayer, &GetCurrentLayer>("GetCurrentLayer")
            .fn<&T::GetFirstLayer, &GetFirstLayer>("GetFirstLayer")
            .fn<&T::GetNextLayer, &GetNextLayer>("GetNextLayer")
            .fn<&T::InsertLayer, &InsertLayer>("InsertLayer")
            .fn<&T::DeleteLayer, &DeleteLayer>("DeleteLayer")
            .fn<&T::GetLayerTitle, &GetLayerTitle>("GetLayerTitle")
            .fn<&T::SetLayerTitle, &SetLayerTitle, &recordSetTitle>("SetLayerTitle")
            .fn<&T::GetLayerColor, &GetLayerColor>("GetLayerColor")
            .fn<&T::SetLayerColor, &SetLayerColor, &recordSetColor>("SetLayerColor")
            .fn<&T::GetLayerVisible, &getFlag<&P::visible>>("GetLayerVisible")
            .fn<&T::SetLayerVisible, &setFlag<&P::visible>>("SetLayerVisible")
            .fn<&T::GetLayerPreview, &getFlag<&P::preview>>("GetLayerPreview")
            .fn<&T::SetLayerPreview, &setFlag<&P::preview>>("SetLayerPreview")
            .fn<&T::GetLayerEditable, &getFlag<&P::editable>>("GetLayerEditable")
            .fn<&T::SetLayerEditable, &setFlag<&P::editable>>("SetLayerEditable")
            .fn<&T::GetLayerPrinted, &getFlag<&P::printed>>("GetLayerPrinted")
            .fn<&T::SetLayerPrinted, &setFlag<&P::printed>>("SetLayerPrinted")
            .fn<&T::GetLayerDimPlacedImages, &getFlag<&P::dimsPlacedImages>>("GetLayerDimPlacedImages")
            .fn<&T::SetLayerDimPlacedImages, &setFlag<&P::dimsPlacedImages>>("SetLayerDimPlacedImages")
            .fn<&T::LayerHasArt, &LayerHasArt>("LayerHasArt")
            .fn<&T::LayerHasSelectedArt, &LayerHasSelectedArt>("LayerHasSelectedArt")
            .fn<&T::DeselectArtOnLayer, &DeselectArtOnLayer>("DeselectArtOnLayer")
            .fn<&T::GetPrevLayer, &GetPrevLayer>("GetPrevLayer")
            .fn<&T::GetLayerFirstChild, &GetLayerFirstChild>("GetLayerFirstChild")
            .fn<&T::GetLayerParent, &GetLayerParent>("GetLayerParent")
            .fn<&T::ChangeLayerToGroup, &ChangeLayerToGroup>("ChangeLayerToGroup")
            .fn<&T::GetNextPreorderLayer, &GetNextPreorderLayer>("GetNextPreorderLayer")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
