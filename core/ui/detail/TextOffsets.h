// Selections of text fields and text views travel as UTF-8 byte offsets toward clients
// and as UTF-16 unit offsets inside the edit control. These map one to the other by
// walking the control's own text: a character outside the BMP is two units, and in a
// text view each CR LF of the control stands for the one LF clients see.
#pragma once
#include <cstdint>
#include <string>

namespace zel::core {

// `controlText`: the control's text as UTF-8, line ends as the control holds them.
// `lineEndsAsOne`: a CR LF counts as one LF byte on the client's side.
// An offset past the end maps to the end; an offset inside a character or a line end
// maps to the start of it.
std::int32_t unitsToBytes(const std::string& controlText, bool lineEndsAsOne, std::int32_t units);
std::int32_t bytesToUnits(const std::string& controlText, bool lineEndsAsOne, std::int32_t bytes);

}  // namespace zel::core
