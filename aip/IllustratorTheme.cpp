// The application object's user-interface theme colours.
#include <sdk/ai_user_interface_theme.h>

#include "aip/Illustrator.h"
#include "aip/Suite.h"

namespace zel::aip {

namespace {

// Context 10 is a panel; the host's colours take the panel flag.
constexpr std::int32_t kPanelContext = 10;
constexpr std::int32_t kBackgroundRole = 10;
// The light theme's background is the host's, a little lighter.
constexpr double kLightBackgroundLift = 0.09;

bool themeSuiteHeld() { return Suite::ensure(kAIUIThemeSuite, kAIUIThemeSuiteVersion, &sAIUITheme); }

// Roles drawn in fixed greys.
struct GreyRole {
    std::int32_t role;
    double dark;
    double light;
};
constexpr GreyRole kGreyRoles[] = {{20, 0.835, 0.0}, {30, 0.443, 0.584}, {80, 0.1, 0.388}, {90, 0.25, 0.886}};

// Roles drawn in a host colour kind; every other role asks for kind -1.
struct HostRole {
    std::int32_t role;
    std::int32_t kind;
};
constexpr HostRole kHostRoles[] = {{10, 0}, {40, 3}, {60, 4}, {70, 2}};
constexpr std::int32_t kOtherKind = -1;

// A failed call leaves the preset opaque black.
Color hostColor(std::int32_t state, std::int32_t kind) {
    AIAlphaFirstColor color{1.0, 0.0, 0.0, 0.0};
    if (themeSuiteHeld()) sAIUITheme->GetUIComponentColor(state == kPanelContext, kind, &color);
    return Color(color);
}

}  // namespace

bool Illustrator::isDarkTheme() const { return themeSuiteHeld() && sAIUITheme->IsDarkTheme() != 0; }

Color Illustrator::uiThemeColor(std::int32_t state, std::int32_t role) const {
    const bool dark = isDarkTheme();
    for (const GreyRole& grey : kGreyRoles) {
        const double value = dark ? grey.dark : grey.light;
        if (grey.role == role) return Color(value, value, value, 1.0);
    }
    std::int32_t kind = kOtherKind;
    for (const HostRole& host : kHostRoles)
        if (host.role == role) kind = host.kind;
    Color color = hostColor(state, kind);
    if (role == kBackgroundRole && !dark) color.lighten(kLightBackgroundLift);
    return color;
}

double Illustrator::uiBrightness() const {
    const Color background = uiThemeColor(kPanelContext, kBackgroundRole);
    return (background.red + background.green + background.blue) / 3.0;
}

}  // namespace zel::aip
