// The one escape of the JSON dialect. Backslashes are literal text except a run that
// stands directly before a double quote: the writer doubles such a run (also the run at
// the end of a text, which stands before the closing quote) and writes `\"` for the
// quote; the reader halves a run before a quote, and an odd run makes the quote part of
// the text while an even one lets it end the text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zel::json::detail {

// Room writeQuoted may need for `text`: each byte at most doubled, and the quotes.
constexpr std::size_t quotedRoom(std::string_view text) { return 2 * text.size() + 2; }
// `"`, the escaped text, `"` at `out`, which has quotedRoom(text) bytes; gives the end.
char* writeQuoted(char* out, std::string_view text);

// The quoted text that starts at `begin` (just after an opening quote). `end` becomes the
// position of the closing quote, or the size of `text` when there is none.
std::string readQuoted(std::string_view text, std::size_t begin, std::size_t& end);
// The same for a text that readPlainQuoted refused.
std::string readEscapedQuoted(std::string_view text, std::size_t begin, std::size_t& end);
// The same into `value`, whose storage is kept.
void readQuotedInto(std::string& value, std::string_view text, std::size_t begin, std::size_t& end);
// The quoted text that starts at `begin` as it stands in `text`, when no backslash stands
// before its end (so it holds no escape); false, and nothing is set, otherwise.
bool readPlainQuoted(std::string_view text, std::size_t begin, std::size_t& end, std::string_view& value);

}  // namespace zel::json::detail
