// Reading document files as they are parsed: each art of a layer is read when its text
// ends, yet the file's verdict is the one reading the whole file gives. An error found in
// the art does not hide a fault of the text further on or a member read before the art;
// members given twice count by their last value; the art lands in its own layer; art read
// as it is parsed is the art the whole file's JSON gives. Both the text and the file are read
// each time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <aihost/document_file.h>
#include "support/source_tree.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::DocumentSpec;
using aihost::LayerSpec;

// Each layer as "title(art types)[sublayers]", a group's art in braces.
std::string artOutline(const std::vector<aihost::ArtSpec>& art) {
    std::string out;
    for (const aihost::ArtSpec& a : art) {
        if (!out.empty()) out += ",";
        out += aihost::artTypeName(a.properties.type);
        if (!a.art.empty()) out += "{" + artOutline(a.art) + "}";
    }
    return out;
}

std::string outline(const std::vector<LayerSpec>& layers) {
    std::string out;
    for (const LayerSpec& layer : layers)
        out += layer.properties.title + "(" + artOutline(layer.art) + ")[" + outline(layer.sublayers) + "]";
    return out;
}

class DocumentFileReadingTest : public ::testing::Test {
protected:
    void SetUp() override { folder = hosttest::freshFolder("document_file_reading_test"); }

    std::string file(const std::string& text) {
        const fs::path path = folder / "document.json";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path folder;
};

struct Refused {
    std::string text;
    const char* message;
};

TEST_F(DocumentFileReadingTest, TheVerdictIsTheWholeFilesWhereverTheArtIsRefused) {
    const std::string circle = R"({"type": "circle"})";
    const Refused cases[] = {
        // The text's own faults come first, even after art that is refused.
        {R"({"name": "a", "layers": [{"title": "L", "art": [)" + circle + "]}],\n\"view\": }",
         "line 2: not JSON: "},
        {R"({"name": "a", "layers": [{"title": "L", "art": [)" + circle + R"(]}], "view": )" + std::string(1001, '[') +
             std::string(1001, ']') + "}",
         "line 1: expected arrays and objects nested at most 1000 deep"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [)" + circle + "]}], \"scale\": 1e999}",
         "not a document: "},
        // Members read before the layers' art are checked first, wherever they stand.
        {R"({"name": "a", "layers": [{"title": "L", "art": [)" + circle + R"(]}], "bogus": 1})",
         "bogus: not a known key here"},
        {R"({"layers": [{"title": "L", "art": [)" + circle + "]}]}", "name: missing"},
        {R"({"name": "a", "layers": [{"art": [)" + circle + "]}]}", "layers[0].title: missing"},
        // The art's own faults, with its place.
        {R"({"name": "a", "layers": [{"title": "L", "art": [5]}]})", "layers[0].art[0]: expected an object, found a number"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [[]]}]})", "layers[0].art[0]: expected an object, found an array"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group"}]},
             {"title": "M", "sublayers": [{"title": "S", "art": [{"type": "group"}, {"name": "n"}]}]}]})",
         "layers[1].sublayers[0].art[1].type: missing"},
        // Checks over the whole document still run.
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "symbol instance", "symbol": "S", "bounds": [0, 1, 1, 0]}]}]})",
         "layers[0].art[0].symbol: \"S\" names no symbol of the document"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 200));
        try {
            aihost::parseDocumentText(c.text);
            ADD_FAILURE() << "read from the text";
        } catch (const aihost::DocumentFileError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
        }
        const std::string path = file(c.text);
        try {
            aihost::readDocumentFile(path);
            ADD_FAILURE() << "read from the file";
        } catch (const aihost::DocumentFileError& e) {
            const std::string expected = "cannot open \"" + path + "\": " + c.message;
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
        }
    }
}

struct Read {
    std::string text;
    const char* outline;
};

TEST_F(DocumentFileReadingTest, EachArtLandsInItsLayerAndTheLastOfAMemberGivenTwiceCounts) {
    const Read cases[] = {
        {R"({"name": "a", "layers": [{"title": "L", "art": []}, {"title": "M"}]})", "L()[]M()[]"},
        // Art before and after sublayers in the text, at every level.
        {R"({"name": "a", "layers": [
             {"title": "L", "art": [{"type": "group", "art": [{"type": "path", "anchors": []}]}, {"type": "text frame"}],
              "sublayers": [{"sublayers": [{"title": "T", "art": [{"type": "group"}]}], "title": "S", "art": [{"type": "text frame"}]}]},
             {"art": [{"type": "path", "anchors": []}], "title": "M"}]})",
         "L(group{path},text frame)[S(text frame)[T(group)[]]]M(path)[]"},
        // Layer-like members elsewhere are plain values.
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "dictionary": {"art": {"type": "array", "value": []}}}]}],
             "dictionary": {"layers": {"type": "array", "value": []}},
             "patterns": [{"name": "P", "kind": "symbol", "art": {"type": "group", "art": [{"type": "group"}]}}]})",
         "L(group)[]"},
        // A member given twice: its last value.
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group"}], "art": [{"type": "text frame"}, {"type": "group"}]}]})",
         "L(text frame,group)[]"},
        {R"({"name": "a", "layers": [{"title": "L"}], "layers": [{"title": "M", "art": [{"type": "group"}]}]})", "M(group)[]"},
        {R"({"name": "a", "layers": [{"title": "L", "sublayers": [{"title": "S"}], "sublayers": [{"title": "T"}]}]})",
         "L()[T()[]]"},
        {R"({"name": "a", "layers": [{"title": "L", "art": [{"type": "group", "type": "text frame"}]}]})", "L(text frame)[]"},
    };
    for (const Read& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(outline(aihost::parseDocumentText(c.text).layers), c.outline);
        EXPECT_EQ(outline(aihost::readDocumentFile(file(c.text)).layers), c.outline);
    }
}

