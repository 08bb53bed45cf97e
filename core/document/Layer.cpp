// The shared-record pattern of the layer handles and their operations, which forward to
// the implementation layer.
#include "core/document/Layer.h"

#include "aip/PluginGlobals.h"
#include "aip/art/Art.h"
#include "aip/document/Layer.h"
#include "core/art/Art.h"
#include "core/detail/Bridge.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/document/detail/__IntLayerData.h"

namespace zel::core {

// Frees the owned implementation layer and clears the pointers, so the record's memory holds no
// dangling pointer.
__IntLayerData::~__IntLayerData() {
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

namespace {

using LayerRecords = SharedRecord<__IntLayerData, &PluginGlobals::layers, &__IntLayerData::handle>;

}  // namespace

Layer::Layer() : data_(LayerRecords::fresh()) {}

// The layer handle is the key under which handles of one host layer find a single record. It is
// read before adoption, and a null implementation gives a null key.
Layer::Layer(zel::aip::Layer** impl)
    : data_(LayerRecords::adopt(impl, impl != nullptr && *impl != nullptr ? (*impl)->layerHandle() : nullptr)) {}

// A null record on the other side gives a fresh record instead of sharing it.
Layer::Layer(const Layer& other) : data_(other.data_ != nullptr ? LayerRecords::share(other.data_) : LayerRecords::fresh()) {}

Layer::~Layer() {
    // Without core globals the record is left as it is, not released.
    if (zel::aip::coreGlobals() == nullptr) return;  // the record stays as it is
    dropRecord();
}

void Layer::dropRecord() { LayerRecords::release(data_); }

Layer& Layer::operator=(const Layer& other) {
    LayerRecords::assign(data_, other.data_);
    return *this;
}

zel::aip::Layer* Layer::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

LayerHandle Layer::layerHandle() const { return impl() ? impl()->layerHandle() : nullptr; }
bool Layer::isEmpty() const { return impl() == nullptr; }
bool Layer::dispose() { return impl() && impl()->dispose(); }
bool Layer::editable() const { return impl() && impl()->editable(); }
void Layer::setEditable(bool editable) { if (impl()) impl()->setEditable(editable); }
bool Layer::locked() const { return impl() && impl()->locked(); }
void Layer::setLocked(bool locked) { if (impl()) impl()->setLocked(locked); }
bool Layer::hasArt() const { return impl() && impl()->hasArt(); }
bool Layer::hasSelectedArt() const { return impl() && impl()->hasSelectedArt(); }
void Layer::deselectArt() { if (impl()) impl()->deselectArt(); }
bool Layer::preview() const { return impl() && impl()->preview(); }
void Layer::setPreview(bool preview) { if (impl()) impl()->setPreview(preview); }
bool Layer::printed() const { return impl() && impl()->printed(); }
void Layer::setPrinted(bool printed) { if (impl()) impl()->setPrinted(printed); }
bool Layer::dimsPlacedImages() const { return impl() && impl()->dimsPlacedImages(); }
void Layer::setDimsPlacedImages(bool dims) { if (impl()) impl()->setDimsPlacedImages(dims); }
std::string Layer::title() const { return impl() ? impl()->title() : std::string(); }
void Layer::setTitle(const std::string& title) { if (impl()) impl()->setTitle(title); }
void Layer::show() { if (impl()) impl()->show(); }
void Layer::hide() { if (impl()) impl()->hide(); }
bool Layer::visible() const { return impl() && impl()->visible(); }
// There is no setter of its own: the flag picks show or hide, so an empty handle does nothing
// either way.
void Layer::setVisible(bool visible) { visible ? show() : hide(); }
bool Layer::isCurrent() const { return impl() && impl()->isCurrent(); }
bool Layer::updateValid() { return impl() && impl()->updateValid(); }

Color Layer::color() const { return impl() ? wrapColor(impl()->color()) : Color(); }

void Layer::setColor(const Color& color) {
    if (impl()) impl()->setColor(*color.impl());
}

// The implementation keeps its own group. The caller gets a clone owned by the new Art, or null
// for an empty handle or a layer without a group.
std::unique_ptr<Art> Layer::groupArt() const {
    const zel::aip::Art* group = impl() ? impl()->groupArt() : nullptr;
    if (group == nullptr) return nullptr;
    zel::aip::Art* clone = group->clone().release();
    return std::make_unique<Art>(&clone);
}

namespace {

// Null in, null out. Otherwise ownership of the implementation layer moves into the new public
// Layer through the pointer-to-pointer constructor.
std::unique_ptr<Layer> wrapNew(std::unique_ptr<zel::aip::Layer> layer) {
    if (layer == nullptr) return nullptr;
    zel::aip::Layer* raw = layer.release();
    return std::make_unique<Layer>(&raw);
}

}  // namespace

// Each navigation returns a new handle that owns the layer it was given. The result is null for an
// empty handle or when the implementation has no such layer.
std::unique_ptr<Layer> Layer::parent() const { return impl() ? wrapNew(impl()->parent()) : nullptr; }
std::unique_ptr<Layer> Layer::firstChild() const { return impl() ? wrapNew(impl()->firstChild()) : nullptr; }
std::unique_ptr<Layer> Layer::next() const { return impl() ? wrapNew(impl()->next()) : nullptr; }
std::unique_ptr<Layer> Layer::previous() const { return impl() ? wrapNew(impl()->previous()) : nullptr; }
std::unique_ptr<Layer> Layer::nextPreorder() const { return impl() ? wrapNew(impl()->nextPreorder()) : nullptr; }

// A record is treated as empty when its implementation is null. Two records compare through
// sameLayer on their implementations, not through pointer identity.
bool Layer::operator==(const Layer& other) const {
    return LayerRecords::equal(
        data_, other.data_, [](const __IntLayerData& record) { return record.impl == nullptr; },
        [](const __IntLayerData& mine, const __IntLayerData& theirs) { return mine.impl->sameLayer(theirs.impl); });
}

bool Layer::operator!=(const Layer& other) const { return !(*this == other); }

}  // namespace zel::core
