// The --calls lines: what the plug-ins acquired and called in a session.
#include <aihost/validate.h>

#include <cstdint>
#include <sstream>

#include <aihost/utf.h>

#include "../whole_number.h"

namespace aihost {

namespace {

// A name in double quotes at the start of `text` (the host's suite names need no escapes),
// and what follows it after one space.
bool takeQuoted(std::string_view& text, std::string& name) {
    if (text.empty() || text.front() != '"') return false;
    const std::size_t close = text.find('"', 1);
    // The name must be followed by exactly one space and more text, e.g. "\"S\" 3" gives name S
    // and leaves "3".
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ' ') return false;
    name = std::string(text.substr(1, close - 1));
    text.remove_prefix(close + 2);
    return true;
}

}  // namespace

UsageReport usageOf(const Application& app) { return {app.acquiredSuites(), app.calls(), app.callsAtShutdown()}; }

void printUsageReport(std::ostream& out, const UsageReport& report) {
    // The three line forms written here are the ones parseUsageReport reads back.
    for (const SuiteVersion& suite : report.acquired)
        out << "acquired " << utf::quote(suite.name) << " " << suite.version << "\n";
    for (const FunctionCalls& f : report.calls)
        out << "called " << utf::quote(f.suite) << " " << f.function << " x" << f.count << "\n";
    for (const FunctionCalls& f : report.atShutdown)
        out << "at shutdown " << utf::quote(f.suite) << " " << f.function << " x" << f.count << "\n";
}

UsageReport parseUsageReport(std::string_view output) {
    UsageReport report;
    std::istringstream in{std::string(output)};
    // Lines that match no form, or whose quoted name or number does not parse, are skipped without
    // error.
    for (std::string line; std::getline(in, line);) {
        std::string_view rest = line;
        std::string name;
        if (rest.starts_with("acquired ")) {
            // 9 is the length of "acquired ".
            rest.remove_prefix(9);
            if (!takeQuoted(rest, name)) continue;
            if (const auto version = wholeNumber(rest, INT32_MAX))
                report.acquired.push_back({name, static_cast<std::int32_t>(*version)});
        } else if (rest.starts_with("called ") || rest.starts_with("at shutdown ")) {
            const bool late = rest.starts_with("at ");
            // 12 and 7 are the lengths of "at shutdown " and "called ".
            rest.remove_prefix(late ? 12 : 7);
            if (!takeQuoted(rest, name)) continue;
            // The function name runs up to the first " x", e.g. "F x12" gives function F and count
            // 12.
            const std::size_t space = rest.find(" x");
            if (space == std::string_view::npos) continue;
            if (const auto count = wholeNumber(rest.substr(space + 2), INT64_MAX))
                (late ? report.atShutdown : report.calls).push_back({name, std::string(rest.substr(0, space)), *count});
        }
    }
    return report;
}

}  // namespace aihost
