// The access list of a new folder in its text form (SDDL), built from createFolder's flags.
#pragma once
#include <cstdint>
#include <string>

namespace zel::plat {

// "D:" and one entry each for the user (`userSid`), Administrators and SYSTEM: all access
// allowed when a trustee's three bits are set, all denied when none is, else the rights
// of the bits that are set.
std::wstring folderAccessDescriptor(std::int32_t access, const std::wstring& userSid);
// The process user's SID as text; empty when it cannot be had.
std::wstring currentUserSid();

}  // namespace zel::plat
