// The document store, and the user's side of documents: opening, switching, closing, and
// changing artboards.
#include <aihost/documents.h>
#include <aihost/resources.h>

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <type_traits>

#include <aihost/dictionaries.h>
#include <aihost/document_file.h>
#include <aihost/utf.h>

namespace aihost {

namespace {

// Ids count up from 1 in one counter shared by every document, so 0 never names an artboard;
// findArtboard relies on this and treats 0 as none.
std::uint64_t nextArtboardId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Each layer counts once plus all its sublayers at every depth: two top layers, the first with
// three sublayers, give 5.
std::int32_t countLayers(const std::vector<LayerSpec>& layers) {
    std::int32_t n = 0;
    for (const LayerSpec& layer : layers) n += 1 + countLayers(layer.sublayers);
    return n;
}

// A document file's DocumentFileError told as the host's ("aihost: ...").
template <class Act>
auto asHosts(Act act) {
    // Only a DocumentFileError is rethrown, with "aihost: " put before its message; other
    // exceptions pass through unchanged. Whatever act returns is returned, and a void act works
    // too.
    try {
        return act();
    } catch (const DocumentFileError& e) {
        throw DocumentFileError(std::string("aihost: ") + e.what());
    }
}

// The live art of a document lent to its save: the layers of the values written, each
// found with its live layer.
class LiveArt final : public LentArt {
public:
    // The live list must match the specs in shape: pair indexes live by each spec's position at
    // every depth. The spec vector must outlive this object, since its elements' addresses are
    // kept.
    LiveArt(Artwork& artwork, Dictionaries& dictionaries, const std::vector<LayerSpec>& specs,
            const std::vector<AILayerHandle>& live)
        : artwork_(artwork), dictionaries_(dictionaries) {
        pair(specs, live);
    }

    std::span<const AIArtHandle> ofLayer(const LayerSpec& spec) const override {
        // layers_.at throws std::out_of_range for any LayerSpec other than the very objects paired
        // at construction; lookup is by address, so a copy of a spec does not match.
        const HostLayer& layer = *artwork_.findLayer(layers_.at(&spec));
        const std::span<const AIArtHandle> group = artwork_.findArt(layer.group)->children;
        // The layer group holds its sublayers' groups first.
        return group.subspan(std::min(layer.sublayers.size(), group.size()));
    }
    const ArtProperties& properties(AIArtHandle art) const override { return artwork_.findArt(art)->properties; }
    std::span<const AIArtHandle> children(AIArtHandle art) const override { return artwork_.findArt(art)->children; }
    DictionarySpec dictionary(AIArtHandle art) const override { return dictionaries_.artDictionarySpec(art); }

private:
    // Walks both trees depth first in step, keying each spec's address to the live layer at the
    // same position.
    void pair(const std::vector<LayerSpec>& specs, const std::vector<AILayerHandle>& live) {
        for (std::size_t i = 0; i < specs.size(); ++i) {
            layers_.emplace(&specs[i], live[i]);
            pair(specs[i].sublayers, artwork_.findLayer(live[i])->sublayers);
        }
    }

