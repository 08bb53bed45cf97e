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

constexpr const char* kSuite = kAIStringFormatUtilsSuite;

struct LanguageCode {
    std::string_view locale;
    ASInt32 code;
};

// The locales the host knows; any other has no language code.
constexpr LanguageCode kLanguageCodes[] = {
    {"en_US", 0}, {"en_GB", 1}, {"de_DE", 5},  {"fr_FR", 6},  {"ja_JP", 8},
    {"zh_CN", 9}, {"zh_TW", 10}, {"fr_CA", 14}, {"de_CH", 22},
};

AIErr GetLocaleInfo(ASInt32 kind, char* buffer, ASInt32 capacity, ASInt32* size) {
    HostCall call(kSuite, "GetLocaleInfo");
    call.num(kind).arg(buffer ? "buffer" : "null").num(capacity);
    if (auto blocked = call.blocked()) return *blocked;
    if (kind != kAIUILocaleKind || (!buffer && !size) || (buffer && capacity < 0)) return call.done(kBadParameterErr);
    const std::string& locale = call.app()->settings().locale;
    const auto whole = static_cast<ASInt32>(locale.size() + 1);  // with its NUL
    if (size) *size = whole;
    if (buffer) std::memcpy(buffer, locale.c_str(), static_cast<std::size_t>(std::min(capacity, whole)));
    call.out("size " + std::to_string(whole)).outStr(locale);
    return call.done(kNoErr);
}

AIErr GetLanguageCode(const char* locale, ASInt32* language) {
    HostCall call(kSuite, "GetLanguageCode");
    call.str(locale);
    if (auto blocked = call.blocked()) return *blocked;
    if (!locale || !language) return call.done(kBadParameterErr);
    for (const LanguageCode& known : kLanguageCodes) {
        if (known.locale != locale) continue;
        *language = known.code;
        call.outNum(known.code);
        return call.done(kNoErr);
    }
    return call.done(kBadParameterErr);
}

}  // namespace

namespace suites {
const SuiteDef& stringFormatUtilsSuite() {
    using T = AIStringFormatUtilsSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion)
                                    .fn(&T::GetLocaleInfo, "GetLocaleInfo", &GetLocaleInfo)
                                    .fn(&T::GetLanguageCode, "GetLanguageCode", &GetLanguageCode)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
