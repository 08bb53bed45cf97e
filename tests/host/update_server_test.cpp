// aihost --update-server: the maker's server as a plug-in meets it through the WinINet
// stand-in, over real HTTPS with the certificate and host checks on.
#include <gtest/gtest.h>

#include <win32/testing.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include <aihost/options.h>
#include <aihost/update_server.h>

#include "platform/wininet_session.h"

namespace {

using aihost::UpdateServerMode;
using Kind = aihost::UpdateServerMode::Kind;

// The scheme and host are kept apart from the path so that the served() log lines, which carry
// only the method, path and query, can be compared against kCheck on its own.
const std::string kMaker = "https://www.kestrov.example";
// This is the one target that updateServerReply answers with the version. Another p value, a
// missing query or a POST to the same path each get 404 in the reply table.
const std::string kCheck = "/check/currentversion.php?p=PQLX23";

// Each row gives the text, then the expected kind, answer, lateMilliseconds and status. An empty
// text is still a valid Answer with an empty body. A slow mode always answers with the fixed
// "25.11", whatever its delay.
TEST(UpdateServerOption, TheModesAreTakenAndAnythingElseIsRefused) {
    struct Case {
        const char* text;
        Kind kind;
        const char* answer;
        int late;
        // The status defaults to 0, so only the Status rows have to spell it out.
        int status = 0;
    } cases[] = {{"25.2", Kind::Answer, "25.2", 0},        {"<html>", Kind::Answer, "<html>", 0},
                 {"", Kind::Answer, "", 0},                {"refuse", Kind::Refuse, "", 0},
                 {"offline", Kind::Offline, "", 0},        {"slow:0", Kind::Slow, "25.11", 0},
                 {"slow:600000", Kind::Slow, "25.11", 600000},
                 {"status:400", Kind::Status, "", 0, 400},
                 {"status:599", Kind::Status, "", 0, 599}};
    for (const Case& c : cases) {
        const UpdateServerMode mode = aihost::parseUpdateServerMode(c.text);
        EXPECT_EQ(mode.kind, c.kind) << c.text;
        EXPECT_EQ(mode.answer, c.answer) << c.text;
        EXPECT_EQ(mode.lateMilliseconds, c.late) << c.text;
        EXPECT_EQ(mode.status, c.status) << c.text;
    }
    // A slow delay must be plain decimal digits from 0 to 600000, with no sign, exponent or space.
    // A status must lie from 400 to 599, so 200, 399 and 600 are refused.
    for (const char* bad : {"slow:", "slow:-1", "slow:600001", "slow:1e3", "slow:9999999999", "slow: 5", "status:",
                            "status:200", "status:399", "status:600", "status:5x"})
        EXPECT_THROW(aihost::parseUpdateServerMode(bad), std::invalid_argument) << bad;
    EXPECT_EQ(aihost::parseCommandLine({"--plugin", "a.aip"}).updateServer.kind, Kind::None);
    const aihost::CommandLine line = aihost::parseCommandLine({"--update-server", "26.1", "--plugin", "a.aip"});
    EXPECT_EQ(line.updateServer.kind, Kind::Answer);
    EXPECT_EQ(line.updateServer.answer, "26.1");
    // parseCommandLine reports a bad mode through its error text rather than letting the
    // invalid_argument escape, and it quotes the rejected value at the end.
    EXPECT_EQ(aihost::parseCommandLine({"--update-server", "slow:x", "--plugin", "a.aip"}).error,
              "--update-server: not an answer, refuse, offline or slow:MS (MS up to 600000): slow:x");
}

// Download rows show that any .zip under /software/plugins/ is served as 1024 bytes, query
// included. A .txt there, or a zip outside that directory, gets 404 with the 9-byte body "not
// found".
TEST(UpdateServerReply, TheVersionCheckAndDownloadsAreServedAndNothingElse) {
    struct Case {
        const char* method;
        const char* target;
        int status;
        std::size_t bodyBytes;
    } cases[] = {
        {"GET", "/check/currentversion.php?p=PQLX23", 200, 4},
        {"GET", "/check/currentversion.php?p=OTHER", 404, 9},
        {"GET", "/check/currentversion.php", 404, 9},
        {"POST", "/check/currentversion.php?p=PQLX23", 404, 9},
        {"GET", "/software/plugins/win_beta/Plaqet23-29x64_beta.zip", 200, 1024},
        {"GET", "/software/plugins/Plaqet23.zip?from=panel", 200, 1024},
        {"GET", "/software/plugins/readme.txt", 404, 9},
        {"GET", "/software/Plaqet23.zip", 404, 9},
        {"GET", "/", 404, 9},
    };
    for (const Case& c : cases) {
        aihost::http::ReceivedRequest request;
        request.method = c.method;
        request.target = c.target;
        const std::string bytes = aihost::updateServerReply(request, "25.2").bytes;
        // The first 12 bytes are "HTTP/1.1 " (9 characters) plus the three status digits.
        EXPECT_EQ(bytes.substr(0, 12), "HTTP/1.1 " + std::to_string(c.status)) << c.target;
        // The body length is whatever follows the blank line. For example, the reply
        // "...\r\n\r\n25.2" gives size − find − 4 = 4.
        EXPECT_EQ(bytes.size() - bytes.find("\r\n\r\n") - 4, c.bodyBytes) << c.target;
    }
}

class UpdateServer : public WinInetSession {};

// Without the option, and offline, the maker's name fails at once; refused, the connection.
TEST_F(UpdateServer, ANameThatFailsOrAConnectionRefusedIsWhatTheRequestMeets) {
    struct Case {
        const char* mode;
        DWORD error;
    } cases[] = {{nullptr, ERROR_INTERNET_NAME_NOT_RESOLVED},
                 {"offline", ERROR_INTERNET_NAME_NOT_RESOLVED},
                 {"refuse", ERROR_INTERNET_CANNOT_CONNECT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode != nullptr ? c.mode : "no option");
        // The setup lives for one iteration only, so each mode is torn down before the next one is
        // installed. A null mode stands for the default UpdateServerMode{}, whose kind is None.
        const aihost::UpdateServerSetup server(c.mode != nullptr ? aihost::parseUpdateServerMode(c.mode)
                                                                 : UpdateServerMode{});
        const Fetched fetched = fetch(kMaker + kCheck);
        EXPECT_FALSE(fetched.opened);
        EXPECT_EQ(fetched.error, c.error);
        // No mode in this table lets the request reach the server, so the log stays empty.
        EXPECT_TRUE(server.served().empty());
    }
}

TEST_F(UpdateServer, AnAnswerIsServedOverHttpsUnderTheMakersName) {
    const aihost::UpdateServerSetup server(aihost::parseUpdateServerMode("25.2"));
    const Fetched check = fetch(kMaker + kCheck);
    EXPECT_EQ(check.error, 0u);
    EXPECT_EQ(check.body, "25.2");
    EXPECT_EQ(fetch(kMaker + "/software/plugins/win/Plaqet23-29x64.zip").body.size(), 1024u);
    EXPECT_EQ(fetch(kMaker + "/elsewhere").body, "not found");
    // The log keeps arrival order, one "served METHOD target -> status" line for each request.
    EXPECT_EQ(server.served(), (std::vector<std::string>{"served GET " + kCheck + " -> 200",
                                                          "served GET /software/plugins/win/Plaqet23-29x64.zip -> 200",
                                                          "served GET /elsewhere -> 404"}));
}

// In trouble, the server answers every request with its HTTP error and a page naming it.
TEST_F(UpdateServer, AnErrorStatusAnswersEveryRequest) {
    // status:503 overrides every target, including the download that would otherwise give 200.
    const aihost::UpdateServerSetup server(aihost::parseUpdateServerMode("status:503"));
    const Fetched check = fetch(kMaker + kCheck);
    EXPECT_EQ(check.error, 0u);
    EXPECT_EQ(check.body, "<html><body><h1>Error 503</h1></body></html>");
    // The body is ignored here; only the log line it leaves matters.
    fetch(kMaker + "/software/plugins/win/Plaqet23-29x64.zip");
    EXPECT_EQ(server.served(),
              (std::vector<std::string>{"served GET " + kCheck + " -> 503",
                                        "served GET /software/plugins/win/Plaqet23-29x64.zip -> 503"}));
}

// The answer waits for the stand-in's clock: nothing comes back until the test advances it.
TEST_F(UpdateServer, ALateAnswerWaitsForTheClock) {
    // The clock starts from a fixed value, so the delay can only elapse when the test moves it.
    win32::testing::useManualClock(1'700'000'000'000'000);
    {
        // The inner block ends the server before the real clock returns, so the server never sees
        // the real clock.
        aihost::UpdateServerSetup server(aihost::parseUpdateServerMode("slow:3000"));
        // The fetch runs on its own thread because it blocks until the reply is let out.
        std::future<Fetched> late = std::async(std::launch::async, [this] { return fetch(kMaker + kCheck); });
        // The fetch must have reached the server first. Otherwise the timeout check below could
        // pass merely because the request had not yet been sent.
        ASSERT_TRUE(server.waitForArrivals(1));
        EXPECT_EQ(late.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
        EXPECT_TRUE(server.served().empty());
        // The clock moves by exactly the 3000 that slow:3000 asked for.
        win32::testing::advanceClock(3000);
        // This real-time bound keeps the test from hanging if the reply never comes.
        ASSERT_EQ(late.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(late.get().body, "25.11");
        // The log line appears only once the delayed reply has gone out.
        EXPECT_EQ(server.served(), std::vector<std::string>{"served GET " + kCheck + " -> 200"});
    }
    win32::testing::useRealClock();
}

}  // namespace
