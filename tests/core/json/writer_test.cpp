// The writer: the pretty layout of the preference file, numbers without exponents, and
// the one escape; every text it writes reads back as the tree it came from.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/json/json_test_support.h"

using json_test::compact;
using json_test::HeldNode;
using json_test::parsed;
using json_test::pretty;
using zel::json::Node;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const std::string kLargestDigits =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045895"
    "35143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423045832"
    "36903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";

Node* add(Node* container, Node* child) {
    if (container->type() == zel::json::Object) container->addMember(child);
    else container->appendElement(child);
    child->release();
    return child;
}

std::string realText(double value) { return compact(HeldNode(Node::createReal("", value)).get()); }

// What "%.15lf" prints, with trailing zeros and a trailing point cut.
std::string printfText(double value) {
    char buffer[384];
    std::snprintf(buffer, sizeof buffer, "%.15f", value);
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

TEST(JsonWriter, WritesThePreferenceTreeInThePrettyLayout) {
    const HeldNode root(Node::create(zel::json::Object, ""));
    Node* prefs = add(root.get(), Node::create(zel::json::Object, "Prefs"));
    add(prefs, Node::createInteger("SaveCount", 3));
    add(prefs, Node::createInteger("__vn", 0));
    add(prefs, Node::createString("__vs", ""));
    Node* colour = add(prefs, Node::create(zel::json::Object, "c"));
    add(colour, Node::createReal("__r", 0.5));
    add(colour, Node::createReal("__g", 1.0));
    add(colour, Node::createReal("__b", 0.0));
    add(colour, Node::createReal("__o", 1.0));
    add(prefs, Node::createBool("k", true));

    EXPECT_EQ(pretty(root.get()),
              "{\r\n"
              "\t\"Prefs\":\r\n"
              "\t{\r\n"
              "\t\t\"SaveCount\":3,\r\n"
              "\t\t\"__vn\":0,\r\n"
              "\t\t\"__vs\":\"\",\r\n"
              "\t\t\"c\":\r\n"
              "\t\t{\r\n"
              "\t\t\t\"__b\":0,\r\n"
              "\t\t\t\"__g\":1,\r\n"
              "\t\t\t\"__o\":1,\r\n"
              "\t\t\t\"__r\":0.5\r\n"
              "\t\t},\r\n"
              "\t\t\"k\":true\r\n"
              "\t}\r\n"
              "}");
    EXPECT_EQ(compact(root.get()), "{\"Prefs\":{\"SaveCount\":3,\"__vn\":0,\"__vs\":\"\",\"c\":{\"__b\":0,\"__g\":1,"
                                   "\"__o\":1,\"__r\":0.5},\"k\":true}}");
}

TEST(JsonWriter, LaysOutEmptyAndNestedContainers) {
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "[\r\n\r\n]"},
        {"{}", "{\r\n\r\n}"},
        {"[[],{}]", "[\r\n\t\r\n\t[\r\n\r\n\t],\r\n\t\r\n\t{\r\n\r\n\t}\r\n]"},
        {"{\"a\":[1]}", "{\r\n\t\"a\":\r\n\t[\r\n\t\t1\r\n\t]\r\n}"},
    };
    for (const auto& [text, layout] : cases) {
        const auto tree = parsed(text);
        EXPECT_EQ(pretty(tree.get()), layout) << text;
        EXPECT_EQ(compact(tree.get()), text);
    }
    EXPECT_EQ(compact(nullptr), "");
    EXPECT_EQ(compact(HeldNode(Node::create(64, "odd")).get()), "");
}

TEST(JsonWriter, WritesRealsWithFifteenDecimalsAtMostAndNoExponent) {
    const std::pair<double, std::string> cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {123.456, "123.456000000000003"},
        {-0.0, "-0"},
        {-1e-20, "-0"},
        {2.5e-7, "0.00000025"},
        {1e-16, "0"},
        {2.0, "2"},
        {0.9999999999999999, "1"},
        {9007199254740993.0, "9007199254740992"},
        {1e21, "1000000000000000000000"},
        {DBL_MAX, kLargestDigits},
        {-DBL_MAX, "-" + kLargestDigits},
        {DBL_TRUE_MIN, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(realText(value), text) << value;
}

// A real the cleaning of setReal would have changed is written cleaned, never as text
// ("inf", "nan") that the reader refuses and that would lose the whole file.
TEST(JsonWriter, WritesNanAndInfinitiesAsTheirCleanedValues) {
    EXPECT_EQ(realText(std::nan("")), "0");
    EXPECT_EQ(realText(kInfinity), kLargestDigits);
    EXPECT_EQ(realText(-kInfinity), "-" + kLargestDigits);

    const HeldNode list(Node::create(zel::json::Array, ""));
    add(list.get(), Node::createReal("", kInfinity));
    add(list.get(), Node::createReal("", std::nan("")));
    const auto back = parsed(compact(list.get()));
    ASSERT_TRUE(back);
    EXPECT_EQ(HeldNode(back->element(0))->doubleValue(), DBL_MAX);
    EXPECT_EQ(HeldNode(back->element(1))->doubleValue(), 0.0);
}

// Integers do not pass through a double: 2^53 + 1 keeps its last digit.
TEST(JsonWriter, WritesIntegersExactly) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {9007199254740993, "9007199254740993"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {0, "0"},
    };
    for (const auto& [value, text] : cases) {
        const HeldNode node(Node::createInteger("", value));
        EXPECT_EQ(compact(node.get()), text);
        EXPECT_EQ(parsed(text)->integerValue(), value);
    }
}

