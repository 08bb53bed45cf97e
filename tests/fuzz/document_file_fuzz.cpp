// The host's document files. For any bytes: the text is read or refused with
// DocumentFileError, never a crash or another exception; a document read is written
// back as text that reads again as the same document, byte for byte when written twice.
#include <aihost/document_file.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    aihost::DocumentSpec document;
    try {
        document = aihost::parseDocumentText(text);
    } catch (const aihost::DocumentFileError&) {
        return 0;
    }
    const std::string written = aihost::documentText(document);
    FUZZ_REQUIRE(aihost::documentText(aihost::parseDocumentText(written)) == written);
    return 0;
}
