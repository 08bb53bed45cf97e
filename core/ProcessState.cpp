/*
 * Test helper that returns each piece of process-wide state to its start by calling every reset in
 * turn.
 */
#include "core/detail/ProcessState.h"

namespace zel::core::testing {

void resetProcessState() {
    resetCoreBlock();
    resetSuitePointers();
    resetScheduledCallbacks();
    resetKeyMonitors();
    resetWidgetIds();
    resetPreviousReorderWidget();
    resetGETShutdown();
    resetPOSTShutdown();
}

}  // namespace zel::core::testing
