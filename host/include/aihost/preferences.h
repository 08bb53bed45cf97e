// The host's own preferences ("AI Preference Suite"): typed values by prefix and suffix,
// kept in the file preferences.json of the host's settings folder (Settings::settingsFolder;
// without one, in memory only). The file is read when the store is first used and written
// after every change. Names are UTF-8, as the file holds them; integers are 32 bits.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <aihost/application.h>

namespace aihost {

using PreferenceValue = std::variant<bool, std::int32_t, double>;

class Preferences : public Application::Component {
public:
    // Reads the file, then stores Settings::uiScale when it is set; when it is not, a scale
    // the file holds (from kMinUIScale to kMaxUIScale) becomes Settings::uiScale.
    explicit Preferences(Application& app);
    static Preferences& of(Application& app) { return app.component<Preferences>(); }

    // An empty prefix is no prefix.
    std::optional<PreferenceValue> get(std::string_view prefix, std::string_view suffix) const;
    // False, and nothing stored, when a name is not well-formed UTF-8.
    bool put(std::string_view prefix, std::string_view suffix, PreferenceValue value);
    // The preferences file, or empty when the host has no settings folder.
    const std::string& file() const { return file_; }

private:
    // A value the file holds that the store cannot (an integer beyond 32 bits, of another
    // type) is left out; an integer beyond 32 bits is named on standard error.
    void load();
    void save() const;
    void adoptStoredScale(Settings& settings) const;

    std::string file_;
    std::map<std::pair<std::string, std::string>, PreferenceValue, std::less<>> values_;
};

// $XDG_CONFIG_HOME/aihost, else ~/.config/aihost: where the aihost tool keeps its settings.
std::string defaultSettingsFolder();

// The preference that holds the user interface's scale factor (no prefix).
constexpr std::string_view kAppScaleFactorPreference = "UIPreferences/appScaleFactor";
// The scale factors the host takes (--ui-scale, a stored scale).
constexpr double kMinUIScale = 0.5;
constexpr double kMaxUIScale = 8;

}  // namespace aihost