    Artwork& artwork_;
    Dictionaries& dictionaries_;
    std::map<const LayerSpec*, AILayerHandle> layers_;
};

}  // namespace

// Every call mints a new id, so adding the same spec twice gives two distinct artboards.
HostArtboard Documents::artboard(const ArtboardSpec& spec) {
    HostArtboard a;
    a.id = nextArtboardId();
    a.bounds = spec.bounds;
    a.name = spec.name;
    a.rulerOrigin = spec.rulerOrigin;
    return a;
}

// Unlike make, this only opens: the dictionaries gathered while building the art are not loaded
// into the application, and resources are not loaded.
AIDocumentHandle Documents::open(const DocumentSpec& spec) {
    ArtDictionaries dictionaries;
    return openFrom(spec, dictionaries);
}

// A const Spec has its layer art copied by build; a non-const one goes to buildTaking, which may
// take it from spec. Every other field is copied either way.
template <class Spec>
AIDocumentHandle Documents::openFrom(Spec& spec, ArtDictionaries& dictionaries) {
    HostDocument document;
    document.name = spec.name;
    document.path = spec.path;
    document.modified = spec.modified;
    document.scale = spec.scale;
    for (const ArtboardSpec& a : spec.artboards) document.artboards.push_back(artboard(a));
    document.active = spec.activeArtboard;
    document.viewState = spec.view;
    document.charStyles = spec.charStyles;
    document.paraStyles = spec.paraStyles;
    // The document needs its handle before its view, since the view maps back to it, and before
    // its layers, since build takes the handle.
    AIDocumentHandle handle = table_.add<AIDocumentHandle>(std::move(document));
    table_.find(handle)->view = views_.add<AIDocumentViewHandle>(handle);
    HostDocument& made = *table_.find(handle);
    if constexpr (std::is_const_v<Spec>) made.layers = artwork_.build(handle, spec.layers, dictionaries);
    else made.layers = artwork_.buildTaking(handle, spec.layers, dictionaries);
    // The first top-level layer becomes current, or null when there are none;
    // Application::newDocument refuses an empty layer list, but open itself does not.
    made.currentLayer = made.layers.empty() ? nullptr : made.layers.front();
    made.layersMade = countLayers(spec.layers);
    customColors_.build(handle, spec.customColors);
    artStyles_.build(handle, spec.artStyles);
    // activate moves a document to this same back end of order_, so the back holds the one opened
    // or activated most recently.
    order_.push_back(handle);
    return handle;
}

// An unknown handle returns false and changes nothing. The view, layers, colors and styles are
// released while closing still points into the table; table_.remove must come after them.
bool Documents::close(AIDocumentHandle document) {
    HostDocument* closing = table_.find(document);
    if (!closing) return false;
    views_.remove(closing->view);
    artwork_.dispose(closing->layers);
    customColors_.dispose(document);
    artStyles_.dispose(document);
    table_.remove(document);
    order_.erase(std::remove(order_.begin(), order_.end(), document), order_.end());
    return true;
}

// Moves the document to the back of order_; activating the last one leaves the order as it was,
// and an unknown handle returns false.
bool Documents::activate(AIDocumentHandle document) {
    if (!table_.contains(document)) return false;
    order_.erase(std::remove(order_.begin(), order_.end(), document), order_.end());
    order_.push_back(document);
    return true;
}

// Expects the handle of an open document: the result of table_.find is used without a check, so
// callers such as Application::writeDocumentFile check with existing first.
DocumentSpec Documents::spec(AIDocumentHandle handle, bool withArt) {
    const HostDocument& d = *table_.find(handle);
    DocumentSpec spec;
    spec.name = d.name;
    spec.path = d.path;
    spec.modified = d.modified;
    spec.artboards.clear();
    // Artboard ids are not part of the spec; a document made from it gets new ones.
    for (const HostArtboard& a : d.artboards) spec.artboards.push_back({a.bounds, a.name, a.rulerOrigin});
    spec.activeArtboard = d.active;
    spec.scale = d.scale;
    spec.view = d.viewState;
    // writeFile asks for the shape only (withArt false): LiveArt then supplies each layer's art
    // from the live document.
    spec.layers = withArt ? artwork_.read(d.layers) : artwork_.readShape(d.layers);
    spec.customColors = customColors_.read(handle);
    spec.artStyles = artStyles_.read(handle);
    spec.charStyles = d.charStyles;
    spec.paraStyles = d.paraStyles;
    return spec;
}

// Null both for an unknown view and for a view whose document is no longer in the table.
HostDocument* Documents::findByView(AIDocumentViewHandle view) {
    const AIDocumentHandle* document = views_.find(view);
    return document ? find(*document) : nullptr;
}

HostArtboard* Documents::findArtboard(AIDocumentHandle document, std::uint64_t id) {
    HostDocument* d = find(document);
    // Id 0 is never assigned, so it is answered as none without searching.
    if (!d || id == 0) return nullptr;
    for (HostArtboard& a : d->artboards)
        if (a.id == id) return &a;
    return nullptr;
}

// Expects index < artboards.size(). Keeps active on the same artboard when an earlier one goes,
// then clamps it into range: with 4 artboards and active 2, removing 0 gives 1; removing 2 leaves
// 2, now the next one; with active 3, removing 3 gives 2; removing the only one gives 0.
void Documents::removeArtboard(HostDocument& document, std::size_t index) {
    document.artboards.erase(document.artboards.begin() + static_cast<std::ptrdiff_t>(index));
    const auto removed = static_cast<std::int32_t>(index);
    if (document.active > removed) --document.active;
    const auto count = static_cast<std::int32_t>(document.artboards.size());
    if (document.active >= count) document.active = std::max(count - 1, 0);
}

HostDocument& Documents::existing(AIDocumentHandle document) {
    HostDocument* d = find(document);
    if (!d) throw std::invalid_argument("aihost: no document " + handles::label(document));
    return *d;
}

// Reverses the order of table_.live(); this ordering is separate from order_, so activate has no
// effect on it.
std::vector<AIDocumentHandle> Documents::newestFirst() const {
    std::vector<AIDocumentHandle> documents;
    for (auto it = table_.live().rbegin(); it != table_.live().rend(); ++it)
        documents.push_back(table_.handleOf<AIDocumentHandle>(it->first));
    return documents;
}

AIDocumentHandle Documents::make(Application& app, const DocumentSpec& spec) { return makeFrom(app, spec); }

// The rvalue overload hands makeFrom a non-const spec, so openFrom takes the buildTaking branch.
AIDocumentHandle Documents::make(Application& app, DocumentSpec&& spec) { return makeFrom(app, spec); }

template <class Spec>
AIDocumentHandle Documents::makeFrom(Application& app, Spec& spec) {
    ArtDictionaries dictionaries;
    const AIDocumentHandle document = openFrom(spec, dictionaries);
    // Dictionaries are loaded only after opening, since they need the document's handle and the
    // ArtDictionaries filled while its art was built; resources follow.
    Dictionaries::of(app).load(document, spec.dictionary, dictionaries);
    Resources::of(app).load(document, spec);
    return document;
}

void Documents::writeFile(Application& app, AIDocumentHandle document, const std::string& path,
                          const std::function<void(DocumentSpec&)>& adjust) {
    // Steps run in order: the layer shape, then the values dictionaries and resources add, then
    // adjust last so it sees and may change all of them before LiveArt is paired with
    // values.layers and the file is written.
    DocumentSpec values = spec(document, false);
    Dictionaries::of(app).save(document, values);
    Resources::of(app).save(document, values);
    if (adjust) adjust(values);
    const LiveArt art(artwork_, Dictionaries::of(app), values.layers, table_.find(document)->layers);
    asHosts([&] { writeDocumentFile(values, art, path); });
}

DocumentSpec readFileAt(const std::string& path) {
    return asHosts([&] { return readDocumentFile(path); });
}

// ---- the user's side ----------------------------------------------------------------

namespace {

// Throws std::invalid_argument naming the document for a negative or past-the-end index: with 3
// artboards, 3 is refused and 2 returned as 2.
std::size_t checkedIndex(const std::string& documentName, std::int32_t index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::invalid_argument("aihost: no artboard " + std::to_string(index) + " in \"" + documentName + "\"");
    return static_cast<std::size_t>(index);
}

std::string where(AIDocumentHandle document, std::size_t index) {
    return handles::label(document) + " #" + std::to_string(index);
}

}  // namespace

AIDocumentHandle Application::newDocument(const DocumentSpec& spec) {
    // With no artboards, activeArtboard is not checked at all.
    if (!spec.artboards.empty()) checkedIndex(spec.name, spec.activeArtboard, spec.artboards.size());
    if (spec.layers.empty()) throw std::invalid_argument("aihost: a document has at least one layer");
    const AIDocumentHandle document = Documents::of(*this).make(*this, spec);
    trace("document new " + handles::label(document) + " " + utf::quote(spec.name) + ", " +
          std::to_string(spec.artboards.size()) + " artboards");
    return document;
}

AIDocumentHandle Application::readDocumentFile(const std::string& path) {
    // The spec read from the file is a temporary, so make takes the overload that may take its
    // layer art.
    const AIDocumentHandle document = Documents::of(*this).make(*this, readFileAt(path));
    trace("document read " + handles::label(document) + " " + utf::quote(Documents::of(*this).find(document)->name) +
          " from " + utf::quote(path));
    return document;
}

void Application::writeDocumentFile(AIDocumentHandle document, const std::string& path) {
    // Throws for an unknown document before writeFile reads it without a check.
    Documents::of(*this).existing(document);
    Documents::of(*this).writeFile(*this, document, path);
    trace("document write " + handles::label(document) + " to " + utf::quote(path));
}

void Application::dropAtClose(std::string_view kind, std::string_view key, AIDocumentHandle document) {
    // Every reference of this kind and key is removed and recorded once with its count; when there
    // are none, nothing is recorded or traced.
    const std::int64_t count = ledger_.count(kind, key);
    if (count <= 0) return;
    for (std::int64_t i = 0; i < count; ++i) ledger_.remove(kind, key);
    droppedAtClose_.push_back({std::string(kind), std::string(key), count, handles::label(document)});
    trace("reference drop " + std::string(kind) + " " + std::string(key) + " x" + std::to_string(count) + " with " +
          handles::label(document));
}

AIDocumentHandle Application::currentDocument() { return Documents::of(*this).current(); }

std::size_t Application::documentCount() { return Documents::of(*this).count(); }

std::int32_t Application::addArtboard(AIDocumentHandle document, const ArtboardSpec& spec) {
    HostDocument& d = Documents::of(*this).existing(document);
    // Appended at the end, so the active index still names the same artboard; the new index is
    // returned.
    d.artboards.push_back(Documents::artboard(spec));
    const std::size_t index = d.artboards.size() - 1;
    trace("artboard add " + where(document, index));
    return static_cast<std::int32_t>(index);
}

void Application::removeArtboard(AIDocumentHandle document, std::int32_t index) {
    HostDocument& d = Documents::of(*this).existing(document);
    const std::size_t i = checkedIndex(d.name, index, d.artboards.size());
    Documents::removeArtboard(d, i);
    trace("artboard remove " + where(document, i));
}

void Application::setArtboard(AIDocumentHandle document, std::int32_t index, const ArtboardSpec& spec) {
    HostDocument& d = Documents::of(*this).existing(document);
    // checkedIndex has already refused a negative index when the trace casts it to size_t.
    HostArtboard& a = d.artboards[checkedIndex(d.name, index, d.artboards.size())];
    a.bounds = spec.bounds;
    a.name = spec.name;
    a.rulerOrigin = spec.rulerOrigin;
    trace("artboard change " + where(document, static_cast<std::size_t>(index)));
}

void Application::setActiveArtboard(AIDocumentHandle document, std::int32_t index) {
    HostDocument& d = Documents::of(*this).existing(document);
    d.active = static_cast<std::int32_t>(checkedIndex(d.name, index, d.artboards.size()));
    trace("artboard activate " + where(document, static_cast<std::size_t>(index)));
}

}  // namespace aihost
