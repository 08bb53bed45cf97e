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

// The grey of a colour kind at a brightness level: -1 the host's plain colour and 0 the
// panel background, 2 text, 3 the inside of fields, 4 borders. False for other kinds.
bool levelGrey(UIBrightness level, ASInt32 kind, double& grey) {
    const double background = backgroundGrey(level);
    const bool dark = isDark(level);
    switch (kind) {
        case -1:
        case 0:
            grey = background;
            return true;
        case 2:
            grey = dark ? 0.85 : 0.15;
            return true;
        case 3:
            grey = dark ? background * 0.7 : 1.0;
            return true;
        case 4:
            grey = dark ? background + 0.2 : background - 0.25;
            return true;
        default:
            return false;
    }
}

// The other state than the normal one shows the normal colours half transparent.
AIErr GetUIComponentColor(HostCall& call, AIBoolean normal, ASInt32 kind, AIAlphaFirstColor* color) {
    if (!color) return kBadParameterErr;
    const Settings& settings = call.app().settings();
    const auto chosen = settings.themeColors.find({normal != 0, kind});
    double grey = 0;
    if (chosen != settings.themeColors.end()) {
        *color = chosen->second;
    } else if (levelGrey(settings.brightness, kind, grey)) {
        *color = {normal ? 1.0 : 0.5, grey, grey, grey};
    } else {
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
