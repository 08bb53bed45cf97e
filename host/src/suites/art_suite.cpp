// "AI Art Suite" 21: the art tree of the open documents: making, copying, moving and
// deleting art, the hierarchy, attributes, bounds and names.
#include <sdk/ai_art.h>

#include <array>
#include <string>

#include <aihost/application.h>
#include <aihost/art_names.h>
#include <aihost/dictionaries.h>
#include <aihost/errors.h>
#include <aihost/suite.h>
#include <aihost/text_engine.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "../art_bounds.h"
#include "../art_edit.h"

namespace aihost {
namespace {

// Both helpers reach the same artwork that art_edit uses, so a handle found here is the same
// object that art_edit places, locks or marks.
Artwork& artwork(HostCall& call) { return Documents::of(call.app()).artwork(); }
HostArt* find(HostCall& call, AIArtHandle art) { return art_edit::find(call.app(), art); }

// One of the host's art types (their names are the ones document files use).
bool knownType(ASInt16 type) { return artTypeNamed(artTypeName(static_cast<ArtType>(type))).has_value(); }

// Art and everything it holds as values, with no UUIDs: a copy gets fresh ones.
ArtSpec withoutUuids(ArtSpec spec) {
    // The UUID is cleared at every level of nesting, so no copied descendant carries its source's
    // UUID.
    spec.properties.uuid = {};
    for (ArtSpec& child : spec.art) child = withoutUuids(std::move(child));
    return spec;
}

// Takes art out of its parent and destroys it.
void remove(HostCall& call, AIArtHandle handle) {
    HostArt& art = *find(call, handle);
    // The handle is taken out of its parent's child list before the art is disposed, so no parent
    // is left holding a handle to destroyed art. Art with no parent is simply disposed.
    if (HostArt* parent = find(call, art.parent)) std::erase(parent->children, handle);
    artwork(call).disposeArt(handle);
}

// Places new art (made or copied); art that cannot be placed is destroyed again.
AIErr placeNew(HostCall& call, AIDocumentHandle document, AIArtHandle made, ASInt16 order, AIArtHandle prep,
               AIArtHandle* out) {
    // art_edit::place answers nonzero on failure. The new art is then disposed, so a failed make
    // or copy leaves nothing behind and *out is not written.
    if (const AIErr code = art_edit::place(call.app(), document, made, order, prep)) {
        artwork(call).disposeArt(made);
        return code;
    }
    *out = made;
    call.outHandle(made);
    return kNoErr;
}

AIErr NewArt(HostCall& call, ASInt16 type, ASInt16 order, AIArtHandle prep, AIArtHandle* newArt) {
    // New art always goes into the current document, and it starts as an otherwise default spec of
    // the requested type.
    if (!newArt || !knownType(type)) return kBadParameterErr;
    const AIDocumentHandle document = Documents::of(call.app()).current();
    if (!document) return kNoDocumentErr;
    ArtSpec spec;
    spec.properties.type = static_cast<ArtType>(type);
    return placeNew(call, document, artwork(call).makeArt(document, spec), order, prep, newArt);
}

AIErr DisposeArt(HostCall& call, AIArtHandle art) {
    // A layer's own group cannot be disposed through this call. Its document is marked modified
    // before the art is removed, because the art is still there to be looked up.
    if (!find(call, art) || art_edit::isLayerGroup(call.app(), art)) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    art_edit::modified(call.app(), art);
    remove(call, art);
    return kNoErr;
}

// Reordering goes through the same placing as new art, inside the art's own document. Layer groups
// and locked art are refused, as they are for disposal.
AIErr ReorderArt(HostCall& call, AIArtHandle art, ASInt16 order, AIArtHandle prep) {
    const HostArt* found = find(call, art);
    if (!found || art_edit::isLayerGroup(call.app(), art)) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    return art_edit::place(call.app(), found->document, art, order, prep);
}

// Duplicating is not refused for locked art, only for layer groups.
AIErr DuplicateArt(HostCall& call, AIArtHandle art, ASInt16 order, AIArtHandle prep, AIArtHandle* newArt) {
    const HostArt* found = find(call, art);
    if (!found || !newArt || art_edit::isLayerGroup(call.app(), art)) return kBadParameterErr;
    const AIDocumentHandle document = found->document;
    // The source is read out as values, stripped of UUIDs and made anew in the same document. The
    // copy is then placed like new art, and it is disposed if placing fails.
    const AIArtHandle copy = artwork(call).makeArt(document, withoutUuids(artwork(call).readArt(art)));
    return placeNew(call, document, copy, order, prep, newArt);
}

// A layer's first art is the layer's own group, not the first child of that group.
AIErr GetFirstArtOfLayer(HostCall& call, AILayerHandle layer, AIArtHandle* art) {
    const HostLayer* found = artwork(call).findLayer(layer);
    if (!found || !art) return kBadParameterErr;
    *art = found->group;
    call.outHandle(*art);
    return kNoErr;
}

AIErr GetLayerOfArt(HostCall& call, AIArtHandle art, AILayerHandle* layer) {
    const HostArt* found = find(call, art);
    if (!found || !layer) return kBadParameterErr;
    *layer = found->layer;
    call.outHandle(*layer);
    return kNoErr;
}

// The type is the numeric value of the host's ArtType enum.
AIErr GetArtType(HostCall& call, AIArtHandle art, ASInt16* type) {
    const HostArt* found = find(call, art);
    if (!found || !type) return kBadParameterErr;
    *type = static_cast<ASInt16>(found->properties.type);
    call.outNum(*type);
    return kNoErr;
}

// The answer is the stored bits masked by whichAttr. Bits outside the mask read as 0, so stored
// 0b0101 with mask 0b0100 gives 0b0100.
AIErr GetArtUserAttr(HostCall& call, AIArtHandle art, ASInt32 whichAttr, ASInt32* attr) {
    const HostArt* found = find(call, art);
    if (!found || !attr) return kBadParameterErr;
    *attr = static_cast<ASInt32>(found->properties.userAttributes & static_cast<std::uint32_t>(whichAttr));
    call.outNum(*attr);
    return kNoErr;
}

AIErr SetArtUserAttr(HostCall& call, AIArtHandle art, ASInt32 whichAttr, ASInt32 attr) {
    HostArt* found = find(call, art);
    if (!found) return kBadParameterErr;
    const auto which = static_cast<std::uint32_t>(whichAttr);
    std::uint32_t& bits = found->properties.userAttributes;
    // Only the masked bits that differ are flipped. With bits 0b0101, attr 0b0011 and which
    // 0b0110, changed is 0b0110 and bits become 0b0011. Bit 0, which is outside the mask, keeps
    // its value.
    const std::uint32_t changed = (bits ^ static_cast<std::uint32_t>(attr)) & which;
    bits ^= changed;
    // Selecting is not an edit of the document; locking, hiding and the rest are.
    if (changed & ~static_cast<std::uint32_t>(kArtSelected | kArtFullySelected)) art_edit::modified(call.app(), art);
    return kNoErr;
}

// The parent, first or last child, next or prior sibling.
enum class Relative { Parent, FirstChild, LastChild, Next, Prior };

// One template serves five suite entries. Each answers kNoErr with a null handle when there is no
// such relative, such as the first child of childless art or the sibling of art without a parent.
template <Relative relative>
AIErr GetRelative(HostCall& call, AIArtHandle art, AIArtHandle* out) {
    const HostArt* found = find(call, art);
    if (!found || !out) return kBadParameterErr;
    AIArtHandle answer = nullptr;
    if constexpr (relative == Relative::Parent) {
        answer = found->parent;
    } else if constexpr (relative == Relative::FirstChild) {
        if (!found->children.empty()) answer = found->children.front();
    } else if constexpr (relative == Relative::LastChild) {
        if (!found->children.empty()) answer = found->children.back();
    } else if (const HostArt* parent = find(call, found->parent)) {
        const auto& siblings = parent->children;
        // Siblings are found by the art's position in its parent's child list. Next is null for
        // the last child and Prior is null for the first.
        const auto at = std::find(siblings.begin(), siblings.end(), art);
        if (relative == Relative::Next && at + 1 != siblings.end()) answer = *(at + 1);
        if (relative == Relative::Prior && at != siblings.begin()) answer = *(at - 1);
    }
    *out = answer;
    call.outHandle(answer);
    return kNoErr;
}

AIErr GetArtTransformBounds(HostCall& call, AIArtHandle art, const AIRealMatrix* transform, ASInt32 flags,
                            AIRealRect* bounds) {
    // Bounds are worked out anew from the artwork on each call, using the given transform and
    // flags. Nothing is stored on the art.
    if (!find(call, art) || !bounds) return kBadParameterErr;
    *bounds = artBounds(Documents::of(call.app()).artwork(), art, transform, flags);
    // The trace lists the rectangle in left, top, right, bottom order.
    call.outReal(bounds->left).outReal(bounds->top).outReal(bounds->right).outReal(bounds->bottom);
    return kNoErr;
}

// Bounds are worked out whenever they are asked for, so there is nothing to bring up to date.
AIErr SetArtBounds(HostCall& call, AIArtHandle art) { return find(call, art) ? kNoErr : kBadParameterErr; }

AIErr GetArtCenterPointVisible(HostCall& call, AIArtHandle art, AIBoolean* visible) {
    const HostArt* found = find(call, art);
    if (!found || !visible) return kBadParameterErr;
    *visible = found->properties.centerPointVisible;
    call.outNum(*visible);
    return kNoErr;
}

// Only this setter checks the lock, and any change, even to the same value, marks the document
// modified.
AIErr SetArtCenterPointVisible(HostCall& call, AIArtHandle art, AIBoolean visible) {
    HostArt* found = find(call, art);
    if (!found) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    found->properties.centerPointVisible = visible != 0;
    art_edit::modified(call.app(), art);
    return kNoErr;
}

// Any live art is valid when searchAllLayerLists is nonzero. Otherwise only art of the current
// document is valid.
Answer<AIBoolean> ValidArt(HostCall& call, AIArtHandle art, AIBoolean searchAllLayerLists) {
    const HostArt* found = find(call, art);
    if (!found) return AIBoolean{0};
    return AIBoolean{searchAllLayerLists || found->document == Documents::of(call.app()).current()};
}

// A text frame with text shows the first characters of its story.
constexpr std::size_t kTextNameLength = 40;

// The name an art without one of its own shows: a layer group its layer's title, a text
// frame the start of its story's text, other art (and a frame of an empty story) its type in
// angle brackets.
std::string defaultName(HostCall& call, const HostArt& art, AIArtHandle handle) {
    // Only a group can be a layer's group: other art needs no look-up of its layer.
    if (art.properties.type == ArtType::Group && art_edit::isLayerGroup(call.app(), handle))
        return artwork(call).findLayer(art.layer)->properties.title;
    // A text frame's story is read as UTF-16 and decoded to 32-bit code points before it is cut. A
    // 100-character story gives its first 40 characters, encoded back to UTF-8.
    if (art.properties.type == ArtType::TextFrame) {
        TextEngine& engine = TextEngine::of(call.app());
        // Characters, not code units: a pair of surrogates is never cut in two.
        const ATE::StoryRef story = engine.storyOfFrame(handle);
        const std::u32string text = utf::decodeUtf16(engine.contents({story, 0, engine.size(story)}));
        if (!text.empty()) return utf::encodeUtf8(text.substr(0, kTextNameLength));
    }
    // The first letter of each word is shifted from lower case to upper case, so a type name "foo
    // bar" would show as "<Foo Bar>".
    std::string type(artTypeName(art.properties.type));
    for (std::size_t i = 0; i < type.size(); ++i)
        if (i == 0 || type[i - 1] == ' ') type[i] = static_cast<char>(type[i] - 'a' + 'A');
    return "<" + type + ">";
}

// A stored name is decoded into readable text. Unnamed art shows its default name and reports
// isDefaultName as true, and the trace records both.
AIErr GetArtName(HostCall& call, AIArtHandle art, AIUnicodeStringRef name, ASBoolean* isDefaultName) {
    const HostArt* found = find(call, art);
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    if (!found || !strings.find(name)) return kBadParameterErr;
    const bool unnamed = found->properties.storedName.empty();
    const std::string readable = unnamed ? defaultName(call, *found, art) : decodeArtName(found->properties.storedName);
    strings.setText(name, utf::decodeUtf8(readable));
    if (isDefaultName) *isDefaultName = unnamed;
    call.outStr(readable).outNum(unnamed);
    return kNoErr;
}

// The name is encoded before the lock is checked, so a name that cannot be stored gives
// kBadParameterErr even on locked art.
AIErr SetArtName(HostCall& call, AIArtHandle art, AIUnicodeStringRef name) {
    HostArt* found = find(call, art);
    const HostString* text = UnicodeStrings::of(call.app()).find(name);
    if (!found || !text) return kBadParameterErr;
    const std::optional<std::string> stored = encodeArtName(utf::encodeUtf8(text->text));
    if (!stored) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    found->properties.storedName = *stored;
    art_edit::modified(call.app(), art);
    return kNoErr;
}

// The trace shows the new name's text rather than the string handle.
void recordSetArtName(HostCall& call, AIArtHandle art, AIUnicodeStringRef name) {
    call.handle(art).arg(UnicodeStrings::of(call.app()).traced(name));
}

// Documents link no files, so no link ever needs updating.
AIErr UpdateArtworkLink(HostCall& call, AIArtHandle art, AIBoolean, AIBoolean* updated) {
    // The art must still exist and updated must be non-null. The second argument is ignored.
    if (!find(call, art) || !updated) return kBadParameterErr;
    *updated = 0;
    call.outNum(0);
    return kNoErr;
}

// Whether the path, or a path of the compound path, is filled (stroked).
template <bool stroke>
Answer<AIBoolean> painted(HostCall& call, AIArtHandle art) {
    // Only a path, or a compound path's direct children that are paths, count. A group that holds
    // a filled path answers 0.
    const HostArt* found = find(call, art);
    if (!found) return AIBoolean{0};
    const auto paints = [](const HostArt& path) {
        return path.properties.type == ArtType::Path &&
               (stroke ? path.properties.style.stroke.has_value() : path.properties.style.fill.has_value());
    };
    if (paints(*found)) return AIBoolean{1};
    if (found->properties.type == ArtType::CompoundPath)
        for (const AIArtHandle child : found->children)
            if (paints(*find(call, child))) return AIBoolean{1};
    return AIBoolean{0};
}

// painted<false> tests the fill and painted<true> tests the stroke.
Answer<AIBoolean> ArtHasFill(HostCall& call, AIArtHandle art) { return painted<false>(call, art); }
Answer<AIBoolean> ArtHasStroke(HostCall& call, AIArtHandle art) { return painted<true>(call, art); }

// The insertion point is kept per document, and a new call replaces the old one. Locked art, or
// art on a layer that is not open, gives kLockedErr.
AIErr SetInsertionPoint(HostCall& call, AIArtHandle art) {
    const HostArt* found = find(call, art);
    if (!found) return kBadParameterErr;
    if (art_edit::locked(call.app(), art) || !art_edit::layerOpen(call.app(), found->layer)) return kLockedErr;
    ArtSuiteState::of(call.app()).insertionPoint[found->document] = art;
    return kNoErr;
}

// A new reference of the art's dictionary, made empty when first asked for.
AIErr GetDictionary(HostCall& call, AIArtHandle art, AIDictionaryRef* dictionary) {
    // Each call adds one reference to the dictionary, so every successful call hands the caller a
    // reference of its own.
    const HostArt* found = find(call, art);
    if (!found || !dictionary) return kBadParameterErr;
    Dictionaries& store = Dictionaries::of(call.app());
    *dictionary = store.artDictionary(art, found->document);
    store.reference(*dictionary);
    call.outHandle(*dictionary);
    return kNoErr;
}

AIErr IsArtLayerGroup(HostCall& call, AIArtHandle art, ASBoolean* isLayerGroup) {
    if (!find(call, art) || !isLayerGroup) return kBadParameterErr;
    *isLayerGroup = art_edit::isLayerGroup(call.app(), art);
    call.outNum(*isLayerGroup);
    return kNoErr;
}

// Styled art carries a named style of its document; every other art paints with the
// anonymous style it has of its own. Dead art is not styled.
Answer<AIBoolean> IsArtStyledArt(HostCall& call, AIArtHandle art) {
    // Art that has no named style applied answers 0, even though it paints with an anonymous
    // style.
    if (!find(call, art)) return AIBoolean{0};
    return AIBoolean{Documents::of(call.app()).artStyles().appliedNamed(art) != nullptr ? 1 : 0};
}

// Drawing is not cached, so there is nothing to redraw.
AIErr MarkDirty(HostCall& call, AIArtHandle art, AIBoolean) { return find(call, art) ? kNoErr : kBadParameterErr; }

// The map keeps one safe handle per art. try_emplace inserts a null slot only the first time, and
// only then is a safe handle added, so repeated calls for the same art give the same safe handle.
AIErr GetSafeArtHandle(HostCall& call, AIArtHandle art, AISafeArtHandle* safeArt) {
    if (!find(call, art) || !safeArt) return kBadParameterErr;
    ArtSuiteState& state = ArtSuiteState::of(call.app());
    auto [at, made] = state.safeHandleOf.try_emplace(art, nullptr);
    if (made) at->second = state.safeHandles.add(art);
    *safeArt = static_cast<AISafeArtHandle>(at->second);
    call.outHandle(*safeArt);
    return kNoErr;
}

}  // namespace

namespace suites {
// Built once, like the other suites. GetArtParent, GetArtFirstChild, GetArtSibling,
// GetArtPriorSibling and GetArtLastChild all share GetRelative, each with its own Relative value.
const SuiteDef& artSuite() {
    using T = AIArtSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIArtSuite, kAIArtSuiteVersion)
            .fn<&T::NewArt, &NewArt>("NewArt")
            .fn<&T::DisposeArt, &DisposeArt>("DisposeArt")
            .fn<&T::ReorderArt, &ReorderArt>("ReorderArt")
            .fn<&T::DuplicateArt, &DuplicateArt>("DuplicateArt")
            .fn<&T::GetFirstArtOfLayer, &GetFirstArtOfLayer>("GetFirstArtOfLayer")
            .fn<&T::GetLayerOfArt, &GetLayerOfArt>("GetLayerOfArt")
            .fn<&T::GetArtType, &GetArtType>("GetArtType")
            .fn<&T::GetArtUserAttr, &GetArtUserAttr>("GetArtUserAttr")
            .fn<&T::SetArtUserAttr, &SetArtUserAttr>("SetArtUserAttr")
            .fn<&T::GetArtParent, &GetRelative<Relative::Parent>>("GetArtParent")
            .fn<&T::GetArtFirstChild, &GetRelative<Relative::FirstChild>>("GetArtFirstChild")
            .fn<&T::GetArtSibling, &GetRelative<Relative::Next>>("GetArtSibling")
            .fn<&T::GetArtPriorSibling, &GetRelative<Relative::Prior>>("GetArtPriorSibling")
            .fn<&T::GetArtTransformBounds, &GetArtTransformBounds>("GetArtTransformBounds")
            .fn<&T::SetArtBounds, &SetArtBounds>("SetArtBounds")
            .fn<&T::GetArtCenterPointVisible, &GetArtCenterPointVisible>("GetArtCenterPointVisible")
            .fn<&T::SetArtCenterPointVisible, &SetArtCenterPointVisible>("SetArtCenterPointVisible")
            .fn<&T::ValidArt, &ValidArt>("ValidArt")
            .fn<&T::GetArtName, &GetArtName>("GetArtName")
            .fn<&T::SetArtName, &SetArtName, &recordSetArtName>("SetArtName")
            .fn<&T::UpdateArtworkLink, &UpdateArtworkLink>("UpdateArtworkLink")
            .fn<&T::ArtHasFill, &ArtHasFill>("ArtHasFill")
            .fn<&T::ArtHasStroke, &ArtHasStroke>("ArtHasStroke")
            .fn<&T::SetInsertionPoint, &SetInsertionPoint>("SetInsertionPoint")
            .fn<&T::GetDictionary, &GetDictionary>("GetDictionary")
            .fn<&T::IsArtLayerGroup, &IsArtLayerGroup>("IsArtLayerGroup")
            .fn<&T::IsArtStyledArt, &IsArtStyledArt>("IsArtStyledArt")
            .fn<&T::GetArtLastChild, &GetRelative<Relative::LastChild>>("GetArtLastChild")
            .fn<&T::MarkDirty, &MarkDirty>("MarkDirty")
            .fn<&T::GetSafeArtHandle, &GetSafeArtHandle>("GetSafeArtHandle")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
