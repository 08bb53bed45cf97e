// The per-window state of a stand-in control class, kept by window handle. The table is
// never destroyed: windows may be destroyed after static destructors have run.
#pragma once

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace win32impl {

template <class State>
class ControlStates {
public:
    static ControlStates& instance() {
        static ControlStates* table = new ControlStates;
        return *table;
    }

    State* find(HWND window) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = byWindow_.find(window);
        return it == byWindow_.end() ? nullptr : it->second.get();
    }

    // A fresh state for a window being created. Windows dropped without messages (a test's
    // reset) leave their state behind: it goes here.
    State& add(HWND window) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(byWindow_, [](const auto& entry) { return !IsWindow(entry.first); });
        auto& slot = byWindow_[window];
        slot = std::make_unique<State>();
        return *slot;
    }

    void erase(HWND window) {
        std::lock_guard<std::mutex> lock(mutex_);
        byWindow_.erase(window);
    }

private:
    std::mutex mutex_;
    std::map<HWND, std::unique_ptr<State>> byWindow_;
};

}  // namespace win32impl
