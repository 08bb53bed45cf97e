#include <aihost/suite.h>

#include <cstdio>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/handles.h>
#include <aihost/utf.h>

namespace aihost {

HostCall::HostCall(std::string_view suite, std::string_view function)
    : app_(Application::current()), tracing_(app_ && app_->tracing()), suite_(suite), function_(function) {}

HostCall& HostCall::arg(std::string_view formatted) {
    if (!tracing_) return *this;
    if (argCount_++ > 0) args_ += ", ";
    args_ += formatted;
    return *this;
}

HostCall& HostCall::num(std::int64_t value) {
    if (tracing_) arg(std::to_string(value));
    return *this;
}

namespace {
std::string formatReal(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
}  // namespace

HostCall& HostCall::real(double value) {
    if (tracing_) arg(formatReal(value));
    return *this;
}

HostCall& HostCall::str(const char* text) {
    if (tracing_) arg(text ? utf::quote(text) : "null");
    return *this;
}

HostCall& HostCall::text(const char* bytes, std::int64_t count) {
    if (!tracing_) return *this;
    if (!bytes) return arg("null");
    return arg(utf::quote(count < 0 ? std::string_view(bytes) : std::string_view(bytes, static_cast<std::size_t>(count))));
}

HostCall& HostCall::handle(const void* h) {
    if (tracing_) arg(handles::label(h));
    return *this;
}

HostCall& HostCall::out(std::string_view formatted) {
    if (!tracing_) return *this;
    outs_ += ' ';
    outs_ += formatted;
    return *this;
}

HostCall& HostCall::outNum(std::int64_t value) {
    if (tracing_) out(std::to_string(value));
    return *this;
}

HostCall& HostCall::outStr(std::string_view text) {
    if (tracing_) out(utf::quote(text));
    return *this;
}

HostCall& HostCall::outHandle(const void* h) {
    if (tracing_) out(handles::label(h));
    return *this;
}

HostCall& HostCall::outReal(double value) {
    if (tracing_) out(formatReal(value));
    return *this;
}

std::optional<SPErr> HostCall::blocked() {
    if (!app_) return kNoApplicationErr;
    if (auto code = app_->takeFault(suite_, function_)) {
        outs_.clear();
        out("injected");
        done(*code);
        return code;
    }
    return std::nullopt;
}

SPErr HostCall::done(SPErr code) {
    if (tracing_ && app_)
        app_->trace("call " + suite_ + "." + function_ + "(" + args_ + ") -> " + formatCode(code) + outs_);
    return code;
}

SPErr unimplementedEntry(const char* suite, std::size_t entry) {
    const std::string name = suite ? suite : "?";
    HostCall call(name, "#" + std::to_string(entry));
    if (!call.app()) return kSPUnimplementedError;
    call.app()->noteUnimplemented(name, static_cast<int>(entry));
    call.out("unimplemented");
    return call.done(kSPUnimplementedError);
}

}  // namespace aihost
