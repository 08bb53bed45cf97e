/*
 * Wraps one host layer by holding an Art for the first art of that layer, and asks the host for
 * the layer of that art on each call. Each operation first checks isValid(): the valid_ flag and a
 * group art both present. An invalid layer answers false, null, an empty string or a default
 * Color, and sends nothing to the host. Navigation builds new owned Layer objects from the host's
 * handles. LayerIterator keeps a window of previous, current and next layers, and deletes the ones
 * it fetched but never the borrowed start.
 */
#include "aip/document/Layer.h"

#include <sdk/ai_error.h>

#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/ArtSuites.h"
#include "aip/document/CurrentDocument.h"
#include "aip/text/HostText.h"

namespace zel::aip {

namespace {

// Gives null when the art suite is missing, the host call fails or the layer has no first art; a
// Layer built from that null has no group art and so is not valid.
std::unique_ptr<Art> groupArtOf(AILayerHandle layer) {
    AIArtHandle group = nullptr;
    if (sAIArt == nullptr || sAIArt->GetFirstArtOfLayer(layer, &group) != kNoErr || group == nullptr) return nullptr;
    return std::make_unique<Art>(group);
}

using LayerStep = AIErr (*)(AILayerHandle, AILayerHandle*);

// A null start, a host error or a null result all give null, so the end of a list or the lack of a
// parent comes back as null rather than as an invalid Layer.
std::unique_ptr<Layer> stepTo(AILayerHandle from, LayerStep call) {
    AILayerHandle to = nullptr;
    if (from == nullptr || call(from, &to) != kNoErr || to == nullptr) return nullptr;
    return std::make_unique<Layer>(to);
}

}  // namespace

// The suites are ensured before any host call. A null handle leaves groupArt_ null, so the layer
// is invalid even though valid_ keeps its default of true.
Layer::Layer(AILayerHandle handle) {
    ensureSuites({
        {kAIArtSuite, kAIArtSuiteVersion, &sAIArt},
        {kAILayerSuite, kAILayerSuiteVersion, &sAILayer},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
    });
    if (handle != nullptr) groupArt_ = groupArtOf(handle);
}

// Used only by clone, to carry the validity flag over together with a separate group art.
Layer::Layer(bool valid, std::unique_ptr<Art> groupArt) : valid_(valid), groupArt_(std::move(groupArt)) {}

Layer::~Layer() = default;

// The group art is cloned, so the copy and the original each own their own Art and can be disposed
// of independently.
std::unique_ptr<Layer> Layer::clone() const {
    return std::unique_ptr<Layer>(new Layer(valid_, groupArt_ != nullptr ? groupArt_->clone() : nullptr));
}

// The handle is not stored; it is derived from the group art on each call, and is null when
// invalid or when the host call fails.
AILayerHandle Layer::layerHandle() const {
    AILayerHandle layer = nullptr;
    if (!isValid() || sAIArt == nullptr || sAIArt->GetLayerOfArt(groupArt_->artHandle(), &layer) != kNoErr) {
        return nullptr;
    }
    return layer;
}

// layerHandle() needs the group art, so it is read before groupArt_ is reset. The object becomes
// invalid whether or not the delete succeeded, and the return value only reports what the host
// said.
bool Layer::dispose() {
    if (!isValid() || sAILayer == nullptr) return false;
    const bool deleted = sAILayer->DeleteLayer(layerHandle()) == kNoErr;
    groupArt_.reset();
    valid_ = false;
    return deleted;
}

namespace {

// The flag starts at 0, so a getter that leaves it unwritten reads as false.
bool readFlag(AIErr (*get)(AILayerHandle, AIBoolean*), AILayerHandle layer) {
    AIBoolean flag = 0;
    get(layer, &flag);
    return flag != 0;
}

}  // namespace

// Editable only when both the host layer flag and the group art say so.
bool Layer::editable() const {
    return isValid() && sAILayer != nullptr && readFlag(sAILayer->GetLayerEditable, layerHandle()) &&
           groupArt_->isEditable();
}

// Sets the layer flag and the group art together, so editable() reads back what was set.
void Layer::setEditable(bool editable) {
    if (!isValid() || sAILayer == nullptr) return;
    sAILayer->SetLayerEditable(layerHandle(), editable);
    groupArt_->setEditable(editable);
}

// Not simply !editable(): an invalid layer is neither locked nor editable.
bool Layer::locked() const { return isValid() && !editable(); }
void Layer::setLocked(bool locked) { setEditable(!locked); }

// The host title is converted to UTF-8; an ai::Error from the string handling gives an empty
// string.
std::string Layer::title() const {
    if (!isValid() || sAILayer == nullptr) return {};
    try {
        ai::UnicodeString title;
        sAILayer->GetLayerTitle(layerHandle(), title.ref());
        return unicodeStringToUtf8(title);
    } catch (const ai::Error&) {
        return {};
    }
}

void Layer::setTitle(const std::string& title) {
    if (!isValid() || sAILayer == nullptr) return;
    try {
        sAILayer->SetLayerTitle(layerHandle(), utf8ToUnicodeString(title).ref());
    } catch (const ai::Error&) {
        // The title stays as it was.
    }
}

void Layer::show() {
    if (isValid() && sAILayer != nullptr) sAILayer->SetLayerVisible(layerHandle(), true);
}
void Layer::hide() {
    if (isValid() && sAILayer != nullptr) sAILayer->SetLayerVisible(layerHandle(), false);
}
bool Layer::visible() const {
    return isValid() && sAILayer != nullptr && readFlag(sAILayer->GetLayerVisible, layerHandle());
}
void Layer::setVisible(bool visible) { visible ? show() : hide(); }

const Art* Layer::groupArt() const { return isValid() ? groupArt_.get() : nullptr; }

// Requires an open host document, and compares host handles rather than objects.
bool Layer::isCurrent() const {
    AILayerHandle current = nullptr;
    if (!isValid() || sAILayer == nullptr || hostCurrentDocument() == nullptr ||
        sAILayer->GetCurrentLayer(&current) != kNoErr || current == nullptr) {
        return false;
    }
    return current == layerHandle();
}

bool Layer::hasArt() const { return isValid() && sAILayer != nullptr && readFlag(sAILayer->LayerHasArt, layerHandle()); }
bool Layer::hasSelectedArt() const {
    return isValid() && sAILayer != nullptr && readFlag(sAILayer->LayerHasSelectedArt, layerHandle());
}

void Layer::deselectArt() {
    if (!isValid() || sAILayer == nullptr) return;
    // Sublayers first, the deepest first of all.
    for (std::unique_ptr<Layer> child = firstChild(); child != nullptr; child = child->next()) child->deselectArt();
    sAILayer->DeselectArtOnLayer(layerHandle());
}

// Reads and writes both use 16-bit channel depth, so a colour round-trips without depth
// conversion.
Color Layer::color() const {
    if (!isValid() || sAILayer == nullptr) return Color();
    AIRGBColor rgb{0, 0, 0};
    sAILayer->GetLayerColor(layerHandle(), &rgb);
    return Color(rgb, kRGBDepth16Bit);
}

void Layer::setColor(const Color& color) {
    if (!isValid() || sAILayer == nullptr) return;
    AIRGBColor rgb{};
    color.asAIRGBColor(rgb, kRGBDepth16Bit);
    sAILayer->SetLayerColor(layerHandle(), rgb);
}

// Each call returns a fresh owned Layer, or null at the end of the host's list.
std::unique_ptr<Layer> Layer::parent() const {
    return isValid() && sAILayer ? stepTo(layerHandle(), sAILayer->GetLayerParent) : nullptr;
}
std::unique_ptr<Layer> Layer::firstChild() const {
    return isValid() && sAILayer ? stepTo(layerHandle(), sAILayer->GetLayerFirstChild) : nullptr;
}
std::unique_ptr<Layer> Layer::next() const {
    return isValid() && sAILayer ? stepTo(layerHandle(), sAILayer->GetNextLayer) : nullptr;
}
std::unique_ptr<Layer> Layer::previous() const {
    return isValid() && sAILayer ? stepTo(layerHandle(), sAILayer->GetPrevLayer) : nullptr;
}
std::unique_ptr<Layer> Layer::nextPreorder() const {
    return isValid() && sAILayer ? stepTo(layerHandle(), sAILayer->GetNextPreorderLayer) : nullptr;
}

bool Layer::preview() const { return isValid() && sAILayer && readFlag(sAILayer->GetLayerPreview, layerHandle()); }
void Layer::setPreview(bool on) {
    if (isValid() && sAILayer) sAILayer->SetLayerPreview(layerHandle(), on);
}
bool Layer::printed() const { return isValid() && sAILayer && readFlag(sAILayer->GetLayerPrinted, layerHandle()); }
void Layer::setPrinted(bool on) {
    if (isValid() && sAILayer) sAILayer->SetLayerPrinted(layerHandle(), on);
}
bool Layer::dimsPlacedImages() const {
    return isValid() && sAILayer && readFlag(sAILayer->GetLayerDimPlacedImages, layerHandle());
}
void Layer::setDimsPlacedImages(bool on) {
    if (isValid() && sAILayer) sAILayer->SetLayerDimPlacedImages(layerHandle(), on);
}

// Compares host handles, so a clone and its original count as the same layer; an invalid this
// always gives false.
bool Layer::sameLayer(const Layer* other) const {
    return isValid() && other != nullptr && layerHandle() == other->layerHandle();
}

// valid_ is ANDed with its old value, so once false it stays false; otherwise it follows the group
// art's own validity.
bool Layer::updateValid() {
    valid_ = groupArt_ != nullptr && valid_ && groupArt_->isValid();
    return valid_;
}

// The iterator borrows this layer as its start, so the layer must outlive the iterator.
std::unique_ptr<LayerIterator> Layer::iterator() const { return std::make_unique<LayerIterator>(this); }

// The start is the current layer; its neighbours are fetched now and owned by the iterator.
LayerIterator::LayerIterator(const Layer* start) : start_(start), current_(start) {
    if (start == nullptr) return;
    previous_ = start->previous().release();
    next_ = start->next().release();
}

// Deletes every layer the iterator holds except the borrowed start.
LayerIterator::~LayerIterator() {
    dropUnlessStart(current_);
    dropUnlessStart(previous_);
    dropUnlessStart(next_);
    if (ownsStart_) delete start_;
}

void LayerIterator::dropUnlessStart(const Layer* layer) {
    if (layer != start_) delete layer;
}

// Shifts the window by one. For example, with start A followed by B and C: after construction
// current=A and next=B; advance gives previous=A, current=B, next=C. The old previous is deleted,
// but A is kept because it is the start.
void LayerIterator::advance() {
    if (current_ == nullptr && next_ == nullptr) return;
    const Layer* oldPrevious = previous_;
    previous_ = current_;
    current_ = next_;
    next_ = current_ != nullptr ? current_->next().release() : nullptr;
    dropUnlessStart(oldPrevious);
}

// When a previous layer exists, the end is reached only when both current and next are null;
// otherwise it is reached as soon as current is null.
bool LayerIterator::atEnd() const {
    if (previous_ != nullptr) return current_ == nullptr && next_ == nullptr;
    return current_ == nullptr;
}

}  // namespace zel::aip
