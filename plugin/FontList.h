// The font list: the first font of every run of the document's text, each name once.
#pragma once

#include <string>
#include <vector>

#include "plugin/krv/Globals.h"

namespace zel::core {
class ClientSuites;
}

namespace tag {

// The names of the fonts the runs of the current document's text frames use, read frame by
// frame, each host font's name once (two fonts may still share a name); none when no
// document is open or it has no text.
std::vector<std::string> documentFontNames(const zel::core::ClientSuites& suites);
// Sorted bytewise, each once, after the label: one a line ("breaksInFonts") or joined by ", ".
std::string fontListText(std::vector<std::string> names, const krvGlobals& settings);

}  // namespace tag
