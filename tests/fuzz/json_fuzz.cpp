// Text through the framework's JSON reader. Any bytes are read or refused, never a crash,
// a leak or undefined behaviour (nesting is bounded, so no stack runs out). For accepted
// text, what the writer makes of the tree, compact or pretty, is read again, and after
// that first pass writing and reading change nothing more (the first pass may turn a
// real with an integral value, or a negative zero, into an integer).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"

using zel::json::HeldNode;

namespace {

std::string compact(const HeldNode& node) { return zel::json::write(node.get(), 0, 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HeldNode tree(zel::json::parse(std::string(reinterpret_cast<const char*>(data), size)));
    if (!tree) return 0;

    const HeldNode fromCompact(zel::json::parse(compact(tree)));
    const HeldNode fromPretty(zel::json::parse(zel::json::write(tree.get(), 1, 0)));
    FUZZ_REQUIRE(fromCompact);
    FUZZ_REQUIRE(fromPretty);
    const std::string settled = compact(fromCompact);
    FUZZ_REQUIRE(compact(fromPretty) == settled);

    const HeldNode again(zel::json::parse(settled));
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(compact(again) == settled);
    return 0;
}
