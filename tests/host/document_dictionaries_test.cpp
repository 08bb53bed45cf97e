// Dictionaries in the host's document files: every entry type reads back as written, open ->
// save -> open keeps the document's and the art's dictionaries (nested ones and UID
// references included), and bad entries are refused with where and what.
#include <gtest/gtest.h>

#include <string>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>

namespace {

using aihost::DocumentFileError;
using aihost::parseDocumentText;

// One path art carries its own dictionary and the document defines the art style "Bold" that the
// art style entries name. The document's dictionary holds every entry type, including a nested
// dictionary and arrays. The uid and uidref values equal the path's uuid, so the reference
// resolves to art the document has.
const std::string kDocument = R"({
  "name": "d.ai", "layers": [ { "title": "L", "art": [
    { "type": "path", "uuid": "000102030405060708090a0b0c0d0e0f", "anchors": [],
      "dictionary": { "mine": { "type": "integer", "value": 5 },
                      "look": { "type": "art style", "value": "Bold" } } } ] } ],
  "artStyles": [ { "name": "Bold" } ],
  "dictionary": {
    "-host": { "type": "boolean", "value": true },
    "krvPlaqetDict": { "type": "dictionary", "value": {
      "label": { "type": "unicode string", "value": "Caf\u00e9" },
      "c": { "type": "string", "value": "plain" },
      "r": { "type": "real", "value": 0.5 },
      "bytes": { "type": "binary", "value": "00ff" },
      "list": { "type": "array", "value": [ { "type": "integer", "value": -1 } ] },
      "tag": { "type": "uidref", "value": "000102030405060708090a0b0c0d0e0f" },
      "id": { "type": "uid", "value": "000102030405060708090a0b0c0d0e0f" },
      "looks": { "type": "array", "value": [ { "type": "art style", "value": "Bold" } ] } } } } })";

TEST(DocumentDictionaries, EveryEntryTypeSurvivesOpenSaveOpen) {
    aihost::Application app;
    const aihost::DocumentSpec spec = parseDocumentText(kDocument);
    const AIDocumentHandle document = app.newDocument(spec);
    // The spec is taken from the open document, then the dictionaries are filled into it, as a
    // save does.
    aihost::DocumentSpec saved = aihost::Documents::of(app).spec(document);
    aihost::Dictionaries::of(app).save(document, saved);
    EXPECT_EQ(saved.dictionary, spec.dictionary);
    EXPECT_EQ(saved.layers[0].art[0].dictionary, spec.layers[0].art[0].dictionary);
    const std::string text = aihost::documentText(saved);
    EXPECT_EQ(parseDocumentText(text).dictionary, spec.dictionary);
    // Writing, reading and writing again gives the same text.
    EXPECT_EQ(aihost::documentText(parseDocumentText(text)), text);

    const auto& settings = spec.dictionary.at("krvPlaqetDict").dictionary;
    EXPECT_EQ(settings.at("label").text, "Caf\xC3\xA9");
    // Binary hex "00ff" becomes two bytes, one of them zero, so the expected string needs an
    // explicit length.
    EXPECT_EQ(settings.at("bytes").text, std::string("\x00\xff", 2));
    EXPECT_EQ(settings.at("list").array.at(0).integer, -1);
    app.closeDocument(document);
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
}

// The uidref points at a uuid that no art in the document has. Saving drops the entry, leaving the
// dictionary empty.
TEST(DocumentDictionaries, AUIDEntryOfArtTheDocumentLacksIsNotKept) {
    aihost::Application app;
    const AIDocumentHandle document = app.newDocument(parseDocumentText(
        R"({"name": "d", "layers": [{"title": "L"}],
            "dictionary": {"gone": {"type": "uidref", "value": "ffffffffffffffffffffffffffffffff"}}})"));
    aihost::DocumentSpec saved = aihost::Documents::of(app).spec(document);
    aihost::Dictionaries::of(app).save(document, saved);
    EXPECT_TRUE(saved.dictionary.empty());
}

// Each case puts its dictionary into a minimal document. The expected message begins with the
// entry's path, such as dictionary.k.value[0].value. For example, 2147483648 exceeds the 32-bit
// signed maximum, "abc" has an odd count of hex digits, and "Bold" fails because this document
// defines no art styles.
TEST(DocumentDictionaries, BadEntriesNameTheirPlace) {
    const struct {
        const char* dictionary;
        const char* error;
    } cases[] = {
        {R"({"k": 1})", "dictionary.k: expected an entry"},
        {R"({"k": {"type": "point", "value": 1}})", "dictionary.k.type: expected an entry type"},
        {R"({"k": {"type": "integer", "value": 2147483648}})", "dictionary.k.value: expected a whole number"},
        {R"({"k": {"type": "binary", "value": "abc"}})", "dictionary.k.value: expected an even number"},
        {R"({"k": {"type": "uid", "value": "00"}})", "dictionary.k.value: expected the 32 hexadecimal digits"},
        {R"({"k": {"type": "array", "value": [{"type": "boolean", "value": 1}]}})",
         "dictionary.k.value[0].value: expected true or false"},
        {R"([])", "dictionary: expected an object of entries"},
        {R"({"k": {"type": "art style", "value": 1}})", "dictionary.k.value: expected the name of an art style"},
        {R"({"k": {"type": "art style", "value": ""}})", "dictionary.k.value: expected the name of an art style"},
        {R"({"k": {"type": "array", "value": [{"type": "art style", "value": "Bold"}]}})",
         "dictionary.k.value[0].value: \"Bold\" names no art style of the document"},
        {R"({"k": {"type": "dictionary", "value": {"in": {"type": "art style", "value": "Bold"}}}})",
         "dictionary.k.value.in.value: \"Bold\" names no art style of the document"},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string(R"({"name": "d", "layers": [{"title": "L"}], "dictionary": )") + c.dictionary + "}";
        try {
            parseDocumentText(text);
            // Parsing without an error counts as a failure of the case.
            ADD_FAILURE() << c.dictionary;
        } catch (const DocumentFileError& e) {
            // The message only has to contain the expected text.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
