// One session of the aihost tool: load the plug-ins, inject the faults, run the session
// with the user's actions, report. See host/HOST.md, "The aihost tool".
#pragma once
#include <ostream>

#include <aihost/options.h>

namespace aihost {

// The tool's exit statuses.
constexpr int kExitClean = 0;
constexpr int kExitUnreleased = 1;    // the plug-ins left references in the ledger or browser objects alive
constexpr int kExitUsage = 2;         // a malformed command line, a module that cannot load, an action that failed
constexpr int kExitPluginThrew = 3;   // PluginMain let an exception out
constexpr int kExitHostRefused = 4;   // the ledger holds only references whose release the host refused

// Runs the session the command line describes; the trace, the results and the reports go
// to `out`, errors to `err`. Answers the exit status.
int runToolSession(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace aihost
