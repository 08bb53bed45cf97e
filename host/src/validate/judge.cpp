// How a validation run ended, from its exit and what it wrote.
#include <aihost/tool_session.h>
#include <aihost/validate.h>

#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

namespace aihost {

namespace {

// Splits on '\n'; a final newline adds no empty line, and empty text gives no lines.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The rest of the first line that contains `marker`, after it; nullopt when none does.
std::optional<std::string> after(const std::vector<std::string>& lines, std::string_view marker) {
    // Only the first matching line counts, even if the marker appears again later.
    for (const std::string& line : lines)
        if (const std::size_t at = line.find(marker); at != std::string::npos) return line.substr(at + marker.size());
    return std::nullopt;
}

// With no space, find gives npos and the whole text is kept, e.g. "heap-use-after-free on ..."
// becomes "heap-use-after-free".
std::string untilSpace(const std::string& text) { return text.substr(0, text.find(' ')); }

std::string signalName(int signal) {
    const char* abbreviation = sigabbrev_np(signal);
    // sigabbrev_np returns the name without the "SIG" prefix, or null for a number it does not
    // know.
    return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

// "crash (<why>)" when the run crashed, else empty.
std::string crashOf(const RunExit& run, const std::vector<std::string>& err, const std::vector<std::string>& out) {
    // The order matters: hangs come first, so a run killed for hanging is not reported as SIGKILL;
    // sanitizer reports come before the raw signal that follows them.
    if (run.hang == Hang::Spun) return "hang: killed after " + std::to_string(kRunCpuLimitSeconds) + " s of CPU";
    if (run.hang == Hang::Waited) return "hang: killed after " + std::to_string(kRunWallLimitSeconds) + " s";
    if (auto kind = after(err, "ERROR: AddressSanitizer: ")) return "AddressSanitizer: " + untilSpace(*kind);
    if (auto what = after(err, "runtime error: ")) return "undefined behaviour: " + what->substr(0, 100);
    if (run.signal != 0) return signalName(run.signal);
    if (auto count = after(out, "plug-in exceptions: ")) return *count + " exceptions out of PluginMain";
    return {};
}

// The ledger's outstanding entries as the tool reported them, "; "-separated, at most three.
std::string outstandingEntries(const std::vector<std::string>& out) {
    std::string entries;
    int shown = 0;
    int more = 0;
    bool inLedger = false;
    for (const std::string& line : out) {
        if (line.starts_with("ledger: ")) {
            // A "ledger: ... outstanding" line opens a block. Lines after it that are indented by
            // two spaces are its entries, and the first line that is not indented closes the
            // block.
            inLedger = line.ends_with(" outstanding");
            continue;
        }
        if (!inLedger || !line.starts_with("  ")) {
            inLedger = false;
            continue;
        }
        if (shown == 3) {
            ++more;
            continue;
        }
        // With five entries a, b, c, d, e, the text is "a; b; c; 2 more".
        entries += (shown++ ? "; " : "") + line.substr(2);
    }
    if (more > 0) entries += "; " + std::to_string(more) + " more";
    return entries;
}

}  // namespace

RunVerdict judgeRun(const RunExit& run, RunKind kind) {
    RunVerdict verdict;
    std::vector<std::string> findings;
    const std::vector<std::string> out = linesOf(run.out);
    const std::vector<std::string> err = linesOf(run.err);

    if (const std::string crash = crashOf(run, err, out); !crash.empty()) {
        verdict.crash = true;
        findings.push_back("crash (" + crash + ")");
    }
    if (after(err, "ERROR: LeakSanitizer: detected memory leaks")) {
        verdict.leak = true;
        const auto summary = after(err, "SUMMARY: AddressSanitizer: ");
        // The summary is cut at its last '.'; with no '.', rfind gives npos and the whole summary
        // is kept.
        findings.push_back("leak" + (summary ? " (" + summary->substr(0, summary->rfind('.')) + ")" : ""));
    }
    // A "session: " line in the output shows the session got as far as its report.
    const bool ranThrough = static_cast<bool>(after(out, "session: "));
    if (ranThrough && !after(out, "ledger: clean")) {
        const auto refused = after(out, "outstanding for the plug-ins: ");
        // When the plug-ins have nothing outstanding, the entries left belong to the host, so the
        // run counts as host-caused rather than unclean.
        verdict.hostCaused = refused && *refused == "0";
        verdict.unclean = !verdict.hostCaused;
        findings.push_back(std::string(verdict.hostCaused ? "host-caused unclean ledger" : "unclean ledger") + " (" +
                           outstandingEntries(out) + ")");
    }
    // Only a fault run that found nothing else, ran through and exited with kExitUsage counts as
    // stopped; a clean run with that exit falls through to the error branch.
    if (findings.empty() && ranThrough && run.status == kExitUsage && kind == RunKind::Fault) {
        verdict.stopped = true;
        findings.push_back("stopped at an action" + (err.empty() ? std::string() : " (" + err.front() + ")"));
    } else if (findings.empty() && (!ranThrough || run.status != 0)) {
        verdict.error = true;
        const std::string why = err.empty() ? std::string() : ": " + err.front();
        findings.push_back("failed to run (exit " + std::to_string(run.status) + why + ")");
    }
    // Findings are joined with ", " in the order they were added.
    for (const std::string& finding : findings) verdict.text += (verdict.text.empty() ? "" : ", ") + finding;
    if (verdict.text.empty()) verdict.text = "ok";
    return verdict;
}

}  // namespace aihost
