// The host's document files: JSON that describes a document, its layers and art (see
// host/HOST.md, "Document files"). Reading checks the whole file before anything is made
// of it, so a bad file opens nothing.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include <aihost/application.h>

namespace aihost {

// A document file that cannot be read, written or understood. The message names the line
// (text that is not JSON) or the place in the document (`layers[1].art[0].anchors`) and
// what was expected there.
class DocumentFileError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The document a file's text describes (artboards and zoom keep DocumentSpec's defaults).
DocumentSpec parseDocumentText(std::string_view text);
// The file's text of a document: every value written, two spaces of indent.
std::string documentText(const DocumentSpec& document);

DocumentSpec readDocumentFile(const std::string& path);
void writeDocumentFile(const DocumentSpec& document, const std::string& path);

}  // namespace aihost
