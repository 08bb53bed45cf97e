#include "aip/events/PlatformEntry.h"

#include <string>

#include "aip/Illustrator.h"
#include "core/utils/DebugStream.h"

namespace zel::aip {

namespace {

// Entries run on the host's main thread; a count per thread keeps a worker's view apart.
thread_local int openEntries = 0;

}  // namespace

// Counted only once pushed: a push that throws leaves no entry open.
PlatformEntryContext::PlatformEntryContext() : context_(openEntries == 0 ? Illustrator::instance() : nullptr) {
    ++openEntries;
}

PlatformEntryContext::~PlatformEntryContext() { --openEntries; }

void reportUncaughtException(const char* entry, const char* what) noexcept {
    try {
        // One insertion, so that the line reaches the debugger output in one piece.
        utils::debugStream() << std::string("Uncaught exception in ") + entry + ": " + what + "\n";
    } catch (...) {
        // No memory left for the line: the exception goes unreported.
    }
}

}  // namespace zel::aip
