// Reading a document file's text as it is parsed, without the JSON of the whole document:
// the document's own members and its layers are kept as JSON, but each art a layer holds
// is read as soon as its text ends, straight from the parser's events, and only the art is
// kept. This is the quick way of a
// well-formed document; a text it does not take is read again the whole way, which finds
// what is wrong with it and says so as it always has.
#pragma once
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/art.h>

#include "document_file_events.h"

namespace aihost {

// The art of each layer, by the place of its list in the file ("layers[0].sublayers[1].art").
using StreamedArt = std::map<std::string, std::vector<ArtSpec>, std::less<>>;
// Reads one art of a layer from its events, `where` its place in the file.
using ReadArt = std::function<ArtSpec(const docjson::Event& art, const std::string& where)>;

// Parses the text into `document` (its layers' art lists left empty) and `art`. False when
// the text is not taken this way: not JSON, nested deeper than the reader allows, an element
// of a layer's art list that is not an object, or a member of the document or of a layer
// given twice. What `readArt` throws goes through.
bool parseStreaming(std::string_view text, nlohmann::json& document, StreamedArt& art, const ReadArt& readArt);
bool parseStreaming(std::istream& text, nlohmann::json& document, StreamedArt& art, const ReadArt& readArt);

}  // namespace aihost
