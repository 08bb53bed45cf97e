// The maker's web server and contact, shared by the About box and the update check.
#pragma once

namespace krv {

inline constexpr char kMakerServer[] = "https://www.kestrov.example";
inline constexpr char kMakerSiteName[] = "www.kestrov.example";
inline constexpr char kMakerSupportAddress[] = "support@kestrov.example";

}  // namespace krv
