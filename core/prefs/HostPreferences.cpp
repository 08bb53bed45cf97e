/*
 * Gives typed access to the host's preference suite. Each accessor first makes sure the suite
 * pointer sAIPreference is held and only then calls the matching suite function, passing an empty
 * prefix as a null pointer. Getters go through the read template, so the caller's out argument is
 * written only after the host answers kNoErr. The constructor asks for the suite early, but every
 * call asks again rather than relying on it.
 */
#include "core/prefs/HostPreferences.h"

#include <sdk/ai_preference.h>

#include "aip/Suite.h"

namespace zel::core {

namespace {

// Every host call is guarded by this, so sAIPreference is dereferenced only once ensure has
// succeeded.
bool preferenceSuiteHeld() {
    return aip::Suite::ensure(kAIPreferenceSuite, kAIPreferenceSuiteVersion, &sAIPreference);
}

// The host takes an empty prefix as none at all.
const char* prefixOrNull(const std::string& prefix) { return prefix.empty() ? nullptr : prefix.c_str(); }

// Calls a getter of the suite into a zero-preset host value; true when the host answered 0.
template <class HostValue>
bool read(AIErr (*AIPreferenceSuite::*getter)(const char*, const char*, HostValue*), const std::string& prefix,
          const std::string& suffix, HostValue& out) {
    out = HostValue{};
    // The && short-circuits: without the suite no host call is made and the read reports false.
    return preferenceSuiteHeld() && (sAIPreference->*getter)(prefixOrNull(prefix), suffix.c_str(), &out) == kNoErr;
}

}  // namespace

HostPreferences::HostPreferences() { preferenceSuiteHeld(); }

bool HostPreferences::getBool(const std::string& prefix, const std::string& suffix, bool& value) const {
    AIBoolean stored;
    if (!read(&AIPreferenceSuite::GetBooleanPreference, prefix, suffix, stored)) return false;
    value = stored != 0;
    return true;
}

bool HostPreferences::getInteger(const std::string& prefix, const std::string& suffix, std::int32_t& value) const {
    ASInt32 stored;
    if (!read(&AIPreferenceSuite::GetIntegerPreference, prefix, suffix, stored)) return false;
    value = stored;
    return true;
}

// Not routed through read: success means the suite is held and the host answered kNoErr to the
// put.
bool HostPreferences::putInteger(const std::string& prefix, const std::string& suffix, std::int32_t value) const {
    return preferenceSuiteHeld() &&
           sAIPreference->PutIntegerPreference(prefixOrNull(prefix), suffix.c_str(), value) == kNoErr;
}

bool HostPreferences::getReal(const std::string& prefix, const std::string& suffix, double& value) const {
    AIReal stored;
    if (!read(&AIPreferenceSuite::GetRealPreference, prefix, suffix, stored)) return false;
    value = stored;
    return true;
}

bool HostPreferences::exists(const std::string& prefix, const std::string& suffix) const {
    AIBoolean present;
    // A failed call and a stored false both come out as false here; true needs a successful call
    // that answered non-zero.
    return read(&AIPreferenceSuite::PreferenceExists, prefix, suffix, present) && present != 0;
}

}  // namespace zel::core
