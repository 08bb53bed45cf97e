// JSON texts inside what both this framework's dialect and RFC 8259 read alike (no
// exponents, no escapes but \" and backslashes before a quote, no control bytes in strings,
// no repeated keys), written by the framework's own writer. The benchmark measures on them
// and the differential test reads them with both readers.
#pragma once
#include <string>
#include <vector>

namespace json_inputs {

struct Input {
    std::string name;
    std::string text;
};

// The tag plug-in's preference file (pretty), a wide object of 10 000 members, an array of
// 100 000 reals, 200 levels of nesting, and about 1 MB of strings with quotes.
std::vector<Input> all();

}  // namespace json_inputs
