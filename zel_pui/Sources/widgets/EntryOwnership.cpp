/*
 * Saves and clears the UI globals' entry-ownership state for a pause's lifetime, and answers
 * whether a departing widget deletes its records. The unscoped pause swaps all four family flags
 * and the scoped one swaps only the kept-widget pointer. Each destructor restores just what its
 * constructor saved, so nested pauses must end in reverse order.
 */
#include "zel_pui/Sources/widgets/EntryOwnership.h"

#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::pui {

EntryOwnershipPause::EntryOwnershipPause() : scoped_(false) {
    if (PluginGlobals* globals = uiGlobals()) {
        savedFlags_ = globals->entryOwnership;
        globals->entryOwnership = EntryOwnershipFlags{false, false, false, false};
    }
}

EntryOwnershipPause::EntryOwnershipPause(const Widget& only) : scoped_(true) {
    if (PluginGlobals* globals = uiGlobals()) {
        savedKept_ = globals->entryRecordsKeptFor;
        globals->entryRecordsKeptFor = &only;
    }
}

EntryOwnershipPause::~EntryOwnershipPause() {
    // The globals may have gone meanwhile (a release during shutdown).
    PluginGlobals* globals = uiGlobals();
    if (globals == nullptr) return;
    if (scoped_) {
        globals->entryRecordsKeptFor = savedKept_;
    } else {
        globals->entryOwnership = savedFlags_;
    }
}

bool ownsEntryRecords(const Widget& widget, bool EntryOwnershipFlags::*family) {
    const PluginGlobals* globals = uiGlobals();
    // family names one flag, e.g. &EntryOwnershipFlags::entries for popups and list views; a
    // widget kept by a scoped pause answers false even with that flag set.
    return globals != nullptr && globals->entryOwnership.*family && globals->entryRecordsKeptFor != &widget;
}

}  // namespace zel::pui
