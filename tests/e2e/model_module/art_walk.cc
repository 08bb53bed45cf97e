// Layers and art: a new layer, a group with two paths and a text frame placed into the
// layers, named through their UIDs and read back (kinds, matches, the tree, bounds,
// transforms, flags), then duplicated, reordered and disposed.
#include <sdk/ai_art.h>

#include <memory>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/art/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/ArtIterator.h"
#include "core/art/UID.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/geo/Angle.h"
#include "core/geo/TransformMatrix.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

using zel::core::Art;
using zel::core::Layer;

// Builds the host art with its type and placement order, placed relative to the implementation of
// prep when one is given and to nothing otherwise, then wraps it. A null result stands for every
// failure, so callers test for null and never for an empty art.
std::unique_ptr<Art> newArt(short hostType, short hostOrder, const Art* prep) {
    auto* impl = new zel::aip::Art(hostType, hostOrder, prep != nullptr ? prep->impl() : nullptr);
    auto art = std::make_unique<Art>(&impl);  // takes the implementation, also an invalid one
    // Returning null here destroys the wrapper together with the implementation it has taken, so
    // nothing is left for this function to free.
    if (art->isEmpty()) return nullptr;
    return art;
}

// Goes to the aip application directly to insert the layer above all the others. A missing
// application, document or inserted layer each give null.
std::unique_ptr<Layer> newLayer() {
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    zel::aip::CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    if (document == nullptr) return nullptr;
    std::unique_ptr<zel::aip::Layer> made = document->insertLayer(kPlaceAboveAll, nullptr);
    if (made == nullptr) return nullptr;
    // Ownership passes from the unique_ptr to the core Layer, which takes the raw pointer by
    // address. Without the release, the layer would have two owners.
    zel::aip::Layer* impl = made.release();
    return std::make_unique<Layer>(&impl);
}

namespace {

// Notes every flag of the layer in one line and then its links. Each link is noted only by whether
// the call returned a layer, and the layers it returns are freed when the function ends.
void walkLayer(const Layer& layer) {
    note("layer \"" + layer.title() + "\" visible " + number(layer.visible()) + " editable " +
         number(layer.editable()) + " locked " + number(layer.locked()) + " preview " + number(layer.preview()) +
         " printed " + number(layer.printed()) + " dims " + number(layer.dimsPlacedImages()) + " current " +
         number(layer.isCurrent()) + " has art " + number(layer.hasArt()) + " selected art " +
         number(layer.hasSelectedArt()));
    const zel::core::Color color = layer.color();
    (void)color;
    // Not every layer yields a group art, so the group line is noted only when one comes back.
    std::unique_ptr<Art> group = layer.groupArt();
    if (group != nullptr) note("layer group art: layer group " + number(group->isLayerGroup()));
    std::unique_ptr<Layer> parent = layer.parent();
    std::unique_ptr<Layer> child = layer.firstChild();
    std::unique_ptr<Layer> next = layer.next();
    std::unique_ptr<Layer> previous = layer.previous();
    std::unique_ptr<Layer> preorder = layer.nextPreorder();
    note("layer links: parent " + number(parent != nullptr) + " child " + number(child != nullptr) + " next " +
         number(next != nullptr) + " previous " + number(previous != nullptr) + " preorder " +
         number(preorder != nullptr));
}

// Each setter gets one fixed value. Hide and show run in turn and are then followed by
// setVisible(true), so the layer ends titled "Model Walk" and visible.
void setLayerFlags(Layer& layer) {
    layer.setTitle("Model Walk");
    layer.setPreview(true);
    layer.setPrinted(false);
    layer.setDimsPlacedImages(true);
    layer.setColor(zel::core::Color());
    layer.hide();
    layer.show();
    layer.setVisible(true);
    layer.setLocked(true);
    layer.setEditable(true);
    layer.deselectArt();
    layer.updateValid();
}

// The count is cast to the signed type of the index so the comparison is between like types. An
// index that yields no layer is skipped rather than ending the walk.
void walkLayers(const zel::core::CurrentDocument& document) {
    note("layers " + number(document.layerCount()));
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(document.layerCount()); ++index) {
        std::unique_ptr<Layer> layer = document.layerAtIndex(index);
        if (layer != nullptr) walkLayer(*layer);
    }
    std::unique_ptr<Layer> current = document.currentLayer();
    std::unique_ptr<Layer> first = document.firstLayer();
    if (current != nullptr && first != nullptr) note("current is first " + number(*current == *first));
}

