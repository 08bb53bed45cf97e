#include <aihost/preferences.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include <aihost/utf.h>

#include "replace_file.h"

namespace aihost {

namespace {

// An environment variable's value, or empty.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool fitsInt32(const nlohmann::json& value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    const std::int64_t number = value.get<std::int64_t>();
    return number >= low && number <= high;
}

std::optional<PreferenceValue> fromJson(const nlohmann::json& value) {
    if (value.is_boolean()) return PreferenceValue(value.get<bool>());
    if (value.is_number_integer() && fitsInt32(value)) return PreferenceValue(value.get<std::int32_t>());
    if (value.is_number_float()) return PreferenceValue(value.get<double>());
    return std::nullopt;
}

}  // namespace

std::string defaultSettingsFolder() {
    if (const std::string config = environment("XDG_CONFIG_HOME"); !config.empty()) return config + "/aihost";
    if (const std::string home = environment("HOME"); !home.empty()) return home + "/.config/aihost";
    return {};
}

Preferences::Preferences(Application& app) {
    const std::string& folder = app.settings().settingsFolder;
    if (!folder.empty()) file_ = folder + "/preferences.json";
    load();
    if (app.settings().uiScale)
        put("", kAppScaleFactorPreference, *app.settings().uiScale);
    else
        adoptStoredScale(app.settings());
    for (const PresetPreference& preset : app.settings().presetPreferences) put(preset.prefix, preset.suffix, preset.value);
}

// The plug-ins read their scale from the store: the panels' frames take the same, so a
// scale an earlier session stored does not draw the controls beyond their frames.
void Preferences::adoptStoredScale(Settings& settings) const {
    const std::optional<PreferenceValue> stored = get("", kAppScaleFactorPreference);
    if (!stored) return;
    const double scale = std::visit([](auto value) { return static_cast<double>(value); }, *stored);
    if (scale >= kMinUIScale && scale <= kMaxUIScale) settings.uiScale = scale;
}

std::optional<PreferenceValue> Preferences::get(std::string_view prefix, std::string_view suffix) const {
    const auto found = values_.find(std::pair<std::string, std::string>(prefix, suffix));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool Preferences::put(std::string_view prefix, std::string_view suffix, PreferenceValue value) {
    if (!utf::isWellFormedUtf8(prefix) || !utf::isWellFormedUtf8(suffix)) return false;
    values_[{std::string(prefix), std::string(suffix)}] = value;
    save();
    return true;
}

// A missing or unreadable file is an empty store.
void Preferences::load() {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) return;
    for (const auto& [prefix, names] : document.items()) {
        if (!names.is_object()) continue;
        for (const auto& [suffix, stored] : names.items()) {
            if (auto value = fromJson(stored))
                values_[{prefix, suffix}] = *value;
            else if (stored.is_number_integer())
                std::cerr << "aihost: " << file_ << ": " << utf::quote(prefix) << " " << utf::quote(suffix) << ": "
                          << stored.dump() << " is beyond 32 bits; the preference keeps its default\n";
        }
    }
}

// Written whole to a temporary file first and then put in the file's place, so that a
// failed write never leaves half a file. The values stay in the host's memory when the
// folder cannot be written.
void Preferences::save() const {
    if (file_.empty()) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [name, value] : values_)
        std::visit([&document, &name = name](auto v) { document[name.first][name.second] = v; }, value);
    const std::string text = document.dump(2) + "\n";
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), failed);
    replaceFile(file_, text);
}

}  // namespace aihost
