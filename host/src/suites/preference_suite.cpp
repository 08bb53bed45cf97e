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

constexpr const char* kSuite = kAIPreferenceSuite;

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
template <class T>
AIErr getPreference(const char* function, const char* prefix, const char* suffix, T* out,
                    T (*convert)(const PreferenceValue&)) {
    HostCall call(kSuite, function);
    call.str(prefix).str(suffix);
    if (auto blocked = call.blocked()) return *blocked;
    if (!suffix || !out) return call.done(kBadParameterErr);
    const auto stored = Preferences::of(*call.app()).get(prefix ? prefix : "", suffix);
    if (!stored) return call.done(kNoSuchPreferenceErr);
    *out = convert(*stored);
    if constexpr (std::is_same_v<T, AIReal>)
        call.outReal(*out);
    else
        call.outNum(*out);
    return call.done(kNoErr);
}

AIErr putPreference(const char* function, const char* prefix, const char* suffix, PreferenceValue value) {
    HostCall call(kSuite, function);
    call.str(prefix).str(suffix);
    std::visit([&](auto v) {
        if constexpr (std::is_same_v<decltype(v), double>)
            call.real(v);
        else
            call.num(v);
    }, value);
    if (auto blocked = call.blocked()) return *blocked;
    if (!suffix) return call.done(kBadParameterErr);
    Preferences::of(*call.app()).put(prefix ? prefix : "", suffix, value);
    return call.done(kNoErr);
}

AIErr GetBooleanPreference(const char* prefix, const char* suffix, AIBoolean* value) {
    return getPreference<AIBoolean>("GetBooleanPreference", prefix, suffix, value, &asInteger);
}
AIErr PutBooleanPreference(const char* prefix, const char* suffix, AIBoolean value) {
    return putPreference("PutBooleanPreference", prefix, suffix, value != 0);
}
AIErr GetIntegerPreference(const char* prefix, const char* suffix, ASInt32* value) {
    return getPreference<ASInt32>("GetIntegerPreference", prefix, suffix, value, &asInteger);
}
AIErr PutIntegerPreference(const char* prefix, const char* suffix, ASInt32 value) {
    return putPreference("PutIntegerPreference", prefix, suffix, value);
}
AIErr GetRealPreference(const char* prefix, const char* suffix, AIReal* value) {
    return getPreference<AIReal>("GetRealPreference", prefix, suffix, value, &asReal);
}
AIErr PutRealPreference(const char* prefix, const char* suffix, AIReal value) {
    return putPreference("PutRealPreference", prefix, suffix, value);
}

// Whether a value is stored under the name, whatever the value.
AIErr PreferenceExists(const char* prefix, const char* suffix, AIBoolean* exists) {
    HostCall call(kSuite, "PreferenceExists");
    call.str(prefix).str(suffix);
    if (auto blocked = call.blocked()) return *blocked;
    if (!suffix || !exists) return call.done(kBadParameterErr);
    *exists = Preferences::of(*call.app()).get(prefix ? prefix : "", suffix) ? 1 : 0;
    call.outNum(*exists);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& preferenceSuite() {
    using T = AIPreferenceSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIPreferenceSuite, kAIPreferenceSuiteVersion)
                                    .fn(&T::GetBooleanPreference, "GetBooleanPreference", &GetBooleanPreference)
                                    .fn(&T::PutBooleanPreference, "PutBooleanPreference", &PutBooleanPreference)
                                    .fn(&T::GetIntegerPreference, "GetIntegerPreference", &GetIntegerPreference)
                                    .fn(&T::PutIntegerPreference, "PutIntegerPreference", &PutIntegerPreference)
                                    .fn(&T::GetRealPreference, "GetRealPreference", &GetRealPreference)
                                    .fn(&T::PutRealPreference, "PutRealPreference", &PutRealPreference)
                                    .fn(&T::PreferenceExists, "PreferenceExists", &PreferenceExists)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
