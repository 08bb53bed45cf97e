// The suites around the art tree: matching art (document order, selectors), the document's
// file, modified flag and deselection, blend style, group clip, plug-in group art, expand,
// isolation and dimension objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sdk/ai_blend_style.h>
#include <sdk/ai_dimension_object.h>
#include <sdk/ai_expand.h>
#include <sdk/ai_file_path.h>
#include <sdk/ai_group.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_plugin_group.h>

#include <aihost/file_paths.h>
#include <aihost/md_memory.h>
#include <aihost/uids.h>

#include "art_fixture.h"

namespace {

using aihost::ArtType;
using hosttest::namedArt;
// This is the code the host returns when an edit meets locked art or art under a locked parent.
constexpr SPErr kLock = spErrCode('L', 'O', 'C', 'K');

template <class Table>
const Table& table(const char* name, std::int32_t version) {
    // Each test fetches only the suite it uses through this shorter call.
    return hosttest::suiteTable<Table>(name, version);
}

class ArtModelSuitesTest : public hosttest::ArtFixture {
protected:
    // The readable names of the art found, in the order found; the memory handle is given back.
    std::vector<std::string> found(AIArtHandle*** block, ASInt32 count) {
        std::vector<std::string> names;
        for (ASInt32 i = 0; i < count; ++i)
            names.push_back(aihost::decodeArtName(host((**block)[i]).properties.storedName));
        EXPECT_TRUE(aihost::MdMemory::of(app).dispose(reinterpret_cast<AIMdMemoryHandle>(*block)));
        return names;
    }
    const AIMatchingArtSuite& matching = table<AIMatchingArtSuite>(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion);
    const AIDocumentSuite& documents = table<AIDocumentSuite>(kAIDocumentSuite, kAIDocumentSuiteVersion);
};

TEST_F(ArtModelSuitesTest, MatchingArtWalksLayersTopDownDepthFirst) {
    // With a whichAttr mask of 0, hidden and locked art still matches, as "b" shows in the paths
    // case.
    host(named("b")).properties.userAttributes = kArtHidden | kArtLocked;
    host(named("p1")).properties.userAttributes = kArtSelected;
    const struct {
        const char* what;
        std::vector<AIMatchingArtSpec> specs;
        std::vector<std::string> expected;
    } cases[] = {
        {"every art", {{kAnyArt, 0, 0}}, {"p0", "g", "a", "b", "p1", "p2", "c", "c1"}},
        {"paths, hidden and locked included", {{kPathArt, 0, 0}}, {"p0", "a", "b", "p1", "p2", "c1"}},
        {"groups: no layer group", {{kGroupArt, 0, 0}}, {"g"}},
        {"two types: each art once, in document order", {{kCompoundPathArt, 0, 0}, {kGroupArt, 0, 0}, {kAnyArt, 0, 0}},
         {"p0", "g", "a", "b", "p1", "p2", "c", "c1"}},
        {"selected", {{kAnyArt, kArtSelected, kArtSelected}}, {"p1"}},
        {"not hidden paths", {{kPathArt, kArtHidden, 0}}, {"p0", "a", "p1", "p2", "c1"}},
        {"none asked", {}, {}},
    };
    for (const auto& c : cases) {
        // Each spec is {type, whichAttr, attr}: art matches when its type fits and its attributes
        // masked by whichAttr equal attr. So {kPathArt, kArtHidden, 0} keeps paths whose hidden
        // bit is clear and drops "b". Layer groups never appear, even for kAnyArt. Art that fits
        // several specs is listed once, in document order: layers from the top, each art before
        // its children.
        SCOPED_TRACE(c.what);
        AIArtHandle** block = nullptr;
        ASInt32 count = -1;
        // For "none asked" the count is 0, and the host still returns kNoErr with an empty list.
        EXPECT_EQ(matching.GetMatchingArt(c.specs.data(), static_cast<ASInt16>(c.specs.size()), &block, &count), kNoErr);
        EXPECT_EQ(found(&block, count), c.expected);
    }
}

TEST_F(ArtModelSuitesTest, MatchingInsideOneArtIncludesIt) {
    const AIMatchingArtSpec any{kAnyArt, 0, 0};
    AIArtHandle** block = nullptr;
    ASInt32 count = 0;
    // Matching from an art lists that art first and then its descendants depth first.
    EXPECT_EQ(matching.GetMatchingArtFromArt(named("g"), &any, 1, &block, &count), kNoErr);
    EXPECT_EQ(found(&block, count), (std::vector<std::string>{"g", "a", "b"}));
    AIArtHandle layerGroup = layer(2).group;
    // Started from a layer group, the group itself is left out, as in the whole-document walk, and
    // only its contents are listed.
    EXPECT_EQ(matching.GetMatchingArtFromArt(layerGroup, &any, 1, &block, &count), kNoErr);
    EXPECT_EQ(found(&block, count), (std::vector<std::string>{"p2", "c", "c1"}));
}

TEST_F(ArtModelSuitesTest, MatchingArtRefusesBadQueries) {
    const AIMatchingArtSpec any{kAnyArt, 0, 0};
    AIArtHandle** block = nullptr;
    ASInt32 count = 0;
    // A null spec array, a negative count, a null output and a document handle passed as art each
    // give kBadParameterErr.
    EXPECT_EQ(matching.GetMatchingArt(nullptr, 1, &block, &count), aihost::kBadParameterErr);
    EXPECT_EQ(matching.GetMatchingArt(&any, -1, &block, &count), aihost::kBadParameterErr);
    EXPECT_EQ(matching.GetMatchingArt(&any, 1, nullptr, &count), aihost::kBadParameterErr);
    EXPECT_EQ(matching.GetMatchingArtFromArt(reinterpret_cast<AIArtHandle>(doc), &any, 1, &block, &count),
              aihost::kBadParameterErr);
    app.closeDocument(doc);
    // With no document open, the query fails with kNoDocumentErr instead of returning an empty
    // list.
    EXPECT_EQ(matching.GetMatchingArt(&any, 1, &block, &count), aihost::kNoDocumentErr);
}

TEST_F(ArtModelSuitesTest, FileSpecOfSavedAndUnsavedDocuments) {
    aihost::FilePaths& paths = aihost::FilePaths::of(app);
    const AIFilePathRef file = paths.create();
    // An unsaved document fills the file path with its title alone.
    EXPECT_EQ(documents.GetDocumentFileSpec(file), kNoErr);
    EXPECT_EQ(*paths.find(file), "Untitled-1");
    EXPECT_TRUE(paths.isNameOnly(file));  // its full path reads as empty
    document().path = "/home/designer/tagged.ai";
    // Once the document has a path, the same file-path object is overwritten with it and no longer
    // counts as name only.
    EXPECT_EQ(documents.GetDocumentFileSpec(file), kNoErr);
    EXPECT_EQ(*paths.find(file), "/home/designer/tagged.ai");
    EXPECT_FALSE(paths.isNameOnly(file));
    // A handle that is not a file path known to FilePaths is refused.
    EXPECT_EQ(documents.GetDocumentFileSpec(reinterpret_cast<AIFilePathRef>(doc)), aihost::kBadParameterErr);
    app.closeDocument(doc);
    EXPECT_EQ(documents.GetDocumentFileSpec(file), aihost::kNoDocumentErr);
    paths.destroy(file);
}

TEST_F(ArtModelSuitesTest, ModifiedFlagAndDeselection) {
    host(named("a")).properties.userAttributes = kArtSelected | kArtFullySelected | kArtLocked;
    host(named("p2")).properties.userAttributes = kArtSelected;
    // Deselecting clears both selection bits and keeps every other bit: a goes from selected,
    // fully selected and locked to locked alone.
    EXPECT_EQ(documents.DeselectAll(), kNoErr);
    EXPECT_EQ(host(named("a")).properties.userAttributes, static_cast<std::uint32_t>(kArtLocked));
    EXPECT_EQ(host(named("p2")).properties.userAttributes, 0u);
    // Deselection is not an edit, so the modified flag stays clear.
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(documents.SetDocumentModified(true), kNoErr);
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(documents.SetDocumentModified(false), kNoErr);
    EXPECT_FALSE(document().modified);
    app.closeDocument(doc);
    // Both calls need an open document and return kNoDocumentErr once it is closed.
    EXPECT_EQ(documents.SetDocumentModified(true), aihost::kNoDocumentErr);
    EXPECT_EQ(documents.DeselectAll(), aihost::kNoDocumentErr);
}

TEST_F(ArtModelSuitesTest, BlendStyleValuesAndTheirRange) {
    const auto& blend = table<AIBlendStyleSuite>(kAIBlendStyleSuite, kAIBlendStyleSuiteVersion);
    const AIArtHandle a = named("a");
    EXPECT_EQ(blend.SetBlendingMode(a, 15), kNoErr);
    // Mode 16 is refused after 15 was accepted, and the refused call leaves 15 stored, as the read
    // below shows.
    EXPECT_EQ(blend.SetBlendingMode(a, 16), aihost::kBadParameterErr);
    AIBlendingMode mode = 0;
    EXPECT_EQ(blend.GetBlendingMode(a, &mode), kNoErr);
    EXPECT_EQ(mode, 15);
    // Opacity 1.5 is refused, while 0.25 is stored and read back exactly.
    EXPECT_EQ(blend.SetOpacity(a, 1.5), aihost::kBadParameterErr);
    EXPECT_EQ(blend.SetOpacity(a, 0.25), kNoErr);
    AIReal opacity = 0;
    EXPECT_EQ(blend.GetOpacity(a, &opacity), kNoErr);
    EXPECT_EQ(opacity, 0.25);
    // An inherited knockout is the nearest parent's own.
    EXPECT_EQ(blend.SetKnockout(named("g"), kAIKnockoutOn), kNoErr);
    EXPECT_EQ(blend.SetKnockout(a, kAIKnockoutInherit), kNoErr);
    // Both outputs start at -1, so each call must write its own value.
    AIKnockout own = -1, inherited = -1;
    EXPECT_EQ(blend.GetKnockout(a, &own), kNoErr);
    EXPECT_EQ(blend.GetInheritedKnockout(a, &inherited), kNoErr);
    EXPECT_EQ(own, kAIKnockoutInherit);
    EXPECT_EQ(inherited, kAIKnockoutOn);
    // Knockout 3 is refused.
    EXPECT_EQ(blend.SetKnockout(a, 3), aihost::kBadParameterErr);
    // The accepted blend settings have marked the document modified.
    EXPECT_TRUE(document().modified);
    host(named("g")).properties.userAttributes = kArtLocked;
    // With the parent g locked, a setting on a is refused with kLock.
    EXPECT_EQ(blend.SetOpacity(a, 1), kLock);
    // A layer group with a null output pointer gives kBadParameterErr.
    EXPECT_EQ(blend.GetOpacity(layer(0).group, nullptr), aihost::kBadParameterErr);
}

TEST_F(ArtModelSuitesTest, GroupClipOfGroupsOnly) {
    const auto& group = table<AIGroupSuite>(kAIGroupSuite, kAIGroupSuiteVersion);
    // The value starts at 7, so each read must overwrite it.
    AIBoolean clipped = 7;
    EXPECT_EQ(group.SetGroupClipped(named("g"), 1), kNoErr);
    EXPECT_EQ(group.GetGroupClipped(named("g"), &clipped), kNoErr);
    EXPECT_EQ(clipped, 1);
    // Clip state belongs only to groups: a path and a layer group are both refused.
    EXPECT_EQ(group.GetGroupClipped(named("p1"), &clipped), aihost::kBadParameterErr);
    EXPECT_EQ(group.SetGroupClipped(layer(0).group, 1), aihost::kBadParameterErr);
    const auto& dimension = table<AIDimensionObjectSuite>(kAIDimensionObjectSuite, kAIDimensionObjectSuiteVersion);
    // The same AIBoolean is reused as the dimension-object output, and a plain group reads 0.
    EXPECT_EQ(dimension.IsDimensionObject(named("g"), &clipped), kNoErr);
    EXPECT_EQ(clipped, 0);
}

TEST_F(ArtModelSuitesTest, PluginGroupArtAndItsExpansion) {
    // The default spec's layer, titled "Layer 1" as the placeOf check below shows, gets a path and
    // two plug-in groups, one of which holds no art.
    aihost::DocumentSpec spec;
    spec.layers[0].art = {namedArt(ArtType::Path, "front"),
                          namedArt(ArtType::PluginGroup, "tag", {namedArt(ArtType::Path, "r"), namedArt(ArtType::Path, "s")}),
                          namedArt(ArtType::PluginGroup, "empty")};
    app.closeDocument(doc);
    // doc takes the new handle so that named() and document() follow the new document.
    doc = app.newDocument(spec);
    const auto& groups = table<AIPluginGroupSuite>(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion);
    AIArtHandle held = nullptr, result = nullptr;
    EXPECT_EQ(groups.GetPluginArtEditArt(named("tag"), &held), kNoErr);
    EXPECT_EQ(groups.GetPluginArtResultArt(named("tag"), &result), kNoErr);
    EXPECT_EQ(held, named("r"));
    // For "tag", both the edit art and the result art read as "r", the first art it holds.
    EXPECT_EQ(result, named("r"));
    // A plug-in group holding nothing reports null result art and no error.
    EXPECT_EQ(groups.GetPluginArtResultArt(named("empty"), &result), kNoErr);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(groups.GetPluginArtResultArt(named("front"), &result), aihost::kBadParameterErr);
    // Only groups and compound paths take art by paint order.
    EXPECT_EQ(art.NewArt(kPathArt, kPlaceInsideOnTop, named("empty"), &held), aihost::kBadParameterErr);

    const auto& expand = table<AIExpandSuite>(kAIExpandSuite, kAIExpandSuiteVersion);
    const AIArtHandle plugin = named("tag");
    aihost::Uids& uids = aihost::Uids::of(app);
    const AIUIDRef uid = uids.uidOf(plugin, true);
    // Expanding replaces the plug-in group with a plain group. The old handle dies, and a new
    // group takes the name "tag" and the UID asked for beforehand.
    EXPECT_EQ(expand.Expand(plugin, 0, 0), kNoErr);
    EXPECT_EQ(art.ValidArt(plugin, 1), 0);
    const AIArtHandle expanded = named("tag");
    EXPECT_EQ(uids.artOf(uid), expanded);  // the UID went with the name
    ASInt16 type = 0;
    EXPECT_EQ(art.GetArtType(expanded, &type), kNoErr);
    EXPECT_EQ(type, kGroupArt);
    // The new group keeps index 1 in the layer, between "front" and "empty", and r and s keep
    // their order inside it.
    EXPECT_EQ(placeOf(expanded), "Layer 1[1]");
    EXPECT_EQ(placeOf(named("r")), "tag[0]");
    EXPECT_EQ(placeOf(named("s")), "tag[1]");
    EXPECT_TRUE(document().modified);
}

TEST_F(ArtModelSuitesTest, ExpandingAPathLeavesItAndLockedArtIsRefused) {
    const auto& expand = table<AIExpandSuite>(kAIExpandSuite, kAIExpandSuiteVersion);
    const AIArtHandle path = named("p1");
    EXPECT_EQ(expand.Expand(path, 0, 0), kNoErr);
    // Expanding a plain path leaves the very same handle in place.
    EXPECT_EQ(named("p1"), path);
    // A layer group cannot be expanded.
    EXPECT_EQ(expand.Expand(layer(0).group, 0, 0), aihost::kBadParameterErr);
    host(named("c")).properties.userAttributes = kArtLocked;
    // A locked compound path is refused with kLock.
    EXPECT_EQ(expand.Expand(named("c"), 0, 0), kLock);
}

TEST_F(ArtModelSuitesTest, IsolatingAGroup) {
    const auto& isolation = table<AIIsolationModeSuite>(kAIIsolationModeSuite, kAIIsolationModeSuiteVersion);
    const AIArtHandle g = named("g");
    EXPECT_EQ(isolation.IsInIsolationMode(), 0);
    // Only the group g can be isolated here. The path a and a layer group both report 0, and
    // trying to isolate a is a bad parameter.
    EXPECT_EQ(isolation.CanIsolateArt(g), 1);
    EXPECT_EQ(isolation.CanIsolateArt(named("a")), 0);
    EXPECT_EQ(isolation.CanIsolateArt(layer(0).group), 0);
    EXPECT_EQ(isolation.EnterIsolationMode(named("a"), 1), aihost::kBadParameterErr);
    EXPECT_EQ(isolation.EnterIsolationMode(g, 1), kNoErr);
    EXPECT_EQ(isolation.IsInIsolationMode(), 1);
    EXPECT_EQ(isolation.IsIsolatedArt(g), 1);
    AIArtHandle isolated = nullptr, parent = nullptr;
    EXPECT_EQ(isolation.GetIsolatedArtAndParents(&isolated, &parent), kNoErr);
    EXPECT_EQ(isolated, g);
    // The parent reported is the layer group of "Middle", which holds g.
    EXPECT_EQ(parent, layer(1).group);
    // Passing 0 leaves isolation, and leaving when not isolated is refused.
    EXPECT_EQ(isolation.EnterIsolationMode(g, 0), kNoErr);
    EXPECT_EQ(isolation.IsInIsolationMode(), 0);
    EXPECT_EQ(isolation.EnterIsolationMode(g, 0), aihost::kBadParameterErr);
    // Deleted isolated art ends the isolation.
    EXPECT_EQ(isolation.EnterIsolationMode(g, 1), kNoErr);
    EXPECT_EQ(art.DisposeArt(g), kNoErr);
    EXPECT_EQ(isolation.IsInIsolationMode(), 0);
    // A null parent pointer is accepted, and after the disposal the isolated art reads as null.
    EXPECT_EQ(isolation.GetIsolatedArtAndParents(&isolated, nullptr), kNoErr);
    EXPECT_EQ(isolated, nullptr);
}

}  // namespace
