// The child processes of aihost --validate: several at once, each with its own files and
// exit, a hung one killed at its limit while the others go on, and none left behind when
// one cannot be started. The clock is the test's, so no test waits out a limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <aihost/child_processes.h>
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::RunExit;
using aihost::validation::ChildRun;
using Time = std::chrono::steady_clock::time_point;

class ChildProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = hosttest::freshFolder("child_processes_test");
    }
    void TearDown() override { fs::remove_all(folder); }

    // A shell running `script`, its files named after `name`.
    ChildRun shell(const std::string& name, const std::string& script) const {
        ChildRun run;
        run.argv = {"/bin/sh", "-c", script};
        run.environment = {"PATH=/usr/bin:/bin"};
        run.outFile = (folder / (name + ".out")).string();
        run.errFile = (folder / (name + ".err")).string();
        return run;
    }
    ChildRun quick(int k) const {
        const std::string n = std::to_string(k);
        return shell("quick" + n, "echo out " + n + "; echo err " + n + " >&2; exit " + n);
    }
    ChildRun hung() const { return shell("hung", "exec sleep 600"); }

    fs::path folder;
};

// Every child is gone: none running, none left to reap.
void expectNoChildLeft() {
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ChildProcessesTest, EachRunEndsWithItsOwnFilesAndExitHoweverManyRunAtOnce) {
    std::vector<ChildRun> runs;
    for (int k = 1; k <= 5; ++k) runs.push_back(quick(k));
    runs.push_back(shell("signalled", "kill -SEGV $$"));
    for (const int jobs : {1, 3, 10}) {
        std::vector<int> seen(runs.size(), 0);
        aihost::validation::runChildren(runs, jobs, [&](std::size_t index, RunExit exit) {
            ASSERT_LT(index, runs.size());
            ++seen[index];
            EXPECT_FALSE(exit.timedOut) << index;
            if (index == 5) {
                EXPECT_EQ(exit.signal, SIGSEGV);
                return;
            }
            const std::string n = std::to_string(index + 1);
            EXPECT_EQ(exit.status, static_cast<int>(index + 1));
            EXPECT_EQ(exit.signal, 0);
            EXPECT_EQ(exit.out, "out " + n + "\n");
            EXPECT_EQ(exit.err, "err " + n + "\n");
        });
        EXPECT_THAT(seen, ::testing::Each(1)) << jobs << " at once";
        expectNoChildLeft();
    }
}

TEST_F(ChildProcessesTest, AHungRunIsKilledAtItsLimitWhileTheOthersGoOn) {
    const std::vector<ChildRun> runs = {hung(), quick(1), quick(2), quick(3)};
    // The time stands still until the quick runs have ended, then a minute and more passes.
    const Time start = std::chrono::steady_clock::now();
    int quickEnded = 0;
    const auto now = [&] { return quickEnded < 3 ? start : start + std::chrono::seconds(aihost::kRunTimeoutSeconds); };
    std::vector<std::size_t> order;
    std::vector<RunExit> exits(runs.size());
    aihost::validation::runChildren(
        runs, 2,
        [&](std::size_t index, RunExit exit) {
            order.push_back(index);
            quickEnded += index != 0;
            exits[index] = std::move(exit);
        },
        now);
    EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 3, 0));
    EXPECT_TRUE(exits[0].timedOut);
    EXPECT_EQ(exits[0].signal, 0);  // the kill is the pool's, not a crash of its own
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_FALSE(exits[k].timedOut) << k;
        EXPECT_EQ(exits[k].status, static_cast<int>(k));
    }
    expectNoChildLeft();
}

TEST_F(ChildProcessesTest, AProgramThatCannotStartEndsTheRunsAndLeavesNoChildBehind) {
    ChildRun missing = quick(1);
    missing.argv[0] = (folder / "no-such-program").string();
    const std::vector<ChildRun> runs = {hung(), missing, quick(2)};
    int ended = 0;
    try {
        aihost::validation::runChildren(runs, 3, [&](std::size_t, RunExit) { ++ended; });
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot run " + missing.argv[0] + ": No such file or directory");
    }
    EXPECT_EQ(ended, 0);
    expectNoChildLeft();
}

}  // namespace
