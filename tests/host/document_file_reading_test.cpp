// Reading document files as they are parsed: each art of a layer is read when its text
// ends, yet the file's verdict is the one reading the whole file gives. An error found in
// the art does not hide a fault of the text further on or a member read before the art;
// members given twice count by their last value; the art lands in its own layer. Both the
// text and the file are read each time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <aihost/document_file.h>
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

}  // namespace
