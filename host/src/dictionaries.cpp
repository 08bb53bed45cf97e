// The host's dictionaries, arrays and entries; see aihost/dictionaries.h.
#include <aihost/dictionaries.h>

#include <functional>
#include <optional>

#include <aihost/art_styles.h>
#include <aihost/documents.h>
#include <aihost/uids.h>

namespace aihost {

namespace {

using UuidIndex = std::map<std::array<std::uint8_t, 16>, AIArtHandle>;

// Calls `visit` with each art of the description and the live art made from it: a layer
// group holds its sublayers' groups first, then the layer's own art.
template <class Specs, class Visit>
void walkArt(Artwork& artwork, Specs& specs, const std::vector<AIArtHandle>& live, std::size_t first,
             const Visit& visit) {
    // Pairs descriptions with live art by position from `first`, stopping at the shorter list, so
    // surplus specs or art are never visited.
    for (std::size_t i = 0; i < specs.size() && first + i < live.size(); ++i) {
        const AIArtHandle art = live[first + i];
        visit(specs[i], art);
        // Children of the live art start at index 0; only a layer group puts sublayer groups ahead
        // of its own art.
        walkArt(artwork, specs[i].art, artwork.findArt(art)->children, 0, visit);
    }
}

// Visits sublayers before the layer's own art, matching how the layer group orders its children.
template <class Layers, class Visit>
void walkLayers(Artwork& artwork, Layers& specs, const std::vector<AILayerHandle>& live, const Visit& visit) {
    for (std::size_t i = 0; i < specs.size() && i < live.size(); ++i) {
        const HostLayer& layer = *artwork.findLayer(live[i]);
        walkLayers(artwork, specs[i].sublayers, layer.sublayers, visit);
        // Skips the first sublayers.size() children, which are the sublayers' groups already
        // walked. For example, with two sublayers the layer's own art begins at child 2.
        walkArt(artwork, specs[i].art, artwork.findArt(layer.group)->children, layer.sublayers.size(), visit);
    }
}

// Calls `visit` with each live art of the layers: a layer group holds its sublayers' groups
// first, then the layer's own art.
template <class Visit>
void eachArt(Artwork& artwork, const std::vector<AIArtHandle>& art, std::size_t first, const Visit& visit) {
    // Same order as walkArt, but over the live art alone, with no description to pair.
    for (std::size_t i = first; i < art.size(); ++i) {
        visit(art[i]);
        eachArt(artwork, artwork.findArt(art[i])->children, 0, visit);
    }
}

template <class Visit>
void eachLayerArt(Artwork& artwork, const std::vector<AILayerHandle>& layers, const Visit& visit) {
    for (const AILayerHandle handle : layers) {
        const HostLayer& layer = *artwork.findLayer(handle);
        eachLayerArt(artwork, layer.sublayers, visit);
        eachArt(artwork, artwork.findArt(layer.group)->children, layer.sublayers.size(), visit);
    }
}

}  // namespace

// The new dictionary starts empty and gets no ledger record here, unlike newEntry.
AIDictionaryRef Dictionaries::newDictionary(AIDocumentHandle document) {
    return dictionaries_.add<AIDictionaryRef>(HostDictionary{document, {}});
}

AIArrayRef Dictionaries::newArray(AIDocumentHandle document) { return arrays_.add<AIArrayRef>(HostArray{document, {}}); }

AIEntryRef Dictionaries::newEntry(AIDocumentHandle document, HostValue value) {
    // An entry starts with one recorded reference, so the caller owns it until release brings the
    // count to zero.
    const AIEntryRef ref = entries_.add<AIEntryRef>(HostEntry{document, std::move(value)});
    reference(ref);
    return ref;
}

void Dictionaries::reference(AIDictionaryRef ref) { app_.ledger().add(ledger_kind::kDictionary, handles::label(ref)); }
void Dictionaries::reference(AIArrayRef ref) { app_.ledger().add(ledger_kind::kArray, handles::label(ref)); }
void Dictionaries::reference(AIEntryRef ref) { app_.ledger().add(ledger_kind::kEntry, handles::label(ref)); }

// Removes one ledger record but leaves the dictionary in the table; documentClosing is what takes
// it out.
bool Dictionaries::release(AIDictionaryRef ref) {
    return dictionaries_.contains(ref) && app_.ledger().remove(ledger_kind::kDictionary, handles::label(ref));
}

bool Dictionaries::release(AIArrayRef ref) {
    return arrays_.contains(ref) && app_.ledger().remove(ledger_kind::kArray, handles::label(ref));
}

bool Dictionaries::release(AIEntryRef ref) {
    if (!entries_.contains(ref)) return false;
    // removeOne answers the references left, or nothing when none was recorded.
    const std::optional<std::int64_t> left = app_.ledger().removeOne(ledger_kind::kEntry, handles::label(ref));
    if (!left) return false;
    // The last reference gone, the entry leaves the table; while any remain it stays.
    if (*left == 0) entries_.remove(ref);
    return true;
}

// Maps are ordered, so the first key is the smallest; an empty dictionary gives an iterator
// already at its end.
AIDictionaryIterator Dictionaries::begin(AIDictionaryRef dictionary) {
    const HostDictionary& d = *dictionaries_.find(dictionary);
    HostDictIterator iterator{d.document, dictionary, {}, d.entries.empty()};
    if (!iterator.atEnd) iterator.key = d.entries.begin()->first;
    const AIDictionaryIterator ref = iterators_.add<AIDictionaryIterator>(std::move(iterator));
    // The iterator's ledger record names the dictionary it walks.
    app_.ledger().add(ledger_kind::kDictIterator, handles::label(ref), handles::label(dictionary));
    return ref;
}

bool Dictionaries::releaseIterator(AIDictionaryIterator ref) {
    if (!iterators_.remove(ref)) return false;
    app_.ledger().remove(ledger_kind::kDictIterator, handles::label(ref));
    return true;
}

void Dictionaries::next(HostDictIterator& iterator) {
    const HostDictionary* d = dictionaries_.find(iterator.dictionary);
    // Looks up the first key after the stored one rather than keeping a map iterator, so entries
    // added or erased meanwhile do not invalidate the walk. For example, with keys "a" and "c", at
    // "a" after "a" was erased, upper_bound gives "c".
    const auto it = !iterator.atEnd && d ? d->entries.upper_bound(iterator.key) : std::map<std::string, HostValue>::const_iterator{};
    // Once at its end, the iterator stays there; a dictionary that has since gone also ends it.
    iterator.atEnd = iterator.atEnd || !d || it == d->entries.end();
    // At the end the key is emptied.
    iterator.key = iterator.atEnd ? std::string() : it->first;
}

// Interns texts: asking twice for the same text answers the same AIDictKey.
AIDictKey Dictionaries::key(const char* text) {
    const auto it = keyByText_.find(text);
    if (it != keyByText_.end()) return it->second;
    const AIDictKey made = keys_.add<AIDictKey>(std::string(text));
    keyByText_.emplace(text, made);
    return made;
}

AIDictionaryRef Dictionaries::documentDictionary(AIDocumentHandle document) {
    // Made lazily on the first request; later requests answer the same dictionary.
    auto [it, made] = documentDictionaries_.try_emplace(document, nullptr);
    if (made) it->second = newDictionary(document);
    return it->second;
}

AIDictionaryRef Dictionaries::artDictionary(AIArtHandle art, AIDocumentHandle document) {
    // Same lazy making as documentDictionary, keyed by the art handle.
    auto [it, made] = artDictionaries_.try_emplace(art, nullptr);
    if (made) it->second = newDictionary(document);
    return it->second;
}

bool Dictionaries::wouldCycle(const void* container, const void* target) {
    // The store cycles when the container is the target or lies somewhere inside it.
    std::vector<const void*> pending{target};
    // `seen` stops a dictionary or array reachable by two paths from being walked twice.
    std::set<const void*> seen;
    while (!pending.empty()) {
        const void* at = pending.back();
        pending.pop_back();
        // For example, storing dictionary A into B when A already holds B: the walk from A reaches
        // B, which is the container, so the store is refused.
        if (at == container) return true;
        if (!seen.insert(at).second) continue;
        const auto visit = [&pending](const HostValue& v) {
            if (v.dictionary) pending.push_back(v.dictionary);
            if (v.array) pending.push_back(v.array);
        };
        // A pointer is looked up in both tables, since the walk does not know whether it names a
        // dictionary or an array.
        if (const HostDictionary* d = dictionaries_.find(at))
            for (const auto& [key, v] : d->entries) visit(v);
        if (const HostArray* a = arrays_.find(at))
            for (const HostValue& v : a->entries) visit(v);
    }
    return false;
}

void Dictionaries::edited(AIDocumentHandle document) {
    if (HostDocument* d = Documents::of(app_).find(document)) d->modified = true;
}

HostValue Dictionaries::valueOf(AIDocumentHandle document, const EntrySpec& spec, const UuidIndex& byUuid) {
    HostValue value;
    // Every scalar field is copied whatever the kind; only the fields for the kind are then read.
    value.type = static_cast<AIEntryType>(spec.kind);
    value.integer = spec.integer;
    value.boolean = spec.boolean;
    value.real = spec.real;
    value.text = spec.text;
    switch (spec.kind) {
    case EntryKind::Dictionary: value.dictionary = dictionaryFrom(document, spec.dictionary, byUuid); break;
    case EntryKind::Array: {
        value.array = newArray(document);
        for (const EntrySpec& item : spec.array) {
            HostValue v = valueOf(document, item, byUuid);
            arrays_.find(value.array)->entries.push_back(std::move(v));
        }
        break;
    }
    case EntryKind::Uid:
    case EntryKind::UidRef:
        // A uuid not found among the document's art leaves the uid empty.
        if (const auto it = byUuid.find(spec.art); it != byUuid.end()) value.uid = Uids::of(app_).uidOf(it->second, true);
        break;
    case EntryKind::ArtStyle:
        value.artStyle = Documents::of(app_).artStyles().named(document, spec.text);
        // The style's name is dropped once resolved, so the value holds only the handle.
        value.text.clear();
        break;
    default: break;
    }
    return value;
}

AIDictionaryRef Dictionaries::dictionaryFrom(AIDocumentHandle document, const DictionarySpec& spec, const UuidIndex& byUuid) {
    const AIDictionaryRef ref = newDictionary(document);
    for (const auto& [key, entry] : spec) {
        HostValue value = valueOf(document, entry, byUuid);
        // A UID entry of art the file does not hold is not kept.
        if ((value.type == kUIDType || value.type == kUIDREFType) && !value.uid) continue;
        // Likewise an art style entry whose name matched no style of the document is not kept.
        if (value.type == kArtStyleType && !value.artStyle) continue;
        dictionaries_.find(ref)->entries[key] = std::move(value);
    }
    return ref;
}

EntrySpec Dictionaries::specOf(const HostValue& value) {
    EntrySpec spec;
    spec.kind = static_cast<EntryKind>(value.type);
    spec.integer = value.integer;
    spec.boolean = value.boolean;
    spec.real = value.real;
    spec.text = value.text;
    if (value.dictionary) spec.dictionary = dictionarySpec(value.dictionary);
    // Array items that cannot be written are left out, so the written array may be shorter than
    // the live one.
    if (const HostArray* a = value.array ? arrays_.find(value.array) : nullptr)
        for (const HostValue& item : a->entries)
            if (writable(item)) spec.array.push_back(specOf(item));
    if (value.uid) {
        Uids& uids = Uids::of(app_);
        // The uid is written as the uuid of its art, which load maps back through its uuid index.
        if (const HostArt* art = Documents::of(app_).artwork().findArt(uids.artOf(value.uid)))
            spec.art = art->properties.uuid;
    }
    // The style is written by name, the key load resolves it by.
    if (value.type == kArtStyleType) spec.text = Documents::of(app_).artStyles().find(value.artStyle)->spec.name;
    return spec;
}

bool Dictionaries::writable(const HostValue& value) {
    // A UID entry is writable only while its art still exists.
    if (value.type == kUIDType || value.type == kUIDREFType) return Uids::of(app_).artOf(value.uid) != nullptr;
    if (value.type != kArtStyleType) return true;
    const HostArtStyle* style = Documents::of(app_).artStyles().find(value.artStyle);
    // An unnamed style cannot be written, as load finds styles only by name.
    return style && !style->spec.name.empty();
}

DictionarySpec Dictionaries::dictionarySpec(AIDictionaryRef ref) {
    DictionarySpec spec;
    const HostDictionary* d = dictionaries_.find(ref);
    if (!d) return spec;
    for (const auto& [key, value] : d->entries)
        if (writable(value)) spec.emplace(key, specOf(value));
    return spec;
}

void Dictionaries::load(AIDocumentHandle document, const DictionarySpec& dictionary, const ArtDictionaries& art) {
    Artwork& artwork = Documents::of(app_).artwork();
    UuidIndex byUuid;
    // Indexes every art of the document, nested art included, by uuid so UID entries can be
    // resolved.
    eachLayerArt(artwork, Documents::of(app_).find(document)->layers,
                 [&](AIArtHandle each) { byUuid.emplace(artwork.findArt(each)->properties.uuid, each); });
    // Replaces any dictionary the document already had.
    documentDictionaries_[document] = dictionaryFrom(document, dictionary, byUuid);
    for (const auto& [each, entries] : art) artDictionaries_[each] = dictionaryFrom(document, entries, byUuid);
}

void Dictionaries::save(AIDocumentHandle document, DocumentSpec& spec) {
    Artwork& artwork = Documents::of(app_).artwork();
    if (const auto it = documentDictionaries_.find(document); it != documentDictionaries_.end())
        spec.dictionary = dictionarySpec(it->second);
    // Pairs the description's layers with the live layers by position, so both must be in the same
    // order.
    walkLayers(artwork, spec.layers, Documents::of(app_).find(document)->layers,
               [&](ArtSpec& a, AIArtHandle art) { a.dictionary = artDictionarySpec(art); });
}

DictionarySpec Dictionaries::artDictionarySpec(AIArtHandle art) {
    const auto it = artDictionaries_.find(art);
    return it == artDictionaries_.end() ? DictionarySpec{} : dictionarySpec(it->second);
}

template <class H, class T>
void Dictionaries::drop(HandleTable<T>& table, std::string_view kind, AIDocumentHandle document) {
    // Handles are gathered before any is removed so the table is not changed while its live
    // entries are iterated.
    std::vector<H> gone;
    for (const auto& [id, object] : table.live())
        if (object.document == document) gone.push_back(table.template handleOf<H>(id));
    for (const H ref : gone) {
        app_.dropAtClose(kind, handles::label(ref), document);
        table.remove(ref);
    }
}

void Dictionaries::documentClosing(AIDocumentHandle document) {
    // Each dropped handle is reported to the application before it leaves its table.
    drop<AIDictionaryIterator>(iterators_, ledger_kind::kDictIterator, document);
    drop<AIEntryRef>(entries_, ledger_kind::kEntry, document);
    drop<AIArrayRef>(arrays_, ledger_kind::kArray, document);
    drop<AIDictionaryRef>(dictionaries_, ledger_kind::kDictionary, document);
    documentDictionaries_.erase(document);
    // All of this document's dictionaries are gone by now, so this removes the art dictionaries
    // that pointed to them.
    std::erase_if(artDictionaries_, [this](const auto& item) { return !dictionaries_.contains(item.second); });
}

}  // namespace aihost
