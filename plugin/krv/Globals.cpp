#include "plugin/krv/Globals.h"

krvGlobals gKrvGlobals;

krvBaseGlobals::krvBaseGlobals() = default;
krvBaseGlobals::~krvBaseGlobals() = default;
krvBaseGlobals& krvBaseGlobals::operator=(const krvBaseGlobals& other) = default;

// Not built yet: the help colour stays at its default.
void krvBaseGlobals::loadHelpColors() {}

krvGlobals::krvGlobals() = default;
krvGlobals& krvGlobals::operator=(const krvGlobals& other) = default;
