// A callback for the scheduler tests: counts its runs and deletions into a tally and
// runs an optional action inside its run.
#pragma once
#include <atomic>
#include <functional>
#include <utility>

#include "core/utils/Callback.h"

struct Tally {
    std::atomic<int> runs{0};
    std::atomic<int> deletions{0};
};

class CountingCallback : public zel::utils::Callback {
public:
    explicit CountingCallback(Tally& tally, std::function<void()> action = {})
        : tally_(tally), action_(std::move(action)) {}
    ~CountingCallback() override { ++tally_.deletions; }

    void execute() override {
        ++tally_.runs;
        if (action_) action_();
    }
    Callback* clone() const override { return new CountingCallback(tally_, action_); }

private:
    Tally& tally_;
    std::function<void()> action_;
};