// The same text read as it is parsed and read whole: a member of the document given twice
// (its last value counting, as the first here) sends a text to the whole reading.
std::string readBothWays(const std::string& text, std::string& whole) {
    const std::size_t open = text.find('{') + 1;
    whole = aihost::documentText(aihost::parseDocumentText(text.substr(0, open) + R"("name": "x", )" + text.substr(open)));
    return aihost::documentText(aihost::parseDocumentText(text));
}

TEST_F(DocumentFileReadingTest, ArtReadAsItIsParsedIsTheArtOfTheWholeFilesJson) {
    const std::string resources = R"("customColors": [{"name": "Spot", "kind": "rgb", "values": [1, 0, 0]}],
        "gradients": [{"name": "Ramp", "stops": [{"rampPoint": 0, "color": {"gray": 0}}, {"rampPoint": 100, "color": {"gray": 1}}]}],
        "patterns": [{"name": "Tile", "kind": "pattern"}, {"name": "Seal", "kind": "symbol"}])";
    const std::string artLists[] = {
        // Every type with its members: whole numbers and reals where numbers stand, the
        // largest user attributes, dictionaries and features as their own readers take them.
        R"([{"type": "group", "name": "G", "uuid": "00112233445566778899AABBCCDDEEFF", "userAttributes": 4294967295,
             "blendMode": 3, "opacity": 0.5, "knockout": "inherited", "centerPointVisible": true, "clipped": true,
             "dictionary": {"n": {"type": "integer", "value": -7}, "d": {"type": "dictionary", "value": {"r": {"type": "real", "value": 2}}},
                            "a": {"type": "array", "value": [{"type": "boolean", "value": true}]}},
             "art": [
               {"type": "path", "anchors": [{"point": [1, 2], "in": [0.5, 2], "out": [1.5, 2], "corner": true}, {"point": [3, 4]}],
                "closed": true, "guide": false,
                "style": {"fill": {"customColor": "Spot", "tint": 0.25}, "stroke": {"gradient": "Ramp", "angle": 45},
                          "strokeWidth": 2, "dashes": [1, 2.5]}},
               {"type": "compound path", "art": [{"type": "path", "anchors": [], "style": {"fill": {"pattern": "Tile", "scale": [50, 50]}}}]},
               {"type": "text frame", "frameKind": "area", "capacity": 12, "chain": "c", "link": 0, "text": "H\u00e9llo\r\ud834\udd1e",
                "anchor": [1, 1], "matrix": [1, 0, 0, 1, 0.5, -3], "features": [{"start": 0, "end": 2, "character": {"6": "12"}}]},
               {"type": "text frame", "chain": "c", "link": 1},
               {"type": "placed", "bounds": [0, 10, 10, 0], "customColors": ["Spot Gold 871"]},
               {"type": "raster", "bounds": [0, 1.5, 1, 0]},
               {"type": "symbol instance", "symbol": "Seal", "bounds": [0, 1, 1, 0]},
               {"type": "plugin group", "art": []}, {"type": "mesh"}, {"type": "foreign"}, {"type": "legacy text"}]}])",
        // Members given twice, in the art and in the values it holds: the last counts.
        R"([{"type": "path", "anchors": [{"point": [1, 2], "point": [3, 4]}], "anchors": [{"point": [5, 6], "corner": false, "corner": true}],
             "style": {"fill": [1, 0, 0], "fill": null, "dashes": [1], "dashes": []}, "closed": false, "closed": true},
            {"type": "group", "art": [{"type": "mesh"}], "art": [], "name": "first", "name": "second"}])",
        R"([])",
    };
    for (const std::string& art : artLists) {
        SCOPED_TRACE(art);
        std::string whole;
        const std::string streamed = readBothWays(R"({"name": "a", "layers": [{"title": "L", "art": )" + art + "}], " + resources + "}", whole);
        EXPECT_EQ(streamed, whole);
    }
    for (const char* sample : {"host/samples/tagged.json", "host/samples/spring-poster.json"}) {
        SCOPED_TRACE(sample);
        std::ifstream in(testsupport::sourceTree() / sample, std::ios::binary);
        std::string whole;
        const std::string streamed = readBothWays(std::string(std::istreambuf_iterator<char>(in), {}), whole);
        EXPECT_EQ(streamed, whole);
    }
}

}  // namespace
