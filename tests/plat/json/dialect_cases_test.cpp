// The dialect, case by case (json_cases.tsv, named as in JSONTestSuite: y_ must be read,
// n_ must fail, i_ pins what RFC 8259 leaves open or forbids but this reader allows). Each
// row gives this dialect's verdict, the compact text of what an accepted input reads as,
// and the RFC's verdict beside it, which nlohmann::json confirms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "plat/json/json_test_support.h"

using json_test::compact;
using json_test::parsed;
using json_test::pretty;

namespace {

struct Case {
    std::string name;
    std::string input;
    bool accepted = false;
    std::string output;
    std::string rfc;  // "accept", "reject" or "either"
};

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 'v': out.push_back('\v'); break;
        case 'f': out.push_back('\f'); break;
        case 'x':
            out.push_back(static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16)));
            i += 2;
            break;
        default: out.push_back(c); break;
        }
    }
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) result.push_back(field);
    if (!line.empty() && line.back() == '\t') result.emplace_back();
    return result;
}

std::vector<Case> tableCases() {
    std::vector<Case> cases;
    std::ifstream file(JSON_CASES_FILE);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> row = fields(line);
        if (row.size() != 5) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        cases.push_back({row[0], unescaped(row[1]), row[2] == "accept", unescaped(row[3]), row[4]});
    }
    return cases;
}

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
