// The font list: the first font of every run of the document's text, each name once.
#pragma once

#include <string>
#include <vector>

#include "plugin/krv/Globals.h"

namespace tag {

// The first font of each run of each text frame, in the document's order, repeats kept.
std::vector<std::string> documentFontNames();
// Sorted bytewise, each once, after the label: one a line ("breaksInFonts") or joined by ", ".
std::string fontListText(std::vector<std::string> names, const krvGlobals& settings);

}  // namespace tag
