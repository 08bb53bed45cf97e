// Marks a lifecycle phase as running for its duration; on every way out the running
// flag clears and the done flag is set, also when the phase fails.
#pragma once

namespace zel::aip {

class PhaseFlags {
public:
    PhaseFlags(bool& running, bool& done) : running_(running), done_(done) { running_ = true; }
    ~PhaseFlags() {
        running_ = false;
        done_ = true;
    }
    PhaseFlags(const PhaseFlags&) = delete;
    PhaseFlags& operator=(const PhaseFlags&) = delete;

private:
    bool& running_;
    bool& done_;
};

}  // namespace zel::aip
