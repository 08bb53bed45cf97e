/*
 * Builds one trace line per host function call. The caller constructs a HostCall with suite and
 * function names, appends formatted arguments and outputs, and ends with done, stopped or threw.
 * These write "call Suite.Function(args) -> code outs" when the application is tracing, and return
 * the code unchanged. Tracing is read once at construction; when it is off, every appender returns
 * at once. unimplementedEntry takes the same path for suite entries the host lacks.
 */
#include <aihost/host_call.h>

#include <cstdio>
#include <exception>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/handles.h>
#include <aihost/suite.h>
#include <aihost/utf.h>

namespace aihost {

HostCall::HostCall(Application& app, std::string_view suite, std::string_view function) noexcept
    : app_(app), tracing_(app.tracing()), suite_(suite), function_(function) {}

HostCall& HostCall::arg(std::string_view formatted) {
    if (!tracing_) return *this;
    // A comma goes only between arguments, never before the first.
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
    // %.17g gives enough digits to read back the same double, so 0.1 prints as
    // 0.10000000000000001.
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
    // A negative count means the bytes end at a NUL.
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

SPErr HostCall::done(SPErr code) {
    if (tracing_) {
        std::string line = "call ";
        line += suite_;
        line += '.';
        line += function_;
        app_.trace(line + "(" + args_ + ") -> " + formatCode(code) + outs_);
    }
    return code;
}

SPErr HostCall::stopped(SPErr code, std::string_view why) {
    // Any outputs gathered so far give way to the reason alone.
    outs_.clear();
    out(why);
    return done(code);
}

// Must be called from inside a catch handler: the bare throw rethrows the exception being handled
// to read its message, and a non-std exception keeps "unknown exception".
SPErr HostCall::threw() noexcept {
    try {
        std::string what = "unknown exception";
        try {
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        return stopped(kThrewErr, "threw " + utf::quote(what));
    } catch (...) {
        return kThrewErr;  // out of memory while tracing: the answer stands without its line
    }
}

SPErr unimplementedEntry(const char* suite, std::size_t entry) noexcept {
    Application* app = Application::current();
    // Without a current application, nothing is noted or traced.
    if (!app) return kSPUnimplementedError;
    try {
        const std::string name = suite ? suite : "?";
        const std::string function = "#" + std::to_string(entry);
        app->noteUnimplemented(name, static_cast<int>(entry));
        HostCall call(*app, name, function);
        call.out("unimplemented");
        return call.done(kSPUnimplementedError);
    } catch (...) {
        return kSPUnimplementedError;  // out of memory while noting or tracing the call
    }
}

}  // namespace aihost
