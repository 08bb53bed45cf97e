// A public callback that runs a function; its clones run the same function.
#pragma once
#include <functional>
#include <utility>

#include "core/Callback.h"

class Action : public zel::core::Callback {
public:
    explicit Action(std::function<void()> body) : body_(std::move(body)) {}
    void execute() override { body_(); }
    zel::core::Callback* clone() const override { return new Action(body_); }

private:
    std::function<void()> body_;
};
