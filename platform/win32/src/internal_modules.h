// Module lookups shared by modules.cpp and resources.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace win32impl {

// The load base (dladdr's dli_fbase) of the module holding `address`, or 0.
std::uintptr_t moduleBaseOf(const void* address);
// The load base of the main program.
std::uintptr_t mainModuleBase();
// The absolute path of the module loaded at `base`, or "" if there is none.
std::string modulePath(std::uintptr_t base);

}  // namespace win32impl
