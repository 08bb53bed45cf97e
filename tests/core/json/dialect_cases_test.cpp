// The dialect, case by case (json_cases.tsv, named as in JSONTestSuite: y_ must be read,
// n_ must fail, i_ pins what RFC 8259 leaves open or forbids but this reader allows). Each
// row gives this dialect's verdict, the compact text of what an accepted input reads as,
// and the RFC's verdict beside it, which nlohmann::json confirms.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/json/json_cases.h"
#include "core/json/json_test_support.h"

using json_test::Case;
using json_test::compact;
using json_test::HeldNode;
using json_test::Node;
using json_test::parsed;
using json_test::pretty;
using json_test::tableCases;

namespace {

// `depth` containers, one in the other: `open` and `close` frame every level but the
// innermost, which is `innermost`.
std::string nested(int depth, const std::string& open, const std::string& innermost, const std::string& close) {
    std::string text;
    for (int i = 1; i < depth; ++i) text += open;
    text += innermost;
    for (int i = 1; i < depth; ++i) text += close;
    return text;
}

// Nesting is bounded so that a hostile file cannot exhaust the stack of the code that
// writes or frees the tree.
std::vector<Case> depthCases() {
    const std::string arrays512 = nested(512, "[", "[]", "]");
    const std::string objects512 = nested(512, "{\"a\":", "{}", "}");
    return {
        {"y_nested_arrays_512", arrays512, true, arrays512, "accept"},
        {"y_nested_objects_512", objects512, true, objects512, "accept"},
        {"n_nested_arrays_513", nested(513, "[", "[]", "]"), false, "", "accept"},
        {"n_nested_objects_513", nested(513, "{\"a\":", "{}", "}"), false, "", "accept"},
        {"n_deep_second_container", "[]" + nested(513, "[", "[]", "]"), false, "", "reject"},
    };
}

}  // namespace

TEST(JsonDialect, EveryCaseReadsAsTheTableSays) {
    std::vector<Case> cases = tableCases();
    ASSERT_GT(cases.size(), 60u);
    for (Case& c : depthCases()) cases.push_back(std::move(c));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tree = parsed(c.input);
        ASSERT_EQ(static_cast<bool>(tree), c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(compact(tree.get()), c.output);
        // What the writer made of it, compact or pretty, reads back as the same tree.
        EXPECT_EQ(compact(parsed(c.output).get()), c.output);
        EXPECT_EQ(compact(parsed(pretty(tree.get())).get()), c.output);
    }
}

TEST(JsonDialect, TheRfcColumnIsWhatAStrictReaderSays) {
    for (const Case& c : tableCases()) {
        if (c.rfc == "either") continue;
        EXPECT_EQ(nlohmann::json::accept(c.input), c.rfc == "accept") << c.name;
    }
}

// Quotes are found a word at a time near the start of a text and by a library search past
// it: a quote, escaped or closing, is found at every place, in values and keys alike.
TEST(JsonDialect, AQuoteIsFoundAtEveryPlace) {
    for (std::size_t length = 0; length <= 48; ++length) {
        for (std::size_t place = 0; place <= length; ++place) {
            std::string text(length, 'a');
            if (place < length) text[place] = '"';
            if (place > 0 && place % 3 == 0) text[place - 1] = '\\';  // a backslash run before it
            SCOPED_TRACE("length " + std::to_string(length) + ", quote at " + std::to_string(place));
            const HeldNode root(Node::create(zel::json::Object, ""));
            const HeldNode value(Node::createString(text, text));
            ASSERT_TRUE(root->addMember(value.get()));
            const auto tree = parsed(compact(root.get()));
            ASSERT_TRUE(tree);
            const HeldNode read(tree->member(text));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->text(), text);
        }
    }
}
