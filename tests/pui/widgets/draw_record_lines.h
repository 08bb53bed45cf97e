// Reading the draw record's lines in widget tests: the calls of one kind and colours as
// the record writes them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "aip/ui/Color.h"

namespace widgettest {

// A colour as the draw record writes it: "#rrggbb".
inline std::string hex(const zel::aip::Color& color) {
    const COLORREF ref = color.asCOLORREF();
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(ref), GetGValue(ref), GetBValue(ref));
    return text;
}

// An opaque colour as the record writes GDI+ colours: "#ffrrggbb".
inline std::string argb(const zel::aip::Color& color) {
    const auto channel = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    char text[10];
    std::snprintf(text, sizeof text, "#ff%02x%02x%02x", channel(color.red), channel(color.green), channel(color.blue));
    return text;
}

// The lines of one call, without the window label they start with; only the lines of
// windows of windowClass when one is given.
inline std::vector<std::string> calls(const std::vector<std::string>& lines, const std::string& call,
                                      const std::string& windowClass = {}) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(' ' + call + ' ');
        if (at != std::string::npos && line.rfind(windowClass, 0) == 0) found.push_back(line.substr(at + 1));
    }
    return found;
}

// The colour of the last FillRect at each top (pixels): in a repaint of a list or tree,
// what each row was finally filled with.
inline std::map<int, std::string> fillsByTop(const std::vector<std::string>& lines) {
    std::map<int, std::string> fills;
    for (const std::string& line : calls(lines, "FillRect"))
        fills[std::stoi(line.substr(line.find(',') + 1))] = line.substr(line.rfind(' ') + 1);
    return fills;
}

}  // namespace widgettest
