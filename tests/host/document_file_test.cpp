// Documents from the host's document files: the sample opens as written, open -> save ->
// open keeps the model, bad files are refused with where and what, and a closed document's
// layers and art are dead handles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <aihost/application.h>
#include <aihost/art_names.h>
#include <aihost/document_file.h>
#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <nlohmann/json.hpp>
#include "support/source_tree.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::ArtType;
using aihost::DocumentSpec;

// The sample in the source tree; tests here open it and check values by position (layers[2],
// art[1], children[1]), so moving its layers or art changes what those checks reach.
const fs::path kSample = testsupport::sourceTree() / "host/samples/tagged.json";

// Each test gets its own Application, built before SetUp and destroyed after TearDown, and its own
// folder for the files it writes and reads back.
class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = hosttest::freshFolder("document_file_test");
    }
    // Runs after every test, those that close their documents and those that leave them open; a
    // test passes only if app.ledger().clean() holds at its end, and otherwise the ledger's report
    // is printed.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // Written in binary mode so the bytes reach the reader as given, with no newline translation;
    // the temporary stream is flushed and closed at the end of the statement, before the path is
    // returned. A second call with the same name truncates and overwrites the file.
    std::string file(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    // The document as the host saves it, its dictionary and resources included.
    DocumentSpec specOf(AIDocumentHandle document) {
        // Documents gives the spec, and Dictionaries and Resources then save their parts onto the
        // same spec; the tests' checks of dictionary, gradients, patterns, custom colours and art
        // styles read what these two saves add.
        DocumentSpec spec = aihost::Documents::of(app).spec(document);
        aihost::Dictionaries::of(app).save(document, spec);
        aihost::Resources::of(app).save(document, spec);
        return spec;
    }

    fs::path folder;
    aihost::Application app;
};

TEST_F(DocumentFileTest, TheSampleOpensAsWritten) {
    // Opening a file also makes its document the current one, as the next line checks.
    const AIDocumentHandle document = app.readDocumentFile(kSample.string());
    EXPECT_EQ(app.currentDocument(), document);
    const DocumentSpec spec = specOf(document);
    // The name and path come from the file's own members, not from the path it was read from
    // (tagged.json).
    EXPECT_EQ(spec.name, "tagged.ai");
    EXPECT_EQ(spec.path, "/home/designer/Documents/tagged.ai");
    ASSERT_EQ(spec.layers.size(), 3u);
    EXPECT_FALSE(spec.layers[0].properties.editable);
    EXPECT_FALSE(spec.layers[1].properties.visible);
    EXPECT_FALSE(spec.layers[1].properties.printed);
    ASSERT_EQ(spec.layers[0].art.size(), 2u);
    const aihost::ArtProperties& tag = spec.layers[0].art[0].properties;
    EXPECT_EQ(tag.type, ArtType::TextFrame);
    // The stored name keeps its encoded form; the readable form is what the text holds, as
    // NamesAreStoredReadable shows.
    EXPECT_EQ(tag.storedName, "Plaqet_Save_Date");
    // Only the first byte of the UUID the file gives is checked.
    EXPECT_EQ(tag.uuid[0], 0x6f);
    // Art the file gives no UUID gets one of the host's own, each its own.
    const auto& made = spec.layers[0].art[1].properties.uuid;
    EXPECT_NE(made, (std::array<std::uint8_t, 16>{}));
    EXPECT_NE(made, spec.layers[1].art[0].properties.uuid);
    // The text frame's matrix keeps the translation the file gives.
    EXPECT_EQ(tag.frame.matrix.tx, 36);
    EXPECT_EQ(spec.layers[1].art[0].properties.style.dashes, (std::vector<AIReal>{4, 2}));
    EXPECT_FALSE(spec.layers[1].art[0].properties.style.fill);
    // The first art of the first art in the third layer: a group inside a group, read with its
    // clipping and opacity.
    const aihost::ArtSpec& inner = spec.layers[2].art[0].art[0];
    EXPECT_TRUE(inner.properties.clipped);
    EXPECT_EQ(inner.properties.opacity, 0.8);
    ASSERT_EQ(inner.art.size(), 2u);
    EXPECT_TRUE(inner.art[0].properties.closed);
    EXPECT_EQ(inner.art[0].properties.anchors[0].in.h, 80);
    EXPECT_EQ(inner.art[0].properties.anchors[1].out.v, 460);
    EXPECT_EQ(inner.art[1].properties.anchors[0].in.h, 90);  // without "in", the control point is the anchor
    EXPECT_TRUE(inner.art[1].properties.guide);
    // The third layer's one sublayer keeps its own flag and its placed art's bounds.
    ASSERT_EQ(spec.layers[2].sublayers.size(), 1u);
    EXPECT_TRUE(spec.layers[2].sublayers[0].properties.dimsPlacedImages);
    EXPECT_EQ(spec.layers[2].sublayers[0].art[0].properties.bounds.right, 576);
}

