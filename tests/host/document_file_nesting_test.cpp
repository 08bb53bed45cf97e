// How deep document files nest: groups, sublayers and dictionaries past their limit are
// refused with their place, text nested past its limit with its line (also when it nests
// far deeper, which used to run out of stack), and a document at every limit at once opens,
// saves, reopens and draws. A document made deeper in memory is not saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/render.h>
#include <aihost/resources.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::DocumentFileError;
using aihost::parseDocumentText;

constexpr std::size_t kLimit = 100;  // levels of art, layers and dictionaries

std::string repeat(const std::string& text, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += text;
    return out;
}

// `depth` levels of `open` ... `close` around `inner`.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, std::size_t depth) {
    return repeat(open, depth) + inner + repeat(close, depth);
}

std::string groups(std::size_t depth, const std::string& innermost = "") {
    return nested(R"({"type": "group", "art": [)", innermost, "]}", depth);
}

// A layer with sublayers `depth` deep in all (the top layer is level 1), the innermost
// holding `art`.
std::string layers(std::size_t depth, const std::string& art) {
    return nested(R"({"title": "L", "sublayers": [)", R"({"title": "L", "art": [)" + art + "]}", "]}", depth - 1);
}

// Dictionary entries `depth` levels deep (a dictionary's own entries are level 1).
std::string dictionary(std::size_t depth) {
    return "{" + nested(R"("k": {"type": "dictionary", "value": {)", R"("k": {"type": "integer", "value": 1})", "}}",
                        depth - 1) +
           "}";
}

std::string document(const std::string& layerList, const std::string& dictionaryText = "{}") {
    return R"({"name": "deep", "layers": [)" + layerList + R"(], "dictionary": )" + dictionaryText + "}";
}

std::string errorOf(const std::string& text) {
    try {
        parseDocumentText(text);
    } catch (const DocumentFileError& e) {
        return e.what();
    }
    return "(read)";
}

TEST(DocumentFileNesting, NestingPastTheLimitIsRefusedWithItsPlace) {
    const std::string tooDeepText = "line 1: expected arrays and objects nested at most 1000 deep";
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"groups", document(layers(1, groups(kLimit + 1))),
         "layers[0].art[0]" + repeat(".art[0]", kLimit) + ": expected art nested at most 100 deep"},
        {"sublayers", document(layers(kLimit + 1, "")),
         "layers[0]" + repeat(".sublayers[0]", kLimit) + ": expected layers nested at most 100 deep"},
        {"dictionaries", document(layers(1, ""), dictionary(kLimit + 1)),
         "dictionary.k" + repeat(".value.k", kLimit) + ": expected dictionaries and arrays nested at most 100 deep"},
        {"arrays of entries",
         document(layers(1, ""), R"({"k": )" +
                                     nested(R"({"type": "array", "value": [)", R"({"type": "real", "value": 1})", "]}",
                                            kLimit) +
                                     "}"),
         "dictionary.k" + repeat(".value[0]", kLimit) + ": expected dictionaries and arrays nested at most 100 deep"},
        {"groups in a pattern",
         R"({"name": "d", "layers": [{"title": "L"}], "patterns": [{"name": "p", "kind": "pattern", "art": )" +
             groups(kLimit + 1) + "}]}",
         "patterns[0].art" + repeat(".art[0]", kLimit) + ": expected art nested at most 100 deep"},
        // The most groups the text allows: read, then refused.
        {"groups 498 deep", document(layers(1, groups(498))),
         "layers[0].art[0]" + repeat(".art[0]", kLimit) + ": expected art nested at most 100 deep"},
        // Deep enough to run out of stack when each level was read by recursion.
        {"groups 2000 deep", document(layers(1, groups(2000))), tooDeepText},
        {"sublayers 100000 deep", document(layers(100000, "")), tooDeepText},
        {"dictionaries 5000 deep", document(layers(1, ""), dictionary(5000)), tooDeepText},
        {"arrays 1001 deep on line 3", "{\"name\": \"d\",\n\"layers\": [{\"title\": \"L\"}],\n\"x\": " +
                                           nested("[", "", "]", 1000) + "}",
         "line 3: expected arrays and objects nested at most 1000 deep"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.what;
}

class DeepDocumentTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    const fs::path folder = hosttest::freshFolder("document_file_nesting_test");
    aihost::Application app;
};

TEST_F(DeepDocumentTest, ADocumentAtEveryLimitOpensSavesReopensAndDraws) {
    // Sublayers, groups in the innermost one and a dictionary on the innermost art, each
    // as deep as allowed; a name of brackets counts for nothing.
    const std::string path = R"({"type": "path", "anchors": [{"point": [0, 0]}, {"point": [10, 10]}],
        "style": {"stroke": [0, 0, 0]}, "dictionary": )" + dictionary(kLimit) + "}";
    const std::string text = R"({"name": ")" + std::string(2000, '[') + R"(", "layers": [)" +
                             layers(kLimit, groups(kLimit - 1, path)) + R"(], "dictionary": )" + dictionary(kLimit) + "}";
    const fs::path file = folder / "deepest.json";
    std::ofstream(file, std::ios::binary) << text;

    const AIDocumentHandle document = app.readDocumentFile(file.string());
    const fs::path saved = folder / "deepest-saved.json";
    app.writeDocumentFile(document, saved.string());
    const AIDocumentHandle again = app.readDocumentFile(saved.string());
    const fs::path resaved = folder / "deepest-resaved.json";
    app.writeDocumentFile(again, resaved.string());
    EXPECT_EQ(hosttest::fileText(resaved), hosttest::fileText(saved));
    for (const char* picture : {"deepest.png", "deepest.svg"})
        EXPECT_NO_THROW(aihost::renderDocument(aihost::Documents::of(app).spec(again), (folder / picture).string()));
    app.closeDocument(again);
    app.closeDocument(document);
}

TEST_F(DeepDocumentTest, ADocumentMadeDeeperInMemoryIsNotSavedAndTheFileIsKept) {
    aihost::DocumentSpec spec;
    aihost::ArtSpec* art = &spec.layers[0].art.emplace_back();
    for (std::size_t level = 1; level <= kLimit; ++level) {
        art->properties.type = aihost::ArtType::Group;
        art = &art->art.emplace_back();
    }
    const AIDocumentHandle document = app.newDocument(spec);
    const fs::path file = folder / "kept.json";
    std::ofstream(file, std::ios::binary) << "kept";
    try {
        app.writeDocumentFile(document, file.string());
        ADD_FAILURE() << "saved";
    } catch (const DocumentFileError& e) {
        EXPECT_NE(std::string(e.what()).find("expected art nested at most 100 deep"), std::string::npos) << e.what();
    }
    EXPECT_EQ(hosttest::fileText(file), "kept");
    app.closeDocument(document);
}

}  // namespace
