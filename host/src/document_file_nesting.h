// How deep a document file may nest, so that reading, writing and drawing a document never
// run out of stack (see host/HOST.md, "Document files").
#pragma once
#include <cstddef>
#include <string_view>

#include <aihost/application.h>
#include <aihost/document_file.h>

namespace aihost {

// Arrays and objects in a file's text: checked before the JSON is parsed, so the reader's
// recursion stays shallow. Deep enough for every document within kMaxNesting.
constexpr std::size_t kMaxTextNesting = 1000;
// Art in art, layers in layers, and entries in dictionary or array entries: a layer's own
// art, a top layer and a dictionary's own entries are level 1.
constexpr std::size_t kMaxNesting = 100;

// Throws DocumentFileError naming the line where the text nests past kMaxTextNesting.
void checkTextNesting(std::string_view text);
// Throws DocumentFileError naming the first art, layer or entry past kMaxNesting.
void checkNesting(const DocumentSpec& document);
// The same for a document whose layers' art is lent.
void checkNesting(const DocumentSpec& document, const LentArt& art);

}  // namespace aihost