TEST_F(DocumentFileTest, OpenSaveOpenKeepsTheModel) {
    // Open, write to a new file, open that file: the two documents live side by side and are
    // compared member by member.
    const AIDocumentHandle first = app.readDocumentFile(kSample.string());
    const std::string saved = (folder / "saved.json").string();
    app.writeDocumentFile(first, saved);
    const AIDocumentHandle second = app.readDocumentFile(saved);
    const DocumentSpec a = specOf(first), b = specOf(second);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.path, a.path);
    EXPECT_EQ(b.modified, a.modified);
    EXPECT_EQ(b.scale, a.scale);
    // Layers, with all their art and sublayers, must compare equal through LayerSpec's ==; a
    // failure here does not print which value differs.
    EXPECT_TRUE(b.layers == a.layers);
    EXPECT_EQ(b.customColors, a.customColors);
    EXPECT_EQ(b.artStyles, a.artStyles);
    EXPECT_EQ(b.gradients, a.gradients);
    EXPECT_EQ(b.patterns, a.patterns);
    EXPECT_EQ(b.dictionary, a.dictionary);
    // Saving writes every value: the second save is the first byte for byte.
    const std::string again = (folder / "again.json").string();
    app.writeDocumentFile(second, again);
    // The reopened document's text must be the first document's text, so nothing read is lost or
    // changed by one save.
    EXPECT_EQ(aihost::documentText(specOf(second)), aihost::documentText(a));
    // Both files are read the same way, so the byte-for-byte comparison does not depend on
    // text-mode handling.
    std::ifstream one(saved), two(again);
    std::stringstream x, y;
    x << one.rdbuf();
    y << two.rdbuf();
    EXPECT_EQ(x.str(), y.str());
}

// The writer lays its text out a piece at a time; it must be the text one dump(2) of the
// whole tree makes, so files keep their exact form: nested layers, empty lists, art inside
// art and in pattern definitions, escaped text and keys.
TEST_F(DocumentFileTest, TheTextIsLaidOutAsOneDumpOfTheWholeDocument) {
    // One file covering each case the comment above lists; the quote, é and carriage return in the
    // text and the quote in the key test escaping.
    const std::string nested = file("nested.json", R"({"name": "n", "layers": [
        {"title": "Empty"},
        {"title": "Outer", "sublayers": [{"title": "Inner", "art": [{"type": "group", "art": [
            {"type": "group"},
            {"type": "compound path", "art": [{"type": "path", "anchors": [{"point": [1, 2.5]}]}]},
            {"type": "text frame", "text": "a\"b\u00e9\r", "dictionary": {"k\"ey": {"type": "integer", "value": 1}}}]}]}]}],
        "patterns": [{"name": "P", "kind": "pattern", "art": {"type": "group", "art": [
                         {"type": "path", "anchors": [{"point": [0, 0]}]}]}},
                     {"name": "S", "kind": "symbol"}]})");
    for (const fs::path& path : {kSample, fs::path(nested)}) {
        SCOPED_TRACE(path.filename().string());
        const std::string text = aihost::documentText(specOf(app.readDocumentFile(path.string())));
        // nlohmann's json keeps object keys sorted, so dump(2) gives two-space indents, keys in
        // alphabetical order ("layers" before "name"), non-ASCII text written as UTF-8 and one
        // newline added here; the writer's text must match that exactly.
        EXPECT_EQ(nlohmann::json::parse(text).dump(2) + "\n", text);
    }
}

