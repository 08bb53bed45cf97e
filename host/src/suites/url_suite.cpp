// "AI URL Suite" 3: opening web addresses. Whether a browser is available comes from
// Settings::browserAvailable; opened addresses are recorded (aihost/urls.h).
#include <sdk/ai_url.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/urls.h>

namespace aihost {
namespace {

Answer<AIBoolean> IsBrowserAvailable(HostCall& call) { return call.app().settings().browserAvailable ? 1 : 0; }

// Non-zero when the address was opened; without a browser or an address nothing opens.
Answer<AIBoolean> OpenURL(HostCall& call, const char* url) {
    if (!url || !call.app().settings().browserAvailable) return 0;
    OpenedUrls::of(call.app()).urls.emplace_back(url);
    return 1;
}

}  // namespace

namespace suites {
const SuiteDef& urlSuite() {
    static AIURLSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIURLSuite, kAIURLSuiteVersion)
                                    .fn<&AIURLSuite::IsBrowserAvailable, &IsBrowserAvailable>("IsBrowserAvailable")
                                    .fn<&AIURLSuite::OpenURL, &OpenURL>("OpenURL")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
