// "AI User Interface Theme Suite" 2: the colours of the host's user interface, from the
// brightness level in Settings::brightness, each replaceable through Settings::themeColors.
#include <sdk/ai_user_interface_theme.h>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

bool isDark(UIBrightness level) { return level == UIBrightness::Dark || level == UIBrightness::MediumDark; }

double backgroundGrey(UIBrightness level) {
    switch (level) {
        case UIBrightness::Dark:
            return 0.196;
        case UIBrightness::MediumDark:
            return 0.325;
        case UIBrightness::MediumLight:
            return 0.722;
        case UIBrightness::Light:
            return 0.941;
    }
    return 0.325;
}

// The colour of a kind at a brightness level: -1 the host's plain colour and 0 the panel
// background, 1 foreground text, 2 the accent (focus and highlight), 3 the inside of
// fields, 4 borders. False for other kinds.
bool levelColor(UIBrightness level, ASInt32 kind, AIAlphaFirstColor& color) {
    const double background = backgroundGrey(level);
    const bool dark = isDark(level);
    const auto grey = [&](double g) { color = {1.0, g, g, g}; };
    switch (kind) {
        case -1:
        case 0:
            grey(background);
            return true;
        case 1:
            grey(dark ? 0.85 : 0.15);
            return true;
        case 2:
            color = dark ? AIAlphaFirstColor{1.0, 0.20, 0.55, 0.95} : AIAlphaFirstColor{1.0, 0.05, 0.42, 0.85};
            return true;
        case 3:
            grey(dark ? background * 0.7 : 1.0);
            return true;
        case 4:
            grey(dark ? background + 0.2 : background - 0.25);
            return true;
        default:
            return false;
    }
}

// Panels (first argument non-zero) and dialogs share the level's colours, all opaque; a
// colour set in Settings::themeColors is answered as set.
AIErr GetUIComponentColor(HostCall& call, AIBoolean panel, ASInt32 kind, AIAlphaFirstColor* color) {
    if (!color) return kBadParameterErr;
    const Settings& settings = call.app().settings();
    const auto chosen = settings.themeColors.find({panel != 0, kind});
    if (chosen != settings.themeColors.end()) {
        *color = chosen->second;
    } else if (!levelColor(settings.brightness, kind, *color)) {
        return kBadParameterErr;
    }
    call.outReal(color->alpha).outReal(color->red).outReal(color->green).outReal(color->blue);
    return kNoErr;
}

Answer<AIBoolean> IsDarkTheme(HostCall& call) { return isDark(call.app().settings().brightness) ? 1 : 0; }

}  // namespace

namespace suites {
const SuiteDef& uiThemeSuite() {
    static AIUIThemeSuite table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIUIThemeSuite, kAIUIThemeSuiteVersion)
            .fn<&AIUIThemeSuite::GetUIComponentColor, &GetUIComponentColor>("GetUIComponentColor")
            .fn<&AIUIThemeSuite::IsDarkTheme, &IsDarkTheme>("IsDarkTheme")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
