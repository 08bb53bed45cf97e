// "AI Preference Suite" 7: the host's own preferences (aihost/preferences.h). A value is
// read as any of the three types: a boolean as 0 or 1, an integer as it is (so a boolean
// read of 2 gives 2), a real truncated toward zero for the integer and boolean reads.
#include <sdk/ai_preference.h>

#include <cmath>
#include <limits>

#include <aihost/application.h>
#include <aihost/preferences.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

std::int32_t asInteger(const PreferenceValue& value) {
    if (const double* real = std::get_if<double>(&value)) {
        constexpr double low = std::numeric_limits<std::int32_t>::min();
        constexpr double high = std::numeric_limits<std::int32_t>::max();
        if (std::isnan(*real)) return 0;
        return static_cast<std::int32_t>(std::trunc(std::min(std::max(*real, low), high)));
    }
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    return std::get<std::int32_t>(value);
}

double asReal(const PreferenceValue& value) {
    if (const double* real = std::get_if<double>(&value)) return *real;
    return asInteger(value);
}

// The shared body of the getters: the stored value converted, written only when found.
template <class T, auto Convert>
AIErr getPreference(HostCall& call, const char* prefix, const char* suffix, T* out) {
    if (!suffix || !out) return kBadParameterErr;
    const auto stored = Preferences::of(call.app()).get(prefix ? prefix : "", suffix);
    if (!stored) return kNoSuchPreferenceErr;
    *out = Convert(*stored);
    if constexpr (std::is_same_v<T, AIReal>)
        call.outReal(*out);
    else
        call.outNum(*out);
    return kNoErr;
}

// A name the preferences file cannot hold (not UTF-8) is a bad parameter.
AIErr putPreference(HostCall& call, const char* prefix, const char* suffix, PreferenceValue value) {
    if (!suffix) return kBadParameterErr;
    return Preferences::of(call.app()).put(prefix ? prefix : "", suffix, value) ? kNoErr : kBadParameterErr;
}

AIErr PutBooleanPreference(HostCall& call, const char* prefix, const char* suffix, AIBoolean value) {
    return putPreference(call, prefix, suffix, value != 0);
}
AIErr PutIntegerPreference(HostCall& call, const char* prefix, const char* suffix, ASInt32 value) {
    return putPreference(call, prefix, suffix, value);
}
AIErr PutRealPreference(HostCall& call, const char* prefix, const char* suffix, AIReal value) {
    return putPreference(call, prefix, suffix, value);
}

// The trace shows the boolean as stored, 0 or 1.
void recordPutBooleanPreference(HostCall& call, const char* prefix, const char* suffix, AIBoolean value) {
    call.str(prefix).str(suffix).num(value != 0);
}

// Whether a value is stored under the name, whatever the value.
AIErr PreferenceExists(HostCall& call, const char* prefix, const char* suffix, AIBoolean* exists) {
    if (!suffix || !exists) return kBadParameterErr;
    *exists = Preferences::of(call.app()).get(prefix ? prefix : "", suffix) ? 1 : 0;
    call.outNum(*exists);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& preferenceSuite() {
    using T = AIPreferenceSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIPreferenceSuite, kAIPreferenceSuiteVersion)
            .fn<&T::GetBooleanPreference, &getPreference<AIBoolean, &asInteger>>("GetBooleanPreference")
            .fn<&T::PutBooleanPreference, &PutBooleanPreference, &recordPutBooleanPreference>("PutBooleanPreference")
            .fn<&T::GetIntegerPreference, &getPreference<ASInt32, &asInteger>>("GetIntegerPreference")
            .fn<&T::PutIntegerPreference, &PutIntegerPreference>("PutIntegerPreference")
            .fn<&T::GetRealPreference, &getPreference<AIReal, &asReal>>("GetRealPreference")
            .fn<&T::PutRealPreference, &PutRealPreference>("PutRealPreference")
            .fn<&T::PreferenceExists, &PreferenceExists>("PreferenceExists")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
