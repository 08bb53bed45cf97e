#include <aihost/child_processes.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aihost::validation {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// SIGCHLD blocked while children run, so the wait can sleep until one ends
// (sigtimedwait) rather than poll; the caller's mask comes back afterwards.
class ChildSignalBlocked {
public:
    ChildSignalBlocked() {
        sigemptyset(&child_);
        sigaddset(&child_, SIGCHLD);
        pthread_sigmask(SIG_BLOCK, &child_, &previous_);
    }
    ~ChildSignalBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    ChildSignalBlocked(const ChildSignalBlocked&) = delete;
    ChildSignalBlocked& operator=(const ChildSignalBlocked&) = delete;

    // Sleeps until a child's state changes or the time is up.
    void wait(std::chrono::nanoseconds limit) const {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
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

// Waits for a child that has ended or was killed, and answers its status.
int reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) != pid && errno == EINTR) {
    }
    return status;
}

RunExit exitOf(const ChildRun& run, int status, Hang hang) {
    RunExit result;
    result.hang = hang;
    if (WIFSIGNALED(status) && hang == Hang::None) result.signal = WTERMSIG(status);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = readFile(run.outFile);
    result.err = readFile(run.errFile);
    return result;
}

// The children running, each with its run and its time limit. Whatever still runs when
// the pool goes (a child that could not start, an exception out of the caller) is killed.
class Pool {
public:
    Pool(const Clock& now, const CpuTime& cpuOf) : now_(now), cpuOf_(cpuOf) {}
    ~Pool() {
        for (const Running& child : running_) {
            kill(child.pid, SIGKILL);
            reap(child.pid);
        }
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    std::size_t size() const { return running_.size(); }

    void start(std::size_t index, const ChildRun& run) {
        const auto deadline = now_() + std::chrono::seconds(kRunWallLimitSeconds);
        running_.push_back({index, &run, spawn(run), deadline});
    }

    // Hands on every child that has ended, and every one past its limit after killing it.
    void collect(const RunEnded& ended) {
        for (std::size_t i = 0; i < running_.size();) {
            const Running child = running_[i];
            int status = 0;
            const bool done = waitpid(child.pid, &status, WNOHANG) == child.pid;
            const Hang hang = done ? Hang::None : hangOf(child);
            if (!done && hang == Hang::None) {
                ++i;
                continue;
            }
            if (hang != Hang::None) {
                kill(child.pid, SIGKILL);
                status = reap(child.pid);
            }
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            ended(child.index, exitOf(*child.run, status, hang));
        }
    }

    // Sleeps until a child ends or the nearest limit comes.
    void wait(const ChildSignalBlocked& blocked) const {
        auto nearest = running_.front().deadline;
        for (const Running& child : running_) nearest = std::min(nearest, child.deadline);
        const auto left = std::max<std::chrono::nanoseconds>(nearest - now_(), std::chrono::nanoseconds::zero());
        // A second at most: a SIGCHLD taken by another thread must not pass for a hang.
        blocked.wait(std::min<std::chrono::nanoseconds>(left, std::chrono::seconds(1)));
    }

private:
    struct Running {
        std::size_t index;
        const ChildRun* run;
        pid_t pid;
        std::chrono::steady_clock::time_point deadline;
    };
    Hang hangOf(const Running& child) const {
        if (cpuOf_(child.pid) >= std::chrono::seconds(kRunCpuLimitSeconds)) return Hang::Spun;
        if (now_() >= child.deadline) return Hang::Waited;
        return Hang::None;
    }

    Clock now_;
    CpuTime cpuOf_;
    std::vector<Running> running_;
};

}  // namespace

std::chrono::milliseconds processCpuTime(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The command's name, in parentheses, may hold spaces: the fields are counted after it.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::chrono::milliseconds::zero();
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;  // state ... cmajflt
    long long user = 0;
    long long system = 0;
    if (!(fields >> user >> system)) return std::chrono::milliseconds::zero();
    const long ticks = sysconf(_SC_CLK_TCK);
    return std::chrono::milliseconds((user + system) * 1000 / (ticks > 0 ? ticks : 100));
}

void runChildren(const std::vector<ChildRun>& runs, int jobs, const RunEnded& ended, const Clock& now,
                 const CpuTime& cpuOf) {
    const ChildSignalBlocked blocked;
    Pool pool(now, cpuOf);
    const auto most = static_cast<std::size_t>(std::max(jobs, 1));
    std::size_t next = 0;
    while (true) {
        while (next < runs.size() && pool.size() < most) {
            pool.start(next, runs[next]);
            ++next;
        }
        pool.collect(ended);
        if (pool.size() == 0 && next == runs.size()) return;
        if (pool.size() == most || next == runs.size()) pool.wait(blocked);
    }
}

RunExit runChild(const ChildRun& run) {
    RunExit result;
    runChildren({run}, 1, [&](std::size_t, RunExit exit) { result = std::move(exit); });
    return result;
}

int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

}  // namespace aihost::validation