// A save reads the live art where it lies and an open moves each art's values and dictionary
// out of what it read: the file is still the text of the document's values, art edited since
// the open and dictionaries deep in groups, of a sublayer's art and after an empty layer included.
TEST_F(DocumentFileTest, ASaveWritesTheLiveArtAsItsValuesAreWritten) {
    // The group's UUID is named twice through uidref values, deep inside the group and in the
    // document's dictionary; the sublayer's art and an empty first layer test dictionaries away
    // from the first art.
    const std::string path = file("lent.json", R"({"name": "l", "layers": [
        {"title": "Empty"},
        {"title": "Outer", "sublayers": [{"title": "Inner", "art": [{"type": "path", "anchors": [],
            "dictionary": {"in": {"type": "integer", "value": 3}}}]}],
         "art": [{"type": "group", "uuid": "000102030405060708090a0b0c0d0e0f", "art": [
            {"type": "group", "art": [{"type": "text frame", "text": "deep",
                "dictionary": {"to": {"type": "uidref", "value": "000102030405060708090a0b0c0d0e0f"}}}]},
            {"type": "text frame", "text": "plain"}],
            "dictionary": {"k": {"type": "unicode string", "value": "v"}}}]}],
        "patterns": [{"name": "P", "kind": "pattern", "art": {"type": "group", "art": [
                         {"type": "path", "anchors": [{"point": [0, 0]}]}]}}],
        "dictionary": {"top": {"type": "uidref", "value": "000102030405060708090a0b0c0d0e0f"}}})");
    const AIDocumentHandle document = app.readDocumentFile(path);
    const DocumentSpec opened = specOf(document);
    // at() throws if the art is missing, so a misplaced group fails loudly rather than reading
    // past the end.
    const aihost::ArtSpec& group = opened.layers[1].art.at(0);
    EXPECT_EQ(group.dictionary.at("k").text, "v");
    // A uidref value read from the file points at the art whose UUID it names, here the outer
    // group.
    EXPECT_EQ(group.art.at(0).art.at(0).dictionary.at("to").art, group.properties.uuid);
    EXPECT_EQ(opened.layers[1].sublayers.at(0).art.at(0).dictionary.at("in").integer, 3);
    EXPECT_EQ(opened.dictionary.at("top").art, group.properties.uuid);

    // The edit below goes to the live art in the artwork, not to a spec, so the save must read the
    // art where it lies.
    aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
    const aihost::HostLayer& outer = *artwork.findLayer(aihost::Documents::of(app).find(document)->layers.at(1));
    // The layer's group holds the sublayer's group first and then the layer's own art, so index 1
    // is the outer group of the file.
    const AIArtHandle outerGroup = artwork.findArt(outer.group)->children.at(1);  // after the sublayer's group
    // Second child of the outer group is the text frame "plain"; its opacity is changed after the
    // open.
    artwork.findArt(artwork.findArt(outerGroup)->children.at(1))->properties.opacity = 0.25;  // "plain"
    const std::string saved = (folder / "saved.json").string();
    app.writeDocumentFile(document, saved);
    // specOf is taken after the edit, so both sides carry the new opacity; the file must equal the
    // document's text.
    EXPECT_EQ(hosttest::fileText(saved), aihost::documentText(specOf(document)));
    // The edit reached the file, in the same key-colon-space form that dump(2) lays out.
    EXPECT_NE(hosttest::fileText(saved).find("\"opacity\": 0.25"), std::string::npos);
    // Closes the document before TearDown checks the ledger.
    app.closeDocument(document);
}

