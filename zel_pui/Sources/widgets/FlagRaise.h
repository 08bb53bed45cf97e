// Raises one of the UI globals' flags (a suppression flag) for its lifetime and restores
// what it was.
#pragma once

namespace zel::pui {

class FlagRaise {
public:
    explicit FlagRaise(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~FlagRaise() { flag_ = saved_; }
    FlagRaise(const FlagRaise&) = delete;
    FlagRaise& operator=(const FlagRaise&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace zel::pui
