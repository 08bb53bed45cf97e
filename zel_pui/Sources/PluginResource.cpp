#include "zel_pui/Sources/PluginResource.h"

#include <windows.h>

namespace zel::pui {

namespace {

// The module this code lies in stays where it is while the code runs, so it is looked up
// once: the lookup walks every loaded module, and a repaint reads a picture at every pass.
HMODULE thisModule() {
    static const HMODULE module = [] {
        HMODULE found = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&readPluginResource), &found);
        return found;
    }();
    return module;
}

}  // namespace

bool readPluginResource(std::uint32_t type, std::int16_t id, std::vector<std::uint8_t>& bytes) {
    if (type == 0 || id == 0) return false;
    const WCHAR typeName[] = {WCHAR(type >> 24 & 0xFF), WCHAR(type >> 16 & 0xFF), WCHAR(type >> 8 & 0xFF),
                              WCHAR(type & 0xFF), 0};
    const HMODULE module = thisModule();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(static_cast<std::uint16_t>(id)), typeName);
    if (found == nullptr) return false;
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    if (data == nullptr) return false;
    bytes.assign(data, data + SizeofResource(module, found));
    return true;
}

}  // namespace zel::pui
