// One call of a suite function by a plug-in, as the trace records it:
//   call <suite>.<function>(<args>) -> <code>[ <out>...]
// The suite's trampoline (aihost/trampoline.h) makes the HostCall, records the arguments,
// checks for an injected fault and writes the line; the implementation adds its outputs.
// Arguments and outputs are only formatted while the application traces.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <sdk/sp_basic.h>

namespace aihost {

class Application;

class HostCall {
public:
    HostCall(Application& app, std::string_view suite, std::string_view function) noexcept;
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

    Application& app() const { return app_; }
    bool tracing() const { return tracing_; }

    HostCall& arg(std::string_view formatted);
    HostCall& num(std::int64_t value);
    HostCall& real(double value);
    HostCall& str(const char* text);                        // to the first NUL; null as null
    HostCall& text(const char* bytes, std::int64_t count);  // count < 0: to the first NUL
    HostCall& handle(const void* handle);                   // null, <kind>#<id> or ptr

    HostCall& out(std::string_view formatted);
    HostCall& outNum(std::int64_t value);
    HostCall& outStr(std::string_view text);
    HostCall& outHandle(const void* handle);
    HostCall& outReal(double value);

    // Writes the trace line with the outputs recorded so far and returns code.
    SPErr done(SPErr code);
    // Writes the trace line of a call that was stopped: the outputs recorded so far are
    // replaced by `why` ("injected", "threw \"<what>\"").
    SPErr stopped(SPErr code, std::string_view why);
    // Inside a catch block: writes the trace line of a call that threw, " threw \"<what>\""
    // (the exception's what(), or "unknown exception"), and returns kThrewErr.
    SPErr threw() noexcept;

private:
    Application& app_;
    bool tracing_;
    std::string_view suite_;
    std::string_view function_;
    std::string args_;
    std::string outs_;
    int argCount_ = 0;
};

// What a suite function answers when its result is a value (a truth value, a version
// number) rather than an error code. The trace shows the value where other functions
// show their code; a call that is blocked (no application, an injected fault, an
// exception) answers kWhenBlocked (a whole number, so that real-valued answers can name
// one too).
template <class T, long long kWhenBlocked = 0>
struct Answer {
    Answer(T answer) : value(answer), traced(static_cast<SPErr>(answer)) {}
    // A value whose trace line shows `code` instead (the implementation records the value
    // as an output).
    Answer(T answer, SPErr code) : value(answer), traced(code) {}

    T value;
    SPErr traced;
};

}  // namespace aihost
