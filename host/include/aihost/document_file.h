// The host's document files: JSON that describes a document, its layers and art (see
// host/HOST.md, "Document files"). Reading checks the whole file before anything is made
// of it, so a bad file opens nothing.
#pragma once
#include <span>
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

// The art of a document's layers lent to a save where it lies (the live document's), so a
// large document is written without a copy of every art's values.
class LentArt {
public:
    virtual ~LentArt() = default;
    // The art of one of the layers the save writes (not its sublayers'), frontmost first.
    virtual std::span<const AIArtHandle> ofLayer(const LayerSpec& layer) const = 0;
    virtual const ArtProperties& properties(AIArtHandle art) const = 0;
    virtual std::span<const AIArtHandle> children(AIArtHandle art) const = 0;
    // The art's dictionary as its file keeps it; empty when it has none.
    virtual DictionarySpec dictionary(AIArtHandle art) const = 0;
};

// Writes the document, its layers' art (their lists in `document` left empty) taken from `art`.
void writeDocumentFile(const DocumentSpec& document, const LentArt& art, const std::string& path);

}  // namespace aihost
