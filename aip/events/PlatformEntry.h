// The one way in from the platform outside PluginMain: window and timer procedures, the
// scheduled callbacks the timer procedure runs, and HTTP completions. Each entry runs
// inside a host application context, and nothing thrown inside it reaches the platform:
// the exception is written to the debug output, and the entry returns as if it had not.
#pragma once
#include <exception>

namespace zel::aip {

class Illustrator;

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
    Illustrator* pushedOn_ = nullptr;
};

// Writes "Uncaught exception in <entry>: <what>" and a line feed to the framework's debug stream.
void reportUncaughtException(const char* entry, const char* what) noexcept;

// Runs `body` as the entry named `entry`.
template <class Body>
void enterFromPlatform(const char* entry, Body&& body) noexcept {
    try {
        const PlatformEntryContext context;
        body();
    } catch (const std::exception& error) {
        reportUncaughtException(entry, error.what());
    } catch (...) {
        reportUncaughtException(entry, "unknown exception");
    }
}

}  // namespace zel::aip
