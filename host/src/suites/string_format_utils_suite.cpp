// "AI String Format Utils Suite" 3: the user interface's locale (Settings::locale) and the
// host's table of language codes by locale.
#include <sdk/ai_string_format_utils.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

struct LanguageCode {
    std::string_view locale;
    ASInt32 code;
};

// The locales the host knows; any other has no language code.
constexpr LanguageCode kLanguageCodes[] = {
    {"en_US", 0}, {"en_GB", 1}, {"de_DE", 5},  {"fr_FR", 6},  {"ja_JP", 8},
    {"zh_CN", 9}, {"zh_TW", 10}, {"fr_CA", 14}, {"de_CH", 22},
};

AIErr GetLocaleInfo(HostCall& call, ASInt32 kind, char* buffer, ASInt32 capacity, ASInt32* size) {
    if (kind != kAIUILocaleKind || (!buffer && !size) || (buffer && capacity < 0)) return kBadParameterErr;
    const std::string& locale = call.app().settings().locale;
    const auto whole = static_cast<ASInt32>(locale.size() + 1);  // with its NUL
    if (size) *size = whole;
    if (buffer) std::memcpy(buffer, locale.c_str(), static_cast<std::size_t>(std::min(capacity, whole)));
    call.out("size " + std::to_string(whole)).outStr(locale);
    return kNoErr;
}

AIErr GetLanguageCode(HostCall& call, const char* locale, ASInt32* language) {
    if (!locale || !language) return kBadParameterErr;
    for (const LanguageCode& known : kLanguageCodes) {
        if (known.locale != locale) continue;
        *language = known.code;
        call.outNum(known.code);
        return kNoErr;
    }
    return kBadParameterErr;
}

// The trace shows whether a buffer was given.
void recordGetLocaleInfo(HostCall& call, ASInt32 kind, char* buffer, ASInt32 capacity, ASInt32*) {
    call.num(kind).arg(buffer ? "buffer" : "null").num(capacity);
}

}  // namespace

namespace suites {
const SuiteDef& stringFormatUtilsSuite() {
    using T = AIStringFormatUtilsSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion)
                                    .fn<&T::GetLocaleInfo, &GetLocaleInfo, &recordGetLocaleInfo>("GetLocaleInfo")
                                    .fn<&T::GetLanguageCode, &GetLanguageCode>("GetLanguageCode")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
