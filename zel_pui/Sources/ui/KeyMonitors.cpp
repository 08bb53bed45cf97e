#include "zel_pui/Sources/ui/KeyMonitors.h"

#include "core/detail/ProcessState.h"

namespace zel::pui {

namespace {
KeyMonitorTable* theMonitors = new KeyMonitorTable;
}  // namespace

KeyMonitorTable* keyMonitors() { return theMonitors; }

namespace {
// A module loaded and unloaded without ever being shut down frees its table too.
struct ReleasedAtUnload {
    ~ReleasedAtUnload() { releaseKeyMonitors(); }
} releasedAtUnload;
}  // namespace

void releaseKeyMonitors() {
    if (theMonitors == nullptr) return;
    for (auto& [key, monitor] : *theMonitors) {
        delete monitor.callback;
        monitor.callback = nullptr;
    }
    theMonitors->clear();
    delete theMonitors;
    theMonitors = nullptr;
}

}  // namespace zel::pui

namespace zel::core::testing {

void resetKeyMonitors() {
    pui::releaseKeyMonitors();
    pui::theMonitors = new pui::KeyMonitorTable;
}

}  // namespace zel::core::testing
