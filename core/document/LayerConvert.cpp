// Turning a sublayer into a group: the record leaves the registry and every handle of it
// is empty from then on.
#include <sdk/ai_layer.h>

#include "aip/PluginGlobals.h"
#include "aip/SuitePointers.h"
#include "aip/document/Layer.h"
#include "core/detail/PluginGlobals.h"
#include "core/document/Layer.h"
#include "core/document/detail/__IntLayerData.h"

namespace zel::core {

bool Layer::convertToGroup() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || impl() == nullptr || sAILayer == nullptr) return false;
    AILayerHandle layer = impl()->layerHandle();
    AILayerHandle parent = nullptr;
    AILayerHandle child = nullptr;
    if (layer == nullptr || sAILayer->GetLayerParent(layer, &parent) != kNoErr || parent == nullptr) return false;
    if (sAILayer->GetLayerFirstChild(layer, &child) != kNoErr || child != nullptr) return false;
    if (sAILayer->ChangeLayerToGroup(layer, nullptr) != kNoErr) return false;
    __IntLayerData* registered = nullptr;
    if (globals->layers.find(data_->handle, registered) && registered == data_) globals->layers.remove(data_->handle);
    delete data_->impl;
    data_->impl = nullptr;
    data_->handle = nullptr;
    return true;
}

}  // namespace zel::core
