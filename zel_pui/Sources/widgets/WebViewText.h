// The texts a web view hands its browser: the address it loads for what a user or client
// typed, the text of a script function call, and the script result it keeps. Pure
// functions of their input.
#pragma once
#include <string>
#include <vector>

namespace zel::pui {

// The address rules: an address holding "://" and "about:blank" stay as they are; a drive
// path ("C:\Pages\a.html") gets "file://" in front; anything else gets "http://".
std::wstring navigableAddress(const std::wstring& address);

// name(arguments): the name with every "()" removed; each argument a JSON string literal
// (quote, backslash, control characters, U+2028 and U+2029 escaped), so no argument can
// end its string or break the call; arguments separated by ", ". UTF-8 in and out.
std::string scriptCallText(const std::string& name, const std::vector<std::string>& arguments);

// A successful script's JSON text as kept for the client: one leading and then one
// trailing double quote removed; nothing else decoded.
std::string scriptResultText(std::string json);

}  // namespace zel::pui
