// One session of the aihost tool, in process, on the fixture module: what the faults given
// on the command line do to it, the report after the session and the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <aihost/options.h>
#include <aihost/tool_session.h>

namespace {

#ifdef HOST_FIXTURE_MODULE
// Each row appends its faults after the plugin arguments. Then it checks the exit status, the
// session line followed by the report lines, and an empty error stream. A refused suite makes
// startup answer 1, and a failure with a given code makes startup answer that code. A failed
// ReleaseSuite leaves one suite outstanding and the exit status becomes kExitHostRefused.
TEST(ToolSession, FaultsFromTheCommandLineReachTheSessionAndItsReport) {
    const struct {
        std::vector<std::string> faults;
        const char* session;
        std::vector<std::string> report;  // the lines after the session line
        int status;
    } rows[] = {
        {{}, "session: startup 0, application started 0, application shutdown 0, shutdown 0", {"ledger: clean"},
         aihost::kExitClean},
        {{"--refuse", "SP Plug-ins Suite"},
         "session: startup 1, application started 0, application shutdown 0, shutdown 0",
         {"ledger: clean"},
         aihost::kExitClean},
        {{"--fail", "SP Plug-ins Suite.GetPluginFileSpec='PARM'"},
         "session: startup 'PARM', application started 0, application shutdown 0, shutdown 0",
         {"ledger: clean"},
         aihost::kExitClean},
        {{"--fail", "SP Basic Suite.ReleaseSuite"},
         "session: startup 0, application started 0, application shutdown 0, shutdown 0",
         {"ledger: 1 outstanding", "  suite \"SP Plug-ins Suite\" 6 x1",
          "refused releases: suite x1 (the host's); outstanding for the plug-ins: 0"},
         aihost::kExitHostRefused},
    };
    for (const auto& row : rows) {
        std::vector<std::string> arguments = {"--plugin", HOST_FIXTURE_MODULE};
        arguments.insert(arguments.end(), row.faults.begin(), row.faults.end());
        const aihost::CommandLine line = aihost::parseCommandLine(arguments);
        // The command line must parse, or the session's results mean nothing.
        ASSERT_EQ(line.error, "");
        std::ostringstream out;
        std::ostringstream err;
        // On failure the whole output is printed to show what the session reported.
        EXPECT_EQ(aihost::runToolSession(line, out, err), row.status) << out.str();
        std::vector<std::string> expected = {row.session};
        expected.insert(expected.end(), row.report.begin(), row.report.end());
        std::vector<std::string> shown;
        std::istringstream in(out.str());
        // getline drops the final newline, so no empty trailing line is compared.
        for (std::string text; std::getline(in, text);) shown.push_back(text);
        EXPECT_EQ(shown, expected) << out.str();
        EXPECT_EQ(err.str(), "");
    }
}

TEST(ToolSession, TheCallsListFollowsTheReport) {
    // --calls comes before --plugin here; the parse must accept either order.
    const aihost::CommandLine line = aihost::parseCommandLine({"--calls", "--plugin", HOST_FIXTURE_MODULE});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(aihost::runToolSession(line, out, err), aihost::kExitClean);
    // The whole output is compared, so the calls list must follow the ledger line. Each suite
    // acquired and each function called gets its own line with its count.
    EXPECT_EQ(out.str(),
              "session: startup 0, application started 0, application shutdown 0, shutdown 0\n"
              "ledger: clean\n"
              "acquired \"SP Plug-ins Suite\" 6\n"
              "called \"SP Basic Suite\" AcquireSuite x1\n"
              "called \"SP Plug-ins Suite\" GetPluginName x1\n"
              "called \"SP Plug-ins Suite\" GetPluginFileSpec x1\n"
              "called \"SP Basic Suite\" ReleaseSuite x1\n");
}
#endif

}  // namespace
