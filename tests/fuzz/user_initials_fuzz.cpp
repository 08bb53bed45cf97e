// The user name tag's text from a host user name, which is outside input (any bytes). For
// any name, label and format: nothing reads past the name; format 2 gives label and name,
// formats other than 1 and 2 the label alone; format 1 gives the label (less one trailing
// space when no initial follows) and, for each non-empty word between spaces (one
// trailing CR dropped), the bytes its lead byte announces, never more than the word has;
// a well-formed word gives its whole first character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"
#include "plugin/TagTexts.h"

namespace {

std::vector<std::string> words(const std::string& name) {
    std::vector<std::string> found;
    std::istringstream stream(name);
    for (std::string word; std::getline(stream, word, ' ');) {
        if (!word.empty() && word.back() == '\r') word.pop_back();
        if (!word.empty()) found.push_back(word);
    }
    return found;
}

// The bytes UTF-8 gives the character a lead byte starts; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    return 1;
}

void checkInitials(const std::string& label, const std::string& name, const std::string& text) {
    std::string expected = label;
    for (const std::string& word : words(name)) {
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(word[0])), word.size());
        if (fuzz::wellFormedUtf8(word)) FUZZ_REQUIRE(fuzz::wellFormedUtf8(word.substr(0, length)));
        expected += word.substr(0, length);
    }
    if (!expected.empty() && expected.back() == ' ') expected.pop_back();
    FUZZ_REQUIRE(text == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto format = static_cast<std::int64_t>(input.take<std::uint8_t>() % 4);
    const std::string label = input.takeText(input.take<std::uint8_t>() % 16);
    // The name in a buffer of its own size, so that a read past it is seen.
    const std::string name = input.rest();
    const std::string text = tag::userNameText(label, name, format);
    if (format == 2) FUZZ_REQUIRE(text == label + name);
    else if (format != 1) FUZZ_REQUIRE(text == label);
    else checkInitials(label, name, text);
    return 0;
}
