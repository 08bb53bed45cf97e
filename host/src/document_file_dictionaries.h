// Dictionaries in the host's document files: an object of keys, each an entry
// {"type": <kind>, "value": <value>} (see host/HOST.md, "Document files").
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include <aihost/dictionary_spec.h>

namespace aihost {

// Throws DocumentFileError naming the place under `where` and what was expected there.
DictionarySpec readDictionary(const nlohmann::json& v, const std::string& where);
nlohmann::json dictionaryJson(const DictionarySpec& dictionary);
// Calls `visit` with every art style entry in the dictionary, nested ones included, and its
// place in the file (`where` being the dictionary's).
void eachArtStyleEntry(const DictionarySpec& dictionary, const std::string& where,
                       const std::function<void(const EntrySpec&, const std::string&)>& visit);

}  // namespace aihost
