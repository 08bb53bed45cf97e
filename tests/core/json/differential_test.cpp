// Where this dialect and RFC 8259 agree, this reader and nlohmann::json read the same
// tree: the benchmark's inputs and every case of the table that both accept, but for the
// cases whose meaning differs on purpose.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/json/json_cases.h"
#include "core/json/json_test_support.h"
#include "support/json_inputs.h"

using json_test::parsed;
using zel::json::Node;

namespace {

// Accepted by both, read differently on purpose.
const std::set<std::string> kDifferentMeaning = {
    "y_object_duplicate_key_keeps_first",  // the strict reader keeps the last
    "y_object_duplicate_key_container_keeps_first",
    "y_string_backslash_kept",             // a backslash not before a quote is text here
    "i_unicode_escape_kept",               // no \u escapes here
};

// Empty when the trees are equal, else where they first differ.
std::string difference(const Node& ours, const nlohmann::json& theirs, const std::string& where) {
    switch (ours.type()) {
    case zel::json::Null: return theirs.is_null() ? "" : where + ": null";
    case zel::json::Bool:
        return theirs.is_boolean() && theirs.get<bool>() == ours.boolValue() ? "" : where + ": bool";
    case zel::json::Number:
        if (!theirs.is_number()) return where + ": number";
        if (!ours.isReal() && theirs.is_number_integer()) {
            return theirs.get<std::int64_t>() == ours.integerValue() ? "" : where + ": integer";
        }
        return theirs.get<double>() == ours.doubleValue() ? "" : where + ": " + std::to_string(ours.doubleValue());
    case zel::json::String:
        return theirs.is_string() && theirs.get<std::string>() == ours.text() ? "" : where + ": string " + ours.text();
    case zel::json::Array: {
        if (!theirs.is_array() || theirs.size() != ours.elementCount()) return where + ": array";
        for (std::uint32_t i = 0; i < ours.elementCount(); ++i) {
            const std::string inner =
                difference(*(*ours.elements())[i], theirs[i], where + "[" + std::to_string(i) + "]");
            if (!inner.empty()) return inner;
        }
        return "";
    }
    case zel::json::Object: {
        if (!theirs.is_object() || theirs.size() != ours.members()->size()) return where + ": object";
        auto theirMember = theirs.begin();
        for (const auto& [key, member] : *ours.members()) {
            if (theirMember.key() != key) return where + ": key " + key;
            const std::string inner = difference(*member, theirMember.value(), where + "." + key);
            if (!inner.empty()) return inner;
            ++theirMember;
        }
        return "";
    }
    default: return where + ": type";
    }
}

void expectSameTree(const std::string& name, const std::string& text) {
    const auto ours = parsed(text);
    ASSERT_TRUE(ours) << name;
    const nlohmann::json theirs = nlohmann::json::parse(text);
    EXPECT_EQ(difference(*ours.get(), theirs, name), "");
}

}  // namespace

TEST(JsonDifferential, BenchmarkInputsReadAsTheStrictReaderReadsThem) {
    for (const json_inputs::Input& input : json_inputs::all()) expectSameTree(input.name, input.text);
}

TEST(JsonDifferential, CasesBothAcceptReadAlike) {
    int compared = 0;
    for (const json_test::Case& c : json_test::tableCases()) {
        if (!c.accepted || c.rfc != "accept" || kDifferentMeaning.count(c.name) != 0) continue;
        expectSameTree(c.name, c.input);
        ++compared;
    }
    EXPECT_GT(compared, 15);
}
