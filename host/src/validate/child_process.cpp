/*
 * Runs one program as a child process, with standard input from /dev/null and standard output and
 * error sent to files, waits for it under a wall-clock limit, and returns how it ended along with
 * the text of both files. runChild blocks SIGCHLD for the calling thread before spawning. It then
 * checks the child with non-blocking waitpid, and between checks sleeps in sigtimedwait for at
 * most a second or the time left. Once the deadline passes it sends SIGKILL, reaps the child and
 * marks the result as timed out. The caller's signal mask is restored before the files are read
 * back.
 */
#include "child_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace aihost::validation {

namespace {

// A file that cannot be opened gives empty text rather than an exception.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pointers point into `strings`, so the vector is usable only while `strings` lives unchanged;
// the trailing nullptr is the terminator posix_spawn expects for argv and envp.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// SIGCHLD blocked while a child runs, so the wait can sleep until the child ends
// (sigtimedwait) rather than poll; the caller's mask comes back afterwards.
class ChildSignalBlocked {
public:
    ChildSignalBlocked() {
        sigemptyset(&child_);
        sigaddset(&child_, SIGCHLD);
        // Only the calling thread's mask changes; `previous_` keeps it so the destructor can put
        // it back exactly.
        pthread_sigmask(SIG_BLOCK, &child_, &previous_);
    }
    ~ChildSignalBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    ChildSignalBlocked(const ChildSignalBlocked&) = delete;
    ChildSignalBlocked& operator=(const ChildSignalBlocked&) = delete;

    // Sleeps until a child's state changes or the time is up.
    void wait(std::chrono::nanoseconds limit) const {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
        // Splits the limit into whole seconds and the remainder, e.g. 1.5 s becomes {1,
        // 500000000}.
        const timespec timeout{static_cast<time_t>(seconds.count()), static_cast<long>((limit - seconds).count())};
        sigtimedwait(&child_, nullptr, &timeout);
    }

private:
    sigset_t child_{};
    sigset_t previous_{};
};

pid_t spawn(const ChildRun& run) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, run.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, run.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without this flag the child would inherit the parent's blocked SIGCHLD; the empty mask gives
    // it a clean start.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    const std::vector<char*> argv = pointers(run.argv);
    const std::vector<char*> envp = pointers(run.environment);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("cannot run " + run.argv[0] + ": " + std::strerror(failed));
    return pid;
}

}  // namespace

RunExit runChild(const ChildRun& run) {
    RunExit result;
    int status = 0;
    {
        // Blocking before the spawn keeps a child that ends at once from losing its SIGCHLD before
        // the first sigtimedwait.
        const ChildSignalBlocked blocked;
        const pid_t pid = spawn(run);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
        // With WNOHANG, waitpid returns 0 while the child is still running, so the loop goes on
        // until it returns the pid.
        while (waitpid(pid, &status, WNOHANG) != pid) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::nanoseconds::zero()) {
                kill(pid, SIGKILL);
                // Blocking reap after the kill, retried only when interrupted by a signal.
                while (waitpid(pid, &status, 0) != pid && errno == EINTR) {
                }
                result.timedOut = true;
                break;
            }
            // A second at a time: a SIGCHLD taken by another thread must not pass for a hang.
            blocked.wait(std::min<std::chrono::nanoseconds>(left, std::chrono::seconds(1)));
        }
    }
    // A signal is reported only when this code did not send it, so a timeout's own SIGKILL is not
    // counted as a crash.
    if (WIFSIGNALED(status) && !result.timedOut) result.signal = WTERMSIG(status);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    // The files are read only after the child has ended, so they hold all it wrote.
    result.out = readFile(run.outFile);
    result.err = readFile(run.errFile);
    return result;
}

}  // namespace aihost::validation
