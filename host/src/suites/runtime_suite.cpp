// "AI Runtime Suite" 14: the host's version and its registered user, from the Settings.
#include <sdk/ai_runtime.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIRuntimeSuite;

// A version number of the settings; 0 when the call is blocked.
ASInt32 versionNumber(const char* function, std::int32_t Settings::*number) {
    HostCall call(kSuite, function);
    if (call.blocked()) return 0;
    return call.done(call.app()->settings().*number);
}

ASInt32 GetAppMajorVersion() { return versionNumber("GetAppMajorVersion", &Settings::majorVersion); }
ASInt32 GetAppMinorVersion() { return versionNumber("GetAppMinorVersion", &Settings::minorVersion); }
ASInt32 GetAppRevisionVersion() { return versionNumber("GetAppRevisionVersion", &Settings::revisionVersion); }

// Puts a text of the settings into the caller's string.
AIErr userText(const char* function, std::string Settings::*text, AIUnicodeStringRef out) {
    HostCall call(kSuite, function);
    call.handle(out);
    if (auto blocked = call.blocked()) return *blocked;
    UnicodeStrings& strings = UnicodeStrings::of(*call.app());
    if (!strings.find(out)) return call.done(kBadParameterErr);
    const std::string& value = call.app()->settings().*text;
    strings.setText(out, utf::decodeUtf8(value));
    call.outStr(value);
    return call.done(kNoErr);
}

AIErr GetUserName(AIUnicodeStringRef name) { return userText("GetUserName", &Settings::userName, name); }
AIErr GetUserOrganization(AIUnicodeStringRef organization) {
    return userText("GetUserOrganization", &Settings::organization, organization);
}

}  // namespace

namespace suites {
const SuiteDef& runtimeSuite() {
    using T = AIRuntimeSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIRuntimeSuite, kAIRuntimeSuiteVersion)
                                    .fn(&T::GetAppMajorVersion, "GetAppMajorVersion", &GetAppMajorVersion)
                                    .fn(&T::GetAppMinorVersion, "GetAppMinorVersion", &GetAppMinorVersion)
                                    .fn(&T::GetAppRevisionVersion, "GetAppRevisionVersion", &GetAppRevisionVersion)
                                    .fn(&T::GetUserName, "GetUserName", &GetUserName)
                                    .fn(&T::GetUserOrganization, "GetUserOrganization", &GetUserOrganization)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
