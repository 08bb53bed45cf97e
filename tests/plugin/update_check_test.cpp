// The update check against the maker's server over real HTTPS: each kind of answer to a
// check the user asked for and to the automatic one, failures, a late answer, the
// update dialog's interval field and "Get Update".
#include "update_check_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using updatetest::UpdateCheckTest;

struct AnswerCase {
    const char* name;
    const char* server;  // --update-server mode
    std::string shown;   // the dialog's status or the alert's message; "" nothing shown
    bool dueMoves;       // the next check is due only after the interval
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class ManualCheck : public UpdateCheckTest, public ::testing::WithParamInterface<AnswerCase> {};

// Asked by the user, every answer is told: "up to date" only for a version 0 < n <= 25.11.
const AnswerCase kManualCases[] = {
    {"Current", "25.11", updatetest::kUpToDate, true},
    {"Older", "25.1.2", updatetest::kUpToDate, true},
    {"Newer", "25.2", updatetest::updateAvailable("25.2"), true},
    {"NewerWithMarkup", "25.2<b>x</b>", updatetest::updateAvailable("25.2"), true},
    {"LongNumberCut", "26.000000000000000000001", updatetest::updateAvailable("26.0000000000000"), true},
    {"Exponent", "2.6e1", updatetest::updateAvailable("2.6e1"), true},
    {"OutOfRange", "1e400", updatetest::kCheckFailed, false},
    {"TooSmall", "1e-400", updatetest::kCheckFailed, false},
    {"Unsupported", "-1", updatetest::kUnsupported, false},
    {"NotListed", "0", updatetest::kNotListed, false},
    {"NotANumber", "<html>", updatetest::kCheckFailed, false},
    {"Empty", "", updatetest::kCheckFailed, false},
    {"Negative", "-3", updatetest::kCheckFailed, false},
};

TEST_P(ManualCheck, TheAnswerIsShown) {
    const AnswerCase& c = GetParam();
    serve(c.server);
    passAlertsDelay();
    const std::string dueBefore = settings().checkDueDate;
    checkFromAboutBox();
    answerEither();
    deliverAnswer();
    EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    EXPECT_EQ(server->served(), std::vector<std::string>{updatetest::kVersionQuery});
    EXPECT_EQ(settings().checkDueDate != dueBefore, c.dueMoves) << settings().checkDueDate;
    EXPECT_EQ(settings().request, nullptr);
    EXPECT_FALSE(settings().manualCheck);
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, ManualCheck, ::testing::ValuesIn(kManualCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AutomaticCheck : public UpdateCheckTest, public ::testing::WithParamInterface<AnswerCase> {};

// 90 seconds after start-up: only a newer version, an unsupported or an unlisted one is
// told; up to date, the due date stays, so the next start-up asks again.
const AnswerCase kAutomaticCases[] = {
    {"Current", "25.11", "", false},
    {"Newer", "25.2", updatetest::updateAvailable("25.2"), true},
    {"Unsupported", "-1", updatetest::kUnsupported, false},
    {"NotListed", "0", updatetest::kNotListed, false},
    {"NotANumber", "<html>", "", false},
    {"OutOfRange", "1e400", "", false},
    {"Empty", "", "", false},
};

TEST_P(AutomaticCheck, OnlyWhatMattersIsShown) {
    const AnswerCase& c = GetParam();
    serve(c.server);
    passAlertsDelay();
    const std::string dueBefore = settings().checkDueDate;
    if (!c.shown.empty()) answerEither();
    host.advanceTime(60'000);
    deliverAnswer();
    EXPECT_EQ(shown, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    EXPECT_EQ(server->served(), std::vector<std::string>{updatetest::kVersionQuery});
    EXPECT_EQ(settings().checkDueDate != dueBefore, c.dueMoves) << settings().checkDueDate;
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, AutomaticCheck, ::testing::ValuesIn(kAutomaticCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused connection or a name that does not resolve: the user who asked is told with the
// platform's text of the failure; the automatic check stays silent.
TEST_F(UpdateCheckTest, AFailedConnectionIsToldOnlyToTheUserWhoAsked) {
    const std::pair<const char*, std::string> cases[] = {
        {"refuse", "A connection with the server could not be established"},
        {"offline", "The server name or address could not be resolved"},
    };
    for (const auto& [mode, reason] : cases) {
        SCOPED_TRACE(mode);
        shown.clear();
        server.reset();  // the last session's hooks go before the next one's are set
        serve(mode);
        passAlertsDelay();
        checkFromAboutBox();
        answerEither();
        deliverAnswer();
        ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
        EXPECT_EQ(shown[0].rfind(updatetest::kNoConnection + reason, 0), 0u) << shown[0];
        EXPECT_EQ(settings().request, nullptr);

        host.advanceTime(60'000);
        deliverAnswer();
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(settings().request, nullptr);
    }
}

// A server that answers with an HTTP error: its page is no version, so the user who asked
// hears that the check failed, and the next check stays due.
TEST_F(UpdateCheckTest, AnHttpErrorIsAFailedCheck) {
    serve("status:503");
    passAlertsDelay();
    const std::string dueBefore = settings().checkDueDate;
    checkFromAboutBox();
    answerEither();
    deliverAnswer();
    EXPECT_EQ(shown, std::vector<std::string>{updatetest::kCheckFailed});
    EXPECT_EQ(server->served(),
              std::vector<std::string>{"served GET /check/currentversion.php?p=PQLX23 -> 503"});
    EXPECT_EQ(settings().checkDueDate, dueBefore);
}

// A late answer: asking again while the query runs sends no second query.
TEST_F(UpdateCheckTest, TwoClicksWhileTheServerIsSlowSendOneQuery) {
    serve("slow:5000");
    passAlertsDelay();
    checkFromAboutBox();
    ASSERT_TRUE(server->waitForArrivals(1));
    checkFromAboutBox();
    answerEither();
    host.advanceTime(5'000);
    deliverAnswer();
    EXPECT_EQ(shown, std::vector<std::string>{updatetest::kUpToDate});
    EXPECT_EQ(server->served(), std::vector<std::string>{updatetest::kVersionQuery});
}

// The interval field keeps digits only; "Not Now" stores what it holds (30 when it holds
// no number) and recommends 30 days at most.
TEST_F(UpdateCheckTest, TheIntervalFieldIsReadWhenTheDialogCloses) {
    struct Case {
        const char* typed;
        const char* fieldShows;
        std::int32_t stored;
        const char* due;
        bool recommended;
    } cases[] = {
        {"7x", "7", 7, "2023-11-21", false},
        {"45", "45", 45, "2023-12-29", true},
        {"999", "999", 180, "2024-05-12", true},
    };
    serve("25.2");
    passAlertsDelay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.clear();
        std::string fieldText;
        checkFromAboutBox();
        answerModal([&](win32::testing::ModalScope& m) {
            settings().intervalField.setSelection(0, 100);
            m.type(c.typed);
            fieldText = settings().intervalField.text();
            if (c.recommended) answerEither();
            EXPECT_TRUE(m.clickButton("Not Now"));
        });
        deliverAnswer();
        EXPECT_EQ(fieldText, c.fieldShows);
        EXPECT_EQ(settings().checkInterval, c.stored);
        EXPECT_EQ(settings().checkDueDate, c.due);
        EXPECT_EQ(shown.size(), c.recommended ? 2u : 1u) << testing::PrintToString(shown);
    }
}

class OnHostVersion29 : public UpdateCheckTest {
protected:
    void beforeStart() override {
        UpdateCheckTest::beforeStart();
        host.settings().majorVersion = 29;
    }
};

// Alt + "Get Update" opens the beta download in the browser at once: the server sees no
// download request.
TEST_F(OnHostVersion29, GetUpdateOpensTheDownloadWithoutFetchingIt) {
    serve("25.2");
    passAlertsDelay();
    checkFromAboutBox();
    answerModal([](win32::testing::ModalScope& m) {
        updatetest::clickControl(updatetest::childWithText(m.window(), "Get Update"), win32::testing::Alt);
    });
    deliverAnswer();
    EXPECT_EQ(openedUrls(), std::vector<std::string>{
                                "https://www.kestrov.example/software/plugins/win_beta/Plaqet23-29x64_beta.zip"});
    EXPECT_EQ(server->served(), std::vector<std::string>{updatetest::kVersionQuery});
    EXPECT_EQ(settings().checkDueDate, "2023-12-14");
}

}  // namespace