// Indentation past a few dozen levels, where the tabs of a line take more than one block.
TEST(JsonWriter, IndentsEveryLevelOfADeepTree) {
    for (const std::uint32_t levels : {2u, 63u, 64u, 65u, 66u, 130u}) {
        const auto tabs = [](std::uint32_t depth) { return "\r\n" + std::string(depth, '\t'); };
        std::string text = "[";
        std::string layout = "[";
        for (std::uint32_t depth = 1; depth < levels; ++depth) {
            text += "[";
            layout += tabs(depth) + tabs(depth) + "[";  // the element's line, then the bracket's
        }
        text += "1";
        layout += tabs(levels) + "1";
        for (std::uint32_t depth = levels; depth-- > 0;) {
            text += "]";
            layout += tabs(depth) + "]";
        }
        const auto tree = parsed(text);
        ASSERT_TRUE(tree) << levels;
        EXPECT_EQ(pretty(tree.get()), layout) << levels;
        EXPECT_EQ(compact(tree.get()), text) << levels;
    }
}

// A text of several megabytes, then a small one, then the large one again: each comes out
// whole, however the writer's room grew or was given back in between.
TEST(JsonWriter, WritesLargeAndSmallTextsOneAfterAnother) {
    const HeldNode large(Node::create(zel::json::Array, ""));
    std::string expected = "[";
    for (int i = 0; i < 6; ++i) {
        const std::string text(1 << 20, static_cast<char>('a' + i));
        add(large.get(), Node::createString("", text));
        expected += (i == 0 ? "\"" : ",\"") + text + "\"";
    }
    expected += "]";
    const auto small = parsed("{\"k\":[1.5,\"v\"]}");
    EXPECT_EQ(compact(large.get()), expected);
    EXPECT_EQ(compact(small.get()), "{\"k\":[1.5,\"v\"]}");
    EXPECT_EQ(compact(large.get()), expected);
}

// Written over a caller's string, a text replaces whatever the string held before, longer
// or shorter; a null node leaves it empty.
TEST(JsonWriter, WritesOverACallersStringWhateverItHeld) {
    const auto small = parsed("{\"k\":[1.5,\"v\"]}");
    const HeldNode large(Node::create(zel::json::Array, ""));
    add(large.get(), Node::createString("", std::string(1 << 20, 'x')));
    std::string text(3 << 20, '?');
    for (const Node* node : {small.get(), large.get(), small.get()}) {
        zel::json::write(node, 1, 0, text);
        EXPECT_EQ(text, pretty(node));
    }
    zel::json::write(nullptr, 1, 0, text);
    EXPECT_EQ(text, "");
}

// The writer's own rounding of reals agrees with the C library's "%.15lf" everywhere:
// random bit patterns, decimals of every size, and values on or next to a rounding tie.
TEST(JsonWriter, RealsMatchTheCLibraryFormat) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-30, 25);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 200000; ++i) {
        double value = 0.0;
        switch (i % 3) {
        case 0: {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value)) continue;
            break;
        }
        case 1: value = unit(random) * std::pow(10.0, exponent(random)); break;
        default: {
            // k / 2^n: ties at the 15th decimal for n >= 15.
            const int n = 40 + static_cast<int>(random() % 20);
            value = std::ldexp(static_cast<double>(random() % (std::uint64_t{1} << 52)), -n);
            break;
        }
        }
        ASSERT_EQ(realText(value), printfText(value)) << std::hexfloat << value;
    }
}

TEST(JsonWriter, EscapesOnlyQuotesAndTheBackslashesBeforeThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"b\"c", "\"b\\\"c\""},
        {"a\\b", "\"a\\b\""},
        {"C:\\Temp\\", "\"C:\\Temp\\\\\""},
        {"\\\\server\\share", "\"\\\\server\\share\""},
        {"x\\\"y", "\"x\\\\\\\"y\""},
        {"\\\\", "\"\\\\\\\\\""},
        {"line\r\nend\t\x01", "\"line\r\nend\t\x01\""},
    };
    for (const auto& [text, written] : cases) {
        const HeldNode list(Node::create(zel::json::Object, ""));
        add(list.get(), Node::createString(text, text));
        EXPECT_EQ(compact(list.get()), "{" + written + ":" + written + "}");
        const auto back = parsed(compact(list.get()));
        ASSERT_TRUE(back) << written;
        EXPECT_EQ(HeldNode(back->member(text))->valueAsString(), text);
    }
}

TEST(JsonWriter, APrettyMixedTreeReadsBackAsTheSameTree) {
    const std::string text =
        "{\"\":0.000001,\"a\":[1,-2.5,true,false,null,\"q\\\"\",[],{}],"
        "\"b\":{\"c\":{\"d\":[[1],[{\"e\":\"\\\\\"}]]}}}";
    const auto tree = parsed(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ(compact(tree.get()), text);
    EXPECT_EQ(compact(parsed(pretty(tree.get())).get()), text);
    EXPECT_EQ(pretty(parsed(pretty(tree.get())).get()), pretty(tree.get()));
}