// Names the art through its UID and checks the round trip: the name resolved back to art must
// equal the original. A second UID asked of the same art must equal the first. Art without a UID
// is passed over silently.
void nameArt(const Art& art, const std::string& name) {
    std::unique_ptr<zel::core::UID> uid(art.uid());
    if (uid == nullptr) return;
    uid->setName(name);
    std::unique_ptr<Art> named = uid->art();
    note("uid name \"" + uid->name() + "\" names the art " + number(named != nullptr && *named == art) +
         " uuid " + art.uuid());
    std::unique_ptr<zel::core::UID> again(art.uid());
    if (again != nullptr) note("uid again equal " + number(*again == *uid));
}

// Notes the art's kind, its child count and its links, with an empty title when it has no layer.
// It then counts the children by walking them, and that count can be set against childCount.
void walkTree(const Art& art) {
    std::unique_ptr<Art> parent = art.parent();
    std::unique_ptr<Art> first = art.firstChild();
    std::unique_ptr<Art> last = art.lastChild();
    std::unique_ptr<Art> next = art.nextSibling();
    std::unique_ptr<Art> prior = art.priorSibling();
    std::unique_ptr<Layer> layer = art.layer();
    note("art type " + number(art.artType()) + " children " + number(art.childCount()) + " parent " +
         number(parent != nullptr) + " first " + number(first != nullptr) + " last " + number(last != nullptr) +
         " next " + number(next != nullptr) + " prior " + number(prior != nullptr) + " layer \"" +
         (layer != nullptr ? layer->title() : std::string()) + "\"");
    if (first == nullptr) return;
    std::size_t count = 0;
    // The iterator starts from the first child. Only the entries that yield an art are counted.
    for (std::unique_ptr<zel::core::ArtIterator> it = first->iterator(); !it->atEnd(); it->next()) {
        std::unique_ptr<Art> child = it->art();
        if (child != nullptr) ++count;
    }
    note("children walked " + number(static_cast<double>(count)));
}

// The bounds queries are made for their calls alone, and their results are not kept. The moves
// that follow build on one another, so the final left and top reflect the whole sequence, in
// order, from offset through scaleStrokes.
void walkGeometry(Art& art) {
    const zel::core::ArtboardRect bounds = art.bounds();
    (void)bounds;
    note("geometry left " + number(art.left()) + " top " + number(art.top()) + " width " + number(art.width()) +
         " height " + number(art.height()) + " area " + number(art.area()) + " length " + number(art.length()));
    art.extendedBounds();
    art.boundsWithOptions(0x40);
    art.updateBounds();
    // This one translation of 10, 20 is used twice, by transformedBounds and later by transform.
    zel::core::TransformMatrix matrix;
    matrix.setTranslation(10, 20);
    art.transformedBounds(matrix, 0);
    art.offset(5, 5);
    art.rotate(zel::core::Angle(90, zel::core::Angle::Degrees));
    art.scale(2, 0.5);
    art.scaleUniform(1.5, true);
    art.moveTo(zel::core::ArtboardPoint(100, 100), zel::core::ArtboardPoint(0, 0));
    art.transform(matrix, true);
    art.scaleStrokes(2);
    note("moved left " + number(art.left()) + " top " + number(art.top()));
}

// Each state is set, noted and then undone before the next, so the group ends deselected, shown
// and unlocked. Opacity 0.5, blend mode 1 and knockout 1 stay in place afterwards.
void walkStates(Art& art) {
    art.select();
    note("selected " + number(art.isSelected()) + " fully " + number(art.isFullySelected()));
    art.deselect();
    art.setHidden(true);
    note("hidden " + number(art.isHidden()));
    art.setHidden(false);
    art.setLocked(true);
    note("locked " + number(art.isLocked()) + " editable " + number(art.isEditable()));
    art.setLocked(false);
    art.setCenterPointVisible(true);
    note("centre point " + number(art.isCenterPointVisible()) + " attributes " + number(art.attributes()));
    art.setOpacity(0.5);
    art.setBlendMode(1);
    art.setKnockout(1);
    note("opacity " + number(art.opacity()) + " blend " + number(art.blendMode()) + " knockout " +
         number(art.knockout()) + " inherited " + number(art.inheritedKnockout()));
    art.setClipGroup(false);
    note("clip " + number(art.isClipGroup()) + " fill " + number(art.hasFill()) + " stroke " + number(art.hasStroke()) +
         " styled " + number(art.isStyledArt()) + " valid " + number(art.isValid()));
}

