// "AI Runtime Suite" 14: the host's version and its registered user, from the Settings.
#include <sdk/ai_runtime.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// A version number of the settings; 0 when the call is blocked.
template <std::int32_t Settings::*Number>
Answer<ASInt32> versionNumber(HostCall& call) {
    return call.app().settings().*Number;
}

// Puts a text of the settings into the caller's string.
template <std::string Settings::*Text>
AIErr userText(HostCall& call, AIUnicodeStringRef out) {
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    if (!strings.find(out)) return kBadParameterErr;
    const std::string& value = call.app().settings().*Text;
    strings.setText(out, utf::decodeUtf8(value));
    call.outStr(value);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& runtimeSuite() {
    using T = AIRuntimeSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIRuntimeSuite, kAIRuntimeSuiteVersion)
            .fn<&T::GetAppMajorVersion, &versionNumber<&Settings::majorVersion>>("GetAppMajorVersion")
            .fn<&T::GetAppMinorVersion, &versionNumber<&Settings::minorVersion>>("GetAppMinorVersion")
            .fn<&T::GetAppRevisionVersion, &versionNumber<&Settings::revisionVersion>>("GetAppRevisionVersion")
            .fn<&T::GetUserName, &userText<&Settings::userName>>("GetUserName")
            .fn<&T::GetUserOrganization, &userText<&Settings::organization>>("GetUserOrganization")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
