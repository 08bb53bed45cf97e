// The plug-in's property list: resource type "PiPL", id 16000, a small UTF-8 text of
// key=value lines (host/HOST.md, "The property list"). The host reads at least `name`
// (the plug-in's name) and `entry` (the exported entry point, "PluginMain").
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace aihost {

constexpr const char* kPropertyListType = "PiPL";
constexpr unsigned kPropertyListId = 16000;

class PropertyListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the text; throws PropertyListError naming the line for malformed text.
std::map<std::string, std::string> parsePropertyList(std::string_view text);

}  // namespace aihost