// A mask of -1 has every bit set, so the first count takes in every kind. The second count is
// limited to the three masks named in the note.
void walkSearches(const zel::core::CurrentDocument& document, const Art& group) {
    note("art of every kind " + number(static_cast<double>(document.artOfTypes(-1).size())) + ", of groups, paths and text " +
         number(static_cast<double>(document.artOfTypes(0x1 | 0x2 | 0x80).size())));
    // Both specs go to the same matchingArt call: the first matches art of mask 0x2, and the
    // second matches art of mask 0x80 whose attribute 0x4 is clear.
    std::vector<zel::core::ArtSearchSpec> specs(2);
    specs[0].typeMask = 0x2;
    specs[1].typeMask = 0x80;
    specs[1].attributes = 0x4;  // hidden
    specs[1].mode = zel::core::ArtSearchSpec::kAttributesClear;
    note("matching art in the group " + number(static_cast<double>(group.matchingArt(specs).size())));
}

// The path copy is placed above the path, then moved inside the group at the bottom, then below
// the path, and the group's child count is noted after these moves. The group copy has its
// children disposed before the copy itself.
void reorderAndDispose(const Art& group, const Art& path) {
    std::unique_ptr<Art> copy = path.duplicate(Art::kAbove, &path);
    std::unique_ptr<Art> groupCopy = group.duplicate(Art::kBelowAll, nullptr);
    note("copies " + number(copy != nullptr) + " " + number(groupCopy != nullptr));
    if (copy != nullptr) {
        copy->reorder(Art::kInsideOnBottom, &group);
        copy->reorder(Art::kBelow, &path);
        note("copy after reorder: children of the group " + number(group.childCount()));
        note("copy disposed " + number(copy->dispose()));
    }
    if (groupCopy != nullptr) {
        note("group copy children disposed " + number(groupCopy->disposeChildren()));
        note("group copy disposed " + number(groupCopy->dispose()));
    }
}

}  // namespace

// Runs the whole walk against the current document. The first layer is taken before newLayer runs,
// so that the new layer can later be told apart from it.
void walkLayersAndArt() {
    zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
    if (document == nullptr) return note("no document");
    note("document \"" + document->fileName() + "\" path \"" + document->filePath() + "\" scale " +
         number(document->documentScale()) + " artboards " + number(document->artboardCount()));
    std::unique_ptr<Layer> first = document->firstLayer();
    std::unique_ptr<Layer> layer = newLayer();
    if (layer != nullptr) setLayerFlags(*layer);

    std::unique_ptr<Art> group = newArt(kGroupArt, kPlaceAboveAll, nullptr);
    std::unique_ptr<Art> path = group != nullptr ? newArt(kPathArt, kPlaceInsideOnTop, group.get()) : nullptr;
    std::unique_ptr<Art> back = group != nullptr ? newArt(kPathArt, kPlaceInsideOnBottom, group.get()) : nullptr;
    std::unique_ptr<Art> firstGroup = first != nullptr ? first->groupArt() : nullptr;
    // When the first layer has no group art, prep is null and the text is tried with no reference.
    // If that also fails, it is placed below all art.
    std::unique_ptr<Art> text = newArt(kTextFrameArt, kPlaceInsideOnTop, firstGroup.get());
    if (text == nullptr) text = newArt(kTextFrameArt, kPlaceBelowAll, nullptr);
    note("made group " + number(group != nullptr) + " paths " + number(path != nullptr) + " " +
         number(back != nullptr) + " text " + number(text != nullptr));

    walkLayers(*document);
    for (const auto& [art, name] : {std::pair{group.get(), "Model Group"}, std::pair{path.get(), "Model Path"},
                                    std::pair{back.get(), "Model_Back 2"}, std::pair{text.get(), "Model Text"}}) {
        if (art != nullptr) nameArt(*art, name);
    }
    // Each walk runs only when its art was made. The group is walked before walkGeometry moves the
    // path inside it.
    if (group != nullptr) {
        walkSearches(*document, *group);
        walkTree(*group);
        walkStates(*group);
        walkDictionaries(*group);
    }
    if (path != nullptr) {
        walkTree(*path);
        walkPath(*path);
        walkGeometry(*path);
    }
    if (text != nullptr) {
        walkTree(*text);
        walkGeometry(*text);
    }
    // The copies go first, because reorderAndDispose needs both the group and the path still
    // alive.
    if (group != nullptr && path != nullptr) reorderAndDispose(*group, *path);
    if (back != nullptr) note("back path disposed " + number(back->dispose()));
    document->deselectAll();
    // The new layer is disposed only when it differs from the layer that was first before it was
    // inserted, so the walk never disposes that earlier layer.
    if (layer != nullptr && first != nullptr && !(*layer == *first)) note("new layer disposed " + number(layer->dispose()));
    note("layers at the end " + number(document->layerCount()));
}

}  // namespace modelwalk
