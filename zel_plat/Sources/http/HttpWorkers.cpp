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
    std::condition_variable changed;
    std::list<Worker> started;  // joined and removed once finished
};

// The registry is made by the first worker and freed once the last one is joined, so a
// module that never made a request holds none, and one whose workers have all ended
// leaves none behind when it is unloaded. The lock's destruction is trivial: a worker may
// still end while the process's statics are destroyed.
std::mutex lock;
Workers* registry = nullptr;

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
    std::lock_guard guard(lock);
    if (registry == nullptr) registry = new Workers;
    Workers& all = *registry;
    joinFinished(all);
    Worker& worker = all.started.emplace_back();
    try {
        worker.thread = std::thread([&all, &worker, work = std::move(work)]() mutable {
            work();
            work = nullptr;  // what the work holds goes before the worker counts as finished
            std::lock_guard finishing(lock);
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
    std::unique_lock guard(lock);
    if (registry == nullptr) return true;
    Workers& all = *registry;
    all.changed.wait_for(guard, bound, [&] {
        return std::all_of(all.started.begin(), all.started.end(), [](const Worker& w) { return w.finished; });
    });
    joinFinished(all);
    if (all.started.empty()) {
        delete registry;
        registry = nullptr;
        return true;
    }
    keepModuleLoaded();
    return false;
}

std::size_t httpWorkersHeld() {
    std::lock_guard guard(lock);
    return registry != nullptr ? registry->started.size() : 0;
}

}  // namespace zel::plat
