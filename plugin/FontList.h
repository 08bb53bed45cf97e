// The font list: the first font of every run of the document's text, each name once.
#pragma once

#include <string>
#include <vector>

#include "plugin/krv/Globals.h"

namespace zel::core {
class Art;
}

namespace tag {

// The font of each run of the document's text, story by story, repeats kept. The stories
// are reached through `textFrame` (any text frame of the current document, the tag being
// written for one) or, when it is null or reaches none, through the first text frame that
// does; none when the document has no text.
std::vector<std::string> documentFontNames(const zel::core::Art* textFrame = nullptr);
// Sorted bytewise, each once, after the label: one a line ("breaksInFonts") or joined by ", ".
std::string fontListText(std::vector<std::string> names, const krvGlobals& settings);

}  // namespace tag