TEST_F(DocumentFileTest, TheSampleKeepsItsResources) {
    const AIDocumentHandle document = app.readDocumentFile(kSample.string());
    const DocumentSpec spec = specOf(document);
    // Its three, after the registration colour made with the document.
    EXPECT_EQ(spec.customColors.size(), 4u);
    EXPECT_FALSE(spec.dictionary.empty());
    ASSERT_EQ(spec.gradients.size(), 1u);
    EXPECT_EQ(spec.gradients[0].name, "Proof Fade");
    ASSERT_EQ(spec.gradients[0].stops.size(), 2u);
    // The second stop of the gradient is gray, with an opacity of its own.
    EXPECT_EQ(spec.gradients[0].stops[1].color.kind, kGrayColor);
    EXPECT_EQ(spec.gradients[0].stops[1].opacity, 0.5);
    ASSERT_EQ(spec.patterns.size(), 1u);
    // The one pattern is a symbol, and the art it holds is a path.
    EXPECT_EQ(spec.patterns[0].kind, aihost::PatternKind::Symbol);
    ASSERT_TRUE(spec.patterns[0].art.has_value());
    EXPECT_EQ(spec.patterns[0].art->properties.type, ArtType::Path);
    ASSERT_EQ(spec.artStyles.size(), 1u);
    EXPECT_EQ(spec.artStyles[0].name, "Proof Outline");
    ASSERT_EQ(spec.artStyles[0].fields.size(), 2u);
    EXPECT_TRUE(spec.artStyles[0].fields[1].stroke);
    EXPECT_EQ(spec.artStyles[0].fields[1].width, 2);
    EXPECT_EQ(spec.artStyles[0].blend.opacity, 0.9);
    // The instance, last in the "Artwork" layer, is live art of its symbol.
    const aihost::ArtSpec& instance = spec.layers[2].art.back();
    EXPECT_EQ(instance.properties.type, ArtType::SymbolInstance);
    EXPECT_EQ(instance.properties.symbol, "Seal");
    aihost::Resources& resources = aihost::Resources::of(app);
    // Looked up by name in this document; the assertion stops the test before a null handle is
    // compared.
    const AIPatternHandle seal = resources.patternNamed(document, "Seal");
    ASSERT_NE(seal, nullptr);
    aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
    const AILayerHandle layer = aihost::Documents::of(app).find(document)->layers[2];
    // The live art is found as the last child of the layer's group, the same place the spec gives
    // the instance.
    const AIArtHandle live = artwork.findArt(artwork.findLayer(layer)->group)->children.back();
    EXPECT_EQ(resources.symbolOf(live), seal);
}

TEST_F(DocumentFileTest, ANewDocumentHasOneLayer) {
    // A new document, not read from a file: one empty layer named "Layer 1" and no path.
    const AIDocumentHandle document = app.newDocument();
    const DocumentSpec spec = specOf(document);
    ASSERT_EQ(spec.layers.size(), 1u);
    EXPECT_EQ(spec.layers[0].properties.title, "Layer 1");
    EXPECT_TRUE(spec.layers[0].art.empty());
    EXPECT_EQ(spec.path, "");
}

TEST_F(DocumentFileTest, AClosedDocumentsLayersAndArtAreDead) {
    const AIDocumentHandle document = app.readDocumentFile(kSample.string());
    aihost::Documents& documents = aihost::Documents::of(app);
    aihost::Artwork& artwork = documents.artwork();
    // Handles gathered before the close: the third layer, its first sublayer, the layer's group,
    // that group's second child and a path two levels inside it.
    const AILayerHandle layer = documents.find(document)->layers[2];
    const AILayerHandle sublayer = artwork.findLayer(layer)->sublayers[0];
    const AIArtHandle group = artwork.findLayer(layer)->group;
    const AIArtHandle logo = artwork.findArt(group)->children[1];
    const AIArtHandle path = artwork.findArt(artwork.findArt(logo)->children[0])->children[0];
    // Before the close, art deep in groups still names its layer, and the sublayer's group hangs
    // under the layer's group.
    EXPECT_EQ(artwork.findArt(path)->layer, layer);
    EXPECT_EQ(artwork.findArt(artwork.findLayer(sublayer)->group)->parent, group);
    // After the close every handle gathered above finds nothing, the sublayer's and the nested
    // path's included.
    app.closeDocument(document);
    EXPECT_EQ(artwork.findLayer(layer), nullptr);
    EXPECT_EQ(artwork.findLayer(sublayer), nullptr);
    EXPECT_EQ(artwork.findArt(group), nullptr);
    EXPECT_EQ(artwork.findArt(logo), nullptr);
    EXPECT_EQ(artwork.findArt(path), nullptr);
    // Handles are never reused: a document opened afterwards gets new ones.
    const AIDocumentHandle next = app.readDocumentFile(kSample.string());
    EXPECT_NE(documents.find(next)->layers[2], layer);
    // The old handle still finds nothing while a document read from the same file is open.
    EXPECT_EQ(artwork.findLayer(layer), nullptr);
}

struct BadFile {
    const char* text;
    const char* message;
};

