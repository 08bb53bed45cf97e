/*
 * Parses and formats the text forms of injected faults: a suite refusal "SUITE" or
 * "SUITE@VERSION", and a function failure "SUITE.Function[=CODE][@N|@N+]". Each parse checks the
 * names against the suites and functions the host offers and throws std::invalid_argument quoting
 * the whole text on any error. The format functions write the same forms back, leaving defaults
 * out, and inject hands a parsed fault to the Application.
 */
#include <aihost/fault_text.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <aihost/suite.h>
#include <aihost/utf.h>

#include "whole_number.h"

namespace aihost {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void malformed(std::string_view what, std::string_view text) {
    throw std::invalid_argument("not " + std::string(what) + ": " + std::string(text));
}

// A decimal number, possibly negative, or four characters in single quotes.
SPErr parseCode(std::string_view code, std::string_view text) {
    // The quoted form is exactly six characters: a quote, four characters, a quote.
    if (code.size() == 6 && code.front() == '\'' && code.back() == '\'') {
        for (const char c : code.substr(1, 4))
            if (c < 0x20 || c > 0x7E) malformed("a code of four printable characters", text);
        return spErrCode(code[1], code[2], code[3], code[4]);
    }
    const bool negative = !code.empty() && code.front() == '-';
    // A negative code may be one larger in magnitude, so "-2147483648" is taken while "2147483648"
    // is refused.
    const auto magnitude = wholeNumber(negative ? code.substr(1) : code, negative ? kInt32Max + 1 : kInt32Max);
    if (!magnitude) malformed("a code (a decimal number or four characters in single quotes)", text);
    // 0 means success, so it cannot stand for a failure.
    if (*magnitude == 0) throw std::invalid_argument("a failure's code is not 0: " + std::string(text));
    return static_cast<SPErr>(negative ? -*magnitude : *magnitude);
}

}  // namespace

SuiteRefusal parseRefusal(std::string_view text) {
    SuiteRefusal refusal;
    // Without '@', at is npos and the whole text is the suite name.
    const std::size_t at = text.rfind('@');
    refusal.suite = std::string(text.substr(0, at));
    if (at != std::string_view::npos) {
        const auto version = wholeNumber(text.substr(at + 1), kInt32Max);
        if (!version) malformed("SUITE or SUITE@VERSION", text);
        refusal.version = static_cast<std::int32_t>(*version);
    }
    if (!suiteNameKnown(refusal.suite))
        throw std::invalid_argument("the host offers no suite " + utf::quote(refusal.suite));
    // A version is checked only when one was given.
    if (refusal.version && !findSuite(refusal.suite, *refusal.version))
        throw std::invalid_argument("the host offers no version " + std::to_string(*refusal.version) + " of " +
                                    utf::quote(refusal.suite));
    return refusal;
}

// SUITE.Function, then =CODE, then @N or @N+. Suite and function names hold no '.', '='
// or '@'; a code in quotes is its six characters, whatever they are.
FunctionFailure parseFailure(std::string_view text) {
    constexpr std::string_view kForm = "SUITE.Function[=CODE][@N|@N+]";
    FunctionFailure failure;
    // The name ends at the first '=' or '@'; the last dot splits it, and neither side may be
    // empty, so ".F", "S." and "SF" are refused.
    const std::size_t nameEnd = std::min(text.find_first_of("=@"), text.size());
    const std::string_view name = text.substr(0, nameEnd);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) malformed(kForm, text);
    failure.suite = std::string(name.substr(0, dot));
    failure.function = std::string(name.substr(dot + 1));

    std::string_view rest = text.substr(nameEnd);
    if (!rest.empty() && rest.front() == '=') {
        // A quoted code always spans the '=' and six characters, so "S.F='a@b!'@2" reads code
        // 'a@b!' then call 2; a shorter quoted code reaches parseCode and is refused.
        const std::size_t codeEnd = rest.size() > 1 && rest[1] == '\'' ? std::min<std::size_t>(7, rest.size())
                                                                        : std::min(rest.find('@'), rest.size());
        failure.code = parseCode(rest.substr(1, codeEnd - 1), text);
        rest = rest.substr(codeEnd);
    }
    if (!rest.empty()) {
        if (rest.front() != '@') malformed(kForm, text);
        std::string_view calls = rest.substr(1);
        // A trailing '+' marks every call from N on; N must be at least 1.
        failure.fromThenOn = !calls.empty() && calls.back() == '+';
        if (failure.fromThenOn) calls.remove_suffix(1);
        const auto n = wholeNumber(calls, kInt32Max);
        if (!n || *n == 0) malformed("a call (@N or @N+, N from 1)", text);
        failure.call = static_cast<std::int32_t>(*n);
    }
    if (!suiteNameKnown(failure.suite))
        throw std::invalid_argument("the host offers no suite " + utf::quote(failure.suite));
    if (!findFunction(failure.suite, failure.function))
        throw std::invalid_argument("the host has no function " + failure.function + " in " + utf::quote(failure.suite));
    return failure;
}

std::string formatRefusal(const SuiteRefusal& refusal) {
    return refusal.suite + (refusal.version ? "@" + std::to_string(*refusal.version) : "");
}

std::string formatFailure(const FunctionFailure& failure) {
    std::string text = failure.suite + "." + failure.function;
    // The default code and a single first call are left out, so a failure parsed from "S.F"
    // formats back as "S.F".
    if (failure.code != kInjectedFailureErr) text += "=" + formatCode(failure.code);
    if (failure.call != 1 || failure.fromThenOn)
        text += "@" + std::to_string(failure.call) + (failure.fromThenOn ? "+" : "");
    return text;
}

void inject(Application& app, const SuiteRefusal& refusal) {
    if (refusal.version)
        app.refuseSuite(refusal.suite, *refusal.version);
    else
        app.refuseAllVersions(refusal.suite);
}

void inject(Application& app, const FunctionFailure& failure) {
    // A failure from call N on passes a count of -1; otherwise a count of 1.
    app.failFunction(failure.suite, failure.function, failure.code,
                     Application::FailedCalls{failure.call, failure.fromThenOn ? -1 : 1});
}

}  // namespace aihost
