#include "zel_plat/Sources/http/HttpWorkers.h"

#include <windows.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace zel::plat {

namespace {

struct Worker {
    std::thread thread;
    bool finished = false;
};

struct Workers {
    std::mutex lock;
    std::condition_variable changed;
    std::list<Worker> started;  // joined and removed once finished
};

// Never destroyed: a worker may still end while the process's statics are destroyed.
Workers& workers() {
    static Workers* all = new Workers;
    return *all;
}

void joinFinished(Workers& all) {
    all.started.remove_if([](Worker& worker) {
        if (!worker.finished) return false;
        worker.thread.join();
        return true;
    });
}

void keepModuleLoaded() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&keepModuleLoaded), &module);
}

}  // namespace

bool startHttpWorker(std::function<void()> work) {
    Workers& all = workers();
    std::lock_guard guard(all.lock);
    joinFinished(all);
    Worker& worker = all.started.emplace_back();
    try {
        worker.thread = std::thread([&all, &worker, work = std::move(work)]() mutable {
            work();
            work = nullptr;  // what the work holds goes before the worker counts as finished
            std::lock_guard finishing(all.lock);
            worker.finished = true;
            all.changed.notify_all();
        });
    } catch (const std::system_error&) {
        all.started.pop_back();
        return false;
    }
    return true;
}

bool stopHttpWorkers(std::chrono::milliseconds bound) {
    Workers& all = workers();
    std::unique_lock guard(all.lock);
    all.changed.wait_for(guard, bound, [&] {
        return std::all_of(all.started.begin(), all.started.end(), [](const Worker& w) { return w.finished; });
    });
    joinFinished(all);
    if (all.started.empty()) return true;
    keepModuleLoaded();
    return false;
}

}  // namespace zel::plat