// Each case pairs a file text with the start of the message expected; the message gives the place
// as a path of members and indices, then what was wrong.
TEST_F(DocumentFileTest, BadFilesAreRefusedWithWhereAndWhat) {
    const BadFile cases[] = {
        {"", "line 1: not JSON: "},
        {"{\n  \"name\": \"a\",\n  \"layers\": [}\n", "line 3: not JSON: "},
        {"[]", "document: expected an object, found an array"},
        {R"({"layers": [{"title": "L"}]})", "name: missing"},
        {R"({"name": 3, "layers": [{"title": "L"}]})", "name: expected a text, found a number"},
        {R"({"name": "a"})", "layers: missing"},
        {R"({"name": "a", "layers": []})", "layers: expected at least one layer"},
        {R"({"name": "a", "layers": [{}]})", "layers[0].title: missing"},
        {R"({"name": "a", "layers": [{"title": "L", "visible": 1}]})", "layers[0].visible: expected true or false, found a number"},
        {R"({"name": "a", "layers": [{"title": "L", "colour": [0, 0, 0]}]})", "layers[0].colour: not a known key here"},
        {R"({"name": "a", "layers": [{"title": "L"}, {"title": "M", "art": [{"type": "path", "anchors": {}}]}]})",
         "layers[1].art[0].anchors: expected an array, found an object"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "path"}]}]})", "layers[0].art[0].anchors: missing"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "path", "anchors": [{"point": [1]}]}]}]})",
         "layers[0].art[0].anchors[0].point: expected an array of 2 numbers"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "circle"}]}]})",
         "layers[0].art[0].type: expected an art type (group, path, compound path, placed, raster, plugin group, mesh, "
         "text frame, symbol instance, foreign, legacy text), found \"circle\""},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"name": "x"}]}]})", "layers[0].art[0].type: missing"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "mesh", "art": []}]}]})",
         "layers[0].art[0].art: not a known key here"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "compound path", "art": [{"type": "group"}]}]}]})",
         "layers[0].art[0].art[0]: expected a path (a compound path holds only paths)"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "text frame", "name": "a\u0001b"}]}]})",
         "layers[0].art[0].name: expected a name an art's UID can hold (not empty, no control characters)"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "name": ""}]}]})",
         "layers[0].art[0].name: expected a name an art's UID can hold (not empty, no control characters)"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "uuid": "12"}]}]})",
         "layers[0].art[0].uuid: expected 32 hexadecimal digits"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "opacity": 2}]}]})",
         "layers[0].art[0].opacity: expected a number from 0 to 1"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "userAttributes": -1}]}]})",
         "layers[0].art[0].userAttributes: expected a whole number from 0 to 4294967295"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "knockout": "maybe"}]}]})",
         "layers[0].art[0].knockout: expected \"off\", \"on\" or \"inherited\""},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "placed"}]}]})", "layers[0].art[0].bounds: missing"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "path", "anchors": [], "style": {"dashes": [1, -1]}}]}]})",
         "layers[0].art[0].style.dashes[1]: expected a number from 0 to 1000000"},
        {R"({"name": "a", "layers": [{"title": "L", "sublayers": [{"title": "S", "art": [{"type": "group", "art": 5}]}]}]})",
         "layers[0].sublayers[0].art[0].art: expected an array, found a number"},
        {R"({"name": "a", "view": {"zoom": 0}, "layers": [{"title": "L"}]})",
         "view.zoom: expected a number from 0.000001 to 1000000"},
        {R"({"name": "a", "view": {"screenMode": 5}, "layers": [{"title": "L"}]})",
         "view.screenMode: expected a whole number from 0 to 4"},
        {R"({"name": "a", "view": {"window": [1024]}, "layers": [{"title": "L"}]})",
         "view.window: expected an array of 2 whole numbers"},
        {R"({"name": "a", "view": {"window": [0, 768]}, "layers": [{"title": "L"}]})",
         "view.window[0]: expected a whole number from 1 to 100000"},
        {R"({"name": "a", "view": {"rotation": 400}, "layers": [{"title": "L"}]})",
         "view.rotation: expected a number from -360 to 360"},
        {R"({"name": "a", "view": {"centre": [0, 0]}, "layers": [{"title": "L"}]})", "view.centre: not a known key here"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "symbol instance", "bounds": [0, 1, 1, 0]}]}]})",
         "layers[0].art[0].symbol: missing"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "symbol instance", "symbol": "S", "bounds": [0, 1, 1, 0]}]}]})",
         "layers[0].art[0].symbol: \"S\" names no symbol of the document"},
        {R"({"name": "a", "patterns": [{"name": "S", "kind": "pattern"}], "layers": [{"title": "L", "art": [{"type": "group", "art": [{"type": "symbol instance", "symbol": "S", "bounds": [0, 1, 1, 0]}]}]}]})",
         "layers[0].art[0].art[0].symbol: \"S\" names no symbol of the document"},
        {R"({"name": "a", "patterns": [{"name": "S", "kind": "symbol", "art": {"type": "symbol instance", "symbol": "T", "bounds": [0, 1, 1, 0]}}], "layers": [{"title": "L"}]})",
         "patterns[0].art.symbol: \"T\" names no symbol of the document"},
        {R"({"name": "a", "patterns": [{"name": "S", "kind": "tile"}], "layers": [{"title": "L"}]})",
         "patterns[0].kind: expected \"pattern\", \"symbol\" or \"brush\", found \"tile\""},
        {R"({"name": "a", "patterns": [{"name": "S", "kind": "symbol"}, {"name": "S", "kind": "brush"}], "layers": [{"title": "L"}]})",
         "patterns[1].name: \"S\" names an earlier pattern, symbol or brush"},
        {R"({"name": "a", "gradients": [{"name": "G", "stops": [{"rampPoint": 0, "color": {"gray": 0}}]}], "layers": [{"title": "L"}]})",
         "gradients[0].stops: expected at least two stops"},
        {R"({"name": "a", "gradients": [{"name": "G", "type": "conic", "stops": []}], "layers": [{"title": "L"}]})",
         "gradients[0].type: expected \"linear\" or \"radial\", found \"conic\""},
        {R"({"name": "a", "gradients": [{"name": "G", "stops": [{"rampPoint": 50, "color": {"gray": 0}}, {"rampPoint": 10, "color": {"gray": 1}}]}], "layers": [{"title": "L"}]})",
         "gradients[0].stops[1].rampPoint: expected stops in the order of their ramp points"},
        {R"({"name": "a", "gradients": [{"name": "G", "stops": [{"rampPoint": 0, "color": {"lab": [1, 2, 3]}}, {"rampPoint": 10, "color": {"gray": 1}}]}], "layers": [{"title": "L"}]})",
         "gradients[0].stops[0].color: expected {\"gray\": ...}, {\"cmyk\": [...]} or {\"rgb\": [...]}"},
        {R"({"name": "a", "gradients": [{"name": "G", "stops": [{"rampPoint": 0, "color": {"cmyk": [0, 0, 0]}}, {"rampPoint": 10, "color": {"gray": 1}}]}], "layers": [{"title": "L"}]})",
         "gradients[0].stops[0].color.cmyk: expected an array of 4 numbers (cyan, magenta, yellow, black)"},
        {R"({"name": "a", "gradients": [{"name": "", "stops": [{"rampPoint": 0, "color": {"gray": 0}}, {"rampPoint": 10, "color": {"gray": 1}}]}], "layers": [{"title": "L"}]})",
         "gradients[0].name: expected a name that is not empty"},
        {R"({"name": "a", "artStyles": [{"name": "A"}, {"name": "A"}], "layers": [{"title": "L"}]})",
         "artStyles[1].name: \"A\" names an earlier art style"},
        {R"({"name": "a", "artStyles": [{"name": "A", "fields": [{"kind": "fill", "color": [0, 0, 0], "width": 2}]}], "layers": [{"title": "L"}]})",
         "artStyles[0].fields[0].width: only a stroke has a width"},
        {R"({"name": "a", "artStyles": [{"name": "A", "blendMode": 16}], "layers": [{"title": "L"}]})",
         "artStyles[0].blendMode: expected a whole number from 0 to 15"},
    };
    // Every case writes to the same bad.json, overwriting the one before.
    for (const BadFile& c : cases) {
        const std::string path = file("bad.json", c.text);
        try {
            app.readDocumentFile(path);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "opened: " << c.text;
        } catch (const aihost::DocumentFileError& e) {
            const std::string expected = "aihost: cannot open \"" + path + "\": " + c.message;
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << c.text;
            // The whole message stays on one line.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
        // A refused file leaves no document open, whichever check refused it.
        EXPECT_EQ(app.documentCount(), 0u) << c.text;
    }
}

