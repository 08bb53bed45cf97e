/*
 * Defines the one global settings object and reads the help colour from the host's preferences.
 * The colour goes through fixed rules: zero opacity becomes full, plain black becomes red, and the
 * dim flag halves the opacity.
 */
#include "plugin/krv/Globals.h"

#include "core/Illustrator.h"
#include "core/prefs/HostPreferences.h"

krvGlobals gKrvGlobals;

krvBaseGlobals::krvBaseGlobals() = default;
krvBaseGlobals::~krvBaseGlobals() = default;
krvBaseGlobals& krvBaseGlobals::operator=(const krvBaseGlobals& other) = default;

namespace {

const char kHelpColorPrefix[] = "Krv";

}  // namespace

void krvBaseGlobals::loadHelpColors() {
    zel::core::Color color(0, 0, 0, 1);
    bool dim = false;
    if (const zel::core::HostPreferences* host = zel::core::Illustrator::instance()->hostPreferences()) {
        // The colour counts only when its opacity is there; a failed read leaves its channel.
        if (host->getReal(kHelpColorPrefix, "HelpColorO", color.alpha)) {
            // Each channel read that fails keeps its 0.
            host->getReal(kHelpColorPrefix, "HelpColorR", color.red);
            host->getReal(kHelpColorPrefix, "HelpColorG", color.green);
            host->getReal(kHelpColorPrefix, "HelpColorB", color.blue);
            host->getBool(kHelpColorPrefix, "HelpColorDim", dim);
        }
    }
    // Runs before the black test, so a black with zero opacity also ends up red.
    if (color.alpha == 0) color.alpha = 1;
    // With no host preferences, all reads fail, and the colour ends as opaque red.
    if (color == zel::core::Color(0, 0, 0, 1)) color = zel::core::Color(1, 0, 0, 1);
    // Dim sets the opacity to 0.5, whatever was read.
    if (dim) color.alpha = 0.5;
    helpColor = color;
}

krvGlobals::krvGlobals() = default;
krvGlobals& krvGlobals::operator=(const krvGlobals& other) = default;
