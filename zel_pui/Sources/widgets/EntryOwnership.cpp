#include "zel_pui/Sources/widgets/EntryOwnership.h"

#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::pui {

EntryOwnershipPause::EntryOwnershipPause() {
    if (PluginGlobals* globals = uiGlobals()) {
        saved_ = globals->entryOwnership;
        globals->entryOwnership = EntryOwnershipFlags{false, false, false, false};
    }
}

EntryOwnershipPause::~EntryOwnershipPause() {
    // The globals may have gone meanwhile (a release during shutdown).
    if (PluginGlobals* globals = uiGlobals()) globals->entryOwnership = saved_;
}

}  // namespace zel::pui
