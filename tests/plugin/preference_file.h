// What a preference file holds: the members of its "Prefs" object, strings in double quotes,
// numbers and bools as written; empty when the file holds no preferences.
#pragma once
#include <map>
#include <string>

#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"
#include "core/utils/Strings.h"
#include "platform/temp_home.h"

namespace shelltest {

inline zel::json::HeldNode parsedPreferenceFile(const std::string& file) {
    return zel::json::HeldNode(zel::json::parse(zel::utils::replaceAll(zel_test::readBytes(file), "\r\n", "\n")));
}

inline std::map<std::string, std::string> storedPreferences(const std::string& file) {
    std::map<std::string, std::string> stored;
    const zel::json::HeldNode root = parsedPreferenceFile(file);
    const zel::json::HeldNode prefs(root ? root->member("Prefs") : nullptr);
    if (!prefs || prefs->members() == nullptr) return stored;
    for (const auto& [key, node] : *prefs->members()) {
        const std::string value = node->valueAsString();
        stored[key] = node->type() == zel::json::String ? "\"" + value + "\"" : value;
    }
    return stored;
}

}  // namespace shelltest
