// The ways in from the platform outside PluginMain: window and timer procedures, the
// scheduled callbacks the timer procedure runs, HTTP completions, drops and the web view's
// completions. Nothing thrown inside one reaches the platform: the exception is written to
// the debug output, and the entry returns as if it had not. The timer entries and HTTP
// completions also run inside a host application context.
#pragma once
#include <exception>

#include "aip/AppContextScope.h"

namespace zel::aip {

// The host application context of an entry. The outermost entry on the thread pushes it
// on the application object of the moment and pops it when it ends, provided that object
// still exists (the code inside may have ended it); an entry inside another one (an HTTP
// completion a scheduled callback delivers) runs in the outer entry's context. Nothing
// is pushed while there is no application object.
class PlatformEntryContext {
public:
    PlatformEntryContext();
    ~PlatformEntryContext();
    PlatformEntryContext(const PlatformEntryContext&) = delete;
    PlatformEntryContext& operator=(const PlatformEntryContext&) = delete;

private:
    AppContextScope context_;
};

// Writes "Uncaught exception in <entry>: <what>" and a line feed to the framework's debug stream.
void reportUncaughtException(const char* entry, const char* what) noexcept;

// Runs `body` at a boundary the platform calls across (a window procedure, a drop, a
// completion): what it throws is written to the debug output as uncaught in `entry` and
// goes no further. False when it threw.
template <class Body>
bool runContained(const char* entry, Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        reportUncaughtException(entry, error.what());
    } catch (...) {
        reportUncaughtException(entry, "unknown exception");
    }
    return false;
}

// Runs `body` as the entry named `entry`, inside the host application context.
template <class Body>
void enterFromPlatform(const char* entry, Body&& body) noexcept {
    runContained(entry, [&] {
        const PlatformEntryContext context;
        body();
    });
}

}  // namespace zel::aip
