// The dialect's case table, json_cases.tsv: one row per case with this dialect's verdict,
// the compact text an accepted input reads as, and the verdict of RFC 8259.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace json_test {

// One row of the table: input and output are unescaped from the row's second and fourth fields,
// accepted is true only when the third field reads exactly "accept", and rfc keeps the fifth field
// as written.
struct Case {
    std::string name;
    std::string input;
    bool accepted = false;
    std::string output;
    std::string rfc;  // "accept", "reject" or "either"
};

// Undoes the table's escapes: \t, \n, \r, \v and \f give their control bytes, \x takes the next
// two hex digits as one byte, and any other escaped byte stands for itself, so a doubled backslash
// gives one; a backslash that ends the text is kept.
inline std::string unescaped(const std::string& text) {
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

inline std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) result.push_back(field);
    // getline yields no field after a final tab, so it is added here: "a\tb\t" gives "a", "b" and
    // "".
    if (!line.empty() && line.back() == '\t') result.emplace_back();
    return result;
}

// Reads the file named by JSON_CASES_FILE; blank lines and lines starting with '#' are skipped,
// and a file that cannot be opened gives no cases.
inline std::vector<Case> tableCases() {
    std::vector<Case> cases;
    std::ifstream file(JSON_CASES_FILE);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> row = fields(line);
        // A row without exactly five fields fails the running test but is skipped, so the rows
        // after it are still read.
        if (row.size() != 5) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        cases.push_back({row[0], unescaped(row[1]), row[2] == "accept", unescaped(row[3]), row[4]});
    }
    return cases;
}

}  // namespace json_test
