// Testing only. A module built on the framework is loaded once per process and lives one
// plug-in life: the state below is made when the module loads and finished with at
// shutdown, and nothing in the product ever needs it back. A test executable links the
// framework in and runs one plug-in life after another in the same process; these hooks
// put that state back as a freshly loaded module has it. Call them with no plug-in object
// alive and no HTTP worker running. Each is defined next to the state it resets.
#pragma once

namespace zel::core::testing {

// All of the hooks below but the entry point's, in order.
void resetProcessState();

// The core globals block, which outlives the plug-in's layers: freed, so that the next
// plug-in makes a new one (core/__IntPluginSubclass.cpp).
void resetCoreBlock();
// The suite pointers, which keep pointing into the old host's tables when it refused the
// plug-in's last unlock at shutdown: all null (aip/SuitePointers.cpp).
void resetSuitePointers();
// The scheduler of one-shot callbacks: deletes the callbacks still pending and destroys the
// hidden timer window, so that the next plug-in makes its own (aip/events/ScheduledCallbacks.cpp).
void resetScheduledCallbacks();
// The table of key monitors, released at shutdown: a new, empty one (zel_pui/Sources/ui/KeyMonitors.cpp).
void resetKeyMonitors();
// The module-wide table of widget control ids, which a widget a test leaked would keep
// taken: every id free (zel_pui/Sources/widgets/WidgetIds.cpp).
void resetWidgetIds();
// The widget of the previous potential reorder, which may name a widget of the last
// plug-in: none (zel_pui/Sources/widgets/EventWidgets.cpp).
void resetPreviousReorderWidget();
// The GET and the POST requests' shutdown marks, after which workers drop their reports
// (zel_plat/Sources/http/InternetSession.cpp).
void resetGETShutdown();
void resetPOSTShutdown();

// The entry point's mark that the plug-in has been shut down, after which no startup call
// creates a plug-in again (core/PluginMain.cpp). Not part of resetProcessState: it links
// the entry point in, and with it the client's hooks, which only some executables have.
void resetEntryPoint();

}  // namespace zel::core::testing
