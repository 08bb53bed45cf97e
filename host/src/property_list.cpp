/*
 * Parses key=value text into a sorted map, one pair per line, after cutting the text at its first
 * NUL and skipping a UTF-8 byte-order mark. Blank lines and lines starting with '#' are skipped,
 * and keys and values lose surrounding spaces and tabs. A line without '=', an empty key, a key
 * with a character outside letters, digits, '_', '.' and '-', or a repeated key throws
 * PropertyListError naming the line.
 */
#include <aihost/property_list.h>

namespace aihost {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool keyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

}  // namespace

std::map<std::string, std::string> parsePropertyList(std::string_view text) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::map<std::string, std::string> values;
    int number = 0;
    while (!text.empty()) {
        // Every line is counted, skipped ones too, so an error names the line as it stands in the
        // text.
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A CRLF ending loses its '\r' here, before trimming.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;
        const auto eq = content.find('=');
        const std::string where = "property list line " + std::to_string(number) + ": ";
        if (eq == std::string_view::npos) throw PropertyListError(where + "no '=' in \"" + std::string(content) + "\"");
        const std::string_view key = trim(content.substr(0, eq));
        if (key.empty()) throw PropertyListError(where + "empty key");
        for (char c : key)
            if (!keyChar(c)) throw PropertyListError(where + "bad character in key \"" + std::string(key) + "\"");
        // Only the first '=' splits, so "a = b=c" gives key "a" and value "b=c"; emplace keeps the
        // first value and reports a duplicate.
        if (!values.emplace(std::string(key), std::string(trim(content.substr(eq + 1)))).second)
            throw PropertyListError(where + "key \"" + std::string(key) + "\" given twice");
    }
    return values;
}

}  // namespace aihost
