// The entry SuiteBuilder puts in a suite table for each implemented function: one
// noexcept function generated per table entry, so that no C++ exception crosses the
// C function table into the plug-in. It
//   1. finds the application (none: answers kNoApplicationErr, traces nothing);
//   2. records the arguments (only while tracing; see traceArgument below);
//   3. counts the call and answers an injected fault (Application::failFunction)
//      without running the implementation: the trace line ends in " injected";
//   4. runs the implementation and writes the trace line with its code and outputs;
//   5. catches anything the implementation (or the tracing) throws: answers kThrewErr
//      ('Thrw'), and the trace line ends in " threw \"<what>\"".
// See the top of aihost/suite.h for the kinds of implementation.
#pragma once
#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <utility>

#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/host_call.h>

namespace aihost::detail {

// The names the trampolines trace, set by SuiteBuilder: one suite per table type, one
// function per table entry.
template <class Table>
inline const char* suiteName = nullptr;
template <class Table, auto Member>
inline const char* functionName = nullptr;

template <class T>
constexpr bool isComplete = requires {
    sizeof(T);
};

template <class>
constexpr bool unsupportedArgument = false;

// How the trampoline records an argument, by its type:
// - a C string (const char*): quoted, or null;
// - a pointer to an opaque struct (the SDK's handles): <kind>#<id>, null or ptr;
// - any other pointer to const (a record the plug-in passes in): ptr or null;
// - any other pointer: an output, not recorded;
// - a whole number, truth value or enumeration: in decimal;
// - a real: %.17g; a point: h, v; a rectangle: left, top, right, bottom.
// A function whose arguments are traced otherwise names its own recorder (SuiteBuilder::fn).
template <class T>
void traceArgument(HostCall& call, T value) {
    if constexpr (std::is_same_v<T, const char*>) {
        call.str(value);
    } else if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_pointer_t<T>;
        if constexpr ((std::is_class_v<Pointee> && !isComplete<Pointee>) || std::is_const_v<Pointee>)
            call.handle(value);
    } else if constexpr (std::is_same_v<T, AIRealPoint>) {
        call.real(value.h).real(value.v);
    } else if constexpr (std::is_same_v<T, AIRealRect>) {
        call.real(value.left).real(value.top).real(value.right).real(value.bottom);
    } else if constexpr (std::is_same_v<T, AIPoint>) {
        call.num(value.h).num(value.v);
    } else if constexpr (std::is_same_v<T, AIRect>) {
        call.num(value.left).num(value.top).num(value.right).num(value.bottom);
    } else if constexpr (std::is_floating_point_v<T>) {
        call.real(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        call.num(static_cast<std::int64_t>(value));
    } else {
        static_assert(unsupportedArgument<T>, "no trace rule for this argument type: give the function a recorder");
    }
}

template <auto Recorder, class... A>
void traceArguments(HostCall& call, A... args) {
    if constexpr (std::is_same_v<decltype(Recorder), std::nullptr_t>)
        (traceArgument(call, args), ...);
    else
        Recorder(call, args...);
}

// What a call answers: an error code, traced as the code, or an Answer.
template <class Result>
struct Outcome {
    static Result blocked(SPErr code) { return code; }
    static Result finish(HostCall& call, Result code) { return call.done(code); }
};
template <class T, long long kWhenBlocked>
struct Outcome<Answer<T, kWhenBlocked>> {
    static T blocked(SPErr) {
        if constexpr (std::is_pointer_v<T>) {
            return nullptr;  // a handle answer is blocked as none
        } else {
            return static_cast<T>(kWhenBlocked);
        }
    }
    static T finish(HostCall& call, const Answer<T, kWhenBlocked>& answer) {
        call.done(answer.traced);
        return answer.value;
    }
};

template <auto Impl, class... A>
constexpr bool tracesItself = std::is_invocable_v<decltype(Impl), Application&, A...>;

template <auto Impl, class... A>
struct ImplResult {
    using type = std::invoke_result_t<decltype(Impl), HostCall&, A...>;
};
template <auto Impl, class... A>
requires tracesItself<Impl, A...>
struct ImplResult<Impl, A...> {
    using type = std::invoke_result_t<decltype(Impl), Application&, A...>;
};

template <class Table, auto Member, auto Impl, auto Recorder, class R, class... A>
R trampoline(A... args) noexcept {
    using Result = typename ImplResult<Impl, A...>::type;
    using Answered = Outcome<Result>;
    Application* app = Application::current();
    if (!app) return Answered::blocked(kNoApplicationErr);
    const char* suite = suiteName<Table>;
    const char* function = functionName<Table, Member>;
    HostCall call(*app, suite, function);
    try {
        if (call.tracing()) traceArguments<Recorder>(call, args...);
        if constexpr (tracesItself<Impl, A...>) {
            return Impl(*app, args...);
        } else {
            if (auto code = app->onCall(suite, function)) return Answered::blocked(call.stopped(*code, "injected"));
            return Answered::finish(call, Impl(call, args...));
        }
    } catch (...) {
        return Answered::blocked(call.threw());
    }
}

// The trampoline of a table entry of type R (*)(A...).
template <class Table, auto Member, auto Impl, auto Recorder, class R, class... A>
constexpr auto trampolineFor(R (*)(A...)) -> R (*)(A...) {
    constexpr bool withHostCall = std::is_invocable_v<decltype(Impl), HostCall&, A...>;
    static_assert(withHostCall || tracesItself<Impl, A...>,
                  "an implementation takes HostCall& (or Application&) and then the entry's arguments");
    using Result = typename ImplResult<Impl, A...>::type;
    static_assert(std::is_same_v<Result, R> || std::is_same_v<decltype(Outcome<Result>::blocked(0)), R>,
                  "an implementation answers the entry's result type or an Answer of it");
    static_assert(!tracesItself<Impl, A...> || std::is_same_v<Result, R>,
                  "an implementation that traces itself answers an error code");
    if constexpr (!std::is_same_v<decltype(Recorder), std::nullptr_t>)
        static_assert(std::is_invocable_v<decltype(Recorder), HostCall&, A...>,
                      "a recorder takes HostCall& and then the entry's arguments");
    return &trampoline<Table, Member, Impl, Recorder, R, A...>;
}

}  // namespace aihost::detail
