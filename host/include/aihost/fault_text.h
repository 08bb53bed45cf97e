// Faults written as text, as the aihost tool takes them (HOST.md, "Fault injection"):
//   --refuse "SUITE" or "SUITE@VERSION"
//   --fail "SUITE.Function[=CODE][@N|@N+]"
// CODE is a decimal number or four characters in single quotes ('PARM'); @N fails the N-th
// call only, @N+ every call from the N-th on; the default is the first call and the code
// kInjectedFailureErr.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/errors.h>

namespace aihost {

struct SuiteRefusal {
    std::string suite;
    std::optional<std::int32_t> version;  // none: every version
};

struct FunctionFailure {
    std::string suite;
    std::string function;
    SPErr code = kInjectedFailureErr;
    std::int32_t call = 1;    // the first call that fails, counted from 1
    bool fromThenOn = false;  // every call from `call` on, not only that one
};

// Parse the texts; std::invalid_argument says what is wrong (malformed, or no such suite,
// version or function in the host).
SuiteRefusal parseRefusal(std::string_view text);
FunctionFailure parseFailure(std::string_view text);

// The texts again, in their shortest form (defaults left out).
std::string formatRefusal(const SuiteRefusal& refusal);
std::string formatFailure(const FunctionFailure& failure);

void inject(Application& app, const SuiteRefusal& refusal);
void inject(Application& app, const FunctionFailure& failure);

}  // namespace aihost
