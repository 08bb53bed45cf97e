#include "zel_pui/Sources/ui/KeyMonitors.h"

#include "core/detail/ProcessState.h"

namespace zel::pui {

namespace {
KeyMonitorTable* theMonitors = new KeyMonitorTable;
}  // namespace

KeyMonitorTable* keyMonitors() { return theMonitors; }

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
