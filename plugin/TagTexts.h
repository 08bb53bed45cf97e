// The texts of the five simple tags: a label (a setting of its own) followed by a value
// the host gives at the moment of the refresh. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "plugin/TagKinds.h"

namespace zel::core {
class ClientSuites;
class DateTime;
}  // namespace zel::core

namespace tag {

// The bytes of the UTF-8 character that starts at `at`, never past the end of `text`; a
// byte that cannot start a character counts alone.
std::size_t characterLength(const std::string& text, std::size_t at);

// Format 1: the label and the first character of each word; 2: the label and the whole
// name; any other: the label alone.
std::string userNameText(const std::string& label, const std::string& userName, std::int64_t format);
// The file name, without its extension and cut to a number of characters as the settings say.
std::string documentNameText(const std::string& label, const std::string& fileName, const krvGlobals& settings);
// `now` (local time) in the date format the settings choose.
std::string formatDate(const zel::core::DateTime& now, const krvGlobals& settings);
// The current local date (and time) in the chosen format.
std::string formatCurrentDate(const krvGlobals& settings);

// The text with each line feed (or CR LF) made a paragraph end (CR), as the host's text
// engine ends its lines: what goes into a text range is written this way.
std::string withParagraphEnds(const std::string& text);

// The text a tag of the kind gets from the host's current state; the spot colour list's is
// its label, which the list completes. The font list reads the document's text through the
// plug-in's own suites.
std::string tagText(TagKind kind, const krvGlobals& settings, const zel::core::ClientSuites& suites);

}  // namespace tag
