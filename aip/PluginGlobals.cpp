#include "aip/PluginGlobals.h"

#include "aip/Suite.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::aip {

namespace {
PluginGlobals* theGlobals = nullptr;
}

PluginGlobals* PluginGlobals::instance() {
    if (theGlobals == nullptr) theGlobals = new PluginGlobals;
    return theGlobals;
}

PluginGlobals* PluginGlobals::existing() { return theGlobals; }

void PluginGlobals::destroy() {
    if (theGlobals == nullptr) return;
    // Suites still held (the host refused the unlock at shutdown) stay with the host; only
    // their objects go.
    while (!theGlobals->heldSuites.isEmpty()) {
        Suite* suite = theGlobals->heldSuites.back();
        theGlobals->heldSuites.popBack();
        delete suite;
    }
    delete theGlobals;
    theGlobals = nullptr;
}

zel::core::PluginGlobals* coreGlobals() {
    if (theGlobals == nullptr || theGlobals->uiRecord == nullptr) return nullptr;
    return theGlobals->uiRecord->core;
}

bool globalsExist() { return coreGlobals() != nullptr; }

}  // namespace zel::aip
