// What a window shows as text: the texts of its descendants, joined by "|".
#pragma once
#include <windows.h>

#include <string>

#include "core/utils/Strings.h"

namespace shelltest {

inline std::string childTexts(HWND window) {
    std::string texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM collected) -> BOOL {
            wchar_t text[4096] = {};
            GetWindowTextW(child, text, 4096);
            auto& all = *reinterpret_cast<std::string*>(collected);
            if (!all.empty()) all += "|";
            all += zel::utils::wideToUtf8(text);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

}  // namespace shelltest