TEST_F(DocumentFileTest, FilesThatCannotBeReadOrWrittenAreRefused) {
    // none.json is never written, so the open fails and no document is left.
    const std::string path = (folder / "none.json").string();
    EXPECT_THROW(app.readDocumentFile(path), aihost::DocumentFileError);
    EXPECT_EQ(app.documentCount(), 0u);
    const AIDocumentHandle document = app.newDocument();
    // Writing into a folder that does not exist is refused with the same error type as a bad file.
    EXPECT_THROW(app.writeDocumentFile(document, (folder / "no-such-folder" / "a.json").string()), aihost::DocumentFileError);
    app.closeDocument(document);
    // A closed document's handle is refused with std::invalid_argument, a different type from the
    // file errors, before any file is written.
    EXPECT_THROW(app.writeDocumentFile(document, (folder / "closed.json").string()), std::invalid_argument);
}

TEST_F(DocumentFileTest, NamesAreStoredReadable) {
    const AIDocumentHandle document = app.readDocumentFile(kSample.string());
    // The saved text carries the readable names, spaces, colon and percent sign as given.
    const std::string text = aihost::documentText(specOf(document));
    EXPECT_NE(text.find("\"name\": \"Plaqet Save Date\""), std::string::npos);
    EXPECT_NE(text.find("\"name\": \"Plaqet_Note: 100%\""), std::string::npos);
    const DocumentSpec spec = specOf(document);
    const aihost::ArtProperties& note = spec.layers[0].art[1].properties;
    // The art keeps its name in stored form, and decodeArtName turns that form back into the
    // readable one.
    EXPECT_EQ(note.storedName, "Plaqet_x005F_Note_x003A__100_x0025_");
    EXPECT_EQ(aihost::decodeArtName(note.storedName), "Plaqet_Note: 100%");
}

}  // namespace

