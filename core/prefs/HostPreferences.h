// zel::core::HostPreferences: typed access to the host application's own preferences,
// each named by a prefix (empty for none) and a suffix, UTF-8. Getters write their out
// argument only when they succeed. To tell an absent preference from a failed read, ask
// exists first.
#pragma once
#include <cstdint>
#include <string>

namespace zel::core {

class HostPreferences {
public:
    HostPreferences();

    // A stored non-zero value reads as true.
    bool getBool(const std::string& prefix, const std::string& suffix, bool& value) const;
    bool getInteger(const std::string& prefix, const std::string& suffix, std::int32_t& value) const;
    bool putInteger(const std::string& prefix, const std::string& suffix, std::int32_t value) const;
    bool getReal(const std::string& prefix, const std::string& suffix, double& value) const;
    // Whether the host has a value under the name.
    bool exists(const std::string& prefix, const std::string& suffix) const;
};

}  // namespace zel::core