// Sits after the anonymous namespace but uses the same fixture; view values are read from a file,
// written and read again, and a file with no "view" gets the defaults.
TEST_F(DocumentFileTest, TheViewIsReadAndWrittenAndDefaultsTo1024By768) {
    const std::string path = file("view.json", R"({"name": "v", "layers": [{"title": "L"}],
        "view": {"center": [10, -20.5], "zoom": 2.5, "rotationPoint": [1, 2], "rotation": -30, "screenMode": 3,
                 "window": [800, 600]}})");
    // Fractional and negative values in center and rotation are checked exactly as the file gives
    // them.
    const aihost::ViewSpec read = specOf(app.readDocumentFile(path)).view;
    EXPECT_EQ(read.center.h, 10);
    EXPECT_EQ(read.center.v, -20.5);
    EXPECT_EQ(read.zoom, 2.5);
    EXPECT_EQ(read.rotationPoint.h, 1);
    EXPECT_EQ(read.rotationPoint.v, 2);
    EXPECT_EQ(read.rotation, -30);
    EXPECT_EQ(read.screenMode, 3);
    EXPECT_EQ(read.width, 800);
    EXPECT_EQ(read.height, 600);

    const std::string saved = (folder / "view-saved.json").string();
    // The current document is the one just read from view.json.
    app.writeDocumentFile(app.currentDocument(), saved);
    // After a save and a second open the fractional centre, negative rotation and window width are
    // unchanged.
    const aihost::ViewSpec again = specOf(app.readDocumentFile(saved)).view;
    EXPECT_EQ(again.center.v, -20.5);
    EXPECT_EQ(again.rotation, -30);
    EXPECT_EQ(again.width, 800);

    // A file with no "view" member still opens, with a 1024 by 768 window, zoom 1 and screen mode
    // 0.
    const aihost::ViewSpec defaults = specOf(app.readDocumentFile(file("plain.json", R"({"name": "p", "layers": [{"title": "L"}]})"))).view;
    EXPECT_EQ(defaults.width, 1024);
    EXPECT_EQ(defaults.height, 768);
    EXPECT_EQ(defaults.zoom, 1);
    EXPECT_EQ(defaults.screenMode, 0);
}
