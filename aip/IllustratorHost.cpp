// What the application object tells of the host: versions, user, language, scale factor,
// folders, and opening web addresses.
#include <sdk/ai_file_path_class.h>
#include <sdk/ai_folders.h>
#include <sdk/ai_preference.h>
#include <sdk/ai_runtime.h>
#include <sdk/ai_string_format_utils.h>
#include <sdk/ai_url.h>

#include <vector>

#include "aip/text/HostText.h"
#include "aip/Illustrator.h"
#include "aip/os/OperatingSystem.h"
#include "aip/Suite.h"

namespace zel::aip {

namespace {

constexpr const char* kScaleFactorPreference = "UIPreferences/appScaleFactor";
// The tools folder is not one of the host's kinds: it lies inside the folder of kind 1.
constexpr std::int32_t kToolsFolderKind = 106;
constexpr std::int32_t kToolsParentKind = 1;
constexpr const char* kToolsFolderName = "Tools\\";

bool runtimeSuiteHeld() { return Suite::ensure(kAIRuntimeSuite, kAIRuntimeSuiteVersion, &sAIRuntime); }

// A text the runtime suite writes into a host string; empty on failure.
std::string runtimeText(AIErr (*AIRuntimeSuite::*getter)(AIUnicodeStringRef)) {
    if (!runtimeSuiteHeld() || !ensureUnicodeStringSuite()) return {};
    ai::UnicodeString text;
    if ((sAIRuntime->*getter)(text.ref()) != kNoErr) return {};
    return unicodeStringToUtf8(text);
}

// The locale text of the user interface, without its NUL; empty on failure.
std::string uiLocale() {
    ASInt32 size = 0;
    if (sAIStringFormatUtils->GetLocaleInfo(kAIUILocaleKind, nullptr, 0, &size) != kNoErr || size <= 0) return {};
    std::vector<char> bytes(static_cast<std::size_t>(size), 0);
    if (sAIStringFormatUtils->GetLocaleInfo(kAIUILocaleKind, bytes.data(), size, &size) != kNoErr) return {};
    if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::int32_t Illustrator::majorVersion() const { return runtimeSuiteHeld() ? sAIRuntime->GetAppMajorVersion() : 0; }

std::int32_t Illustrator::minorVersion() const { return runtimeSuiteHeld() ? sAIRuntime->GetAppMinorVersion() : 0; }

std::string Illustrator::versionText(bool withRevision) const {
    std::string text = std::to_string(majorVersion()) + "." + std::to_string(minorVersion());
    if (withRevision) text += "." + std::to_string(runtimeSuiteHeld() ? sAIRuntime->GetAppRevisionVersion() : 0);
    return text;
}

std::string Illustrator::userName() const { return runtimeText(&AIRuntimeSuite::GetUserName); }

std::string Illustrator::organization() const { return runtimeText(&AIRuntimeSuite::GetUserOrganization); }

std::int32_t Illustrator::uiLanguage() const {
    if (!Suite::ensure(kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion, &sAIStringFormatUtils)) return 0;
    ASInt32 language = 0;
    if (sAIStringFormatUtils->GetLanguageCode(uiLocale().c_str(), &language) != kNoErr) return 0;
    return language;
}

double Illustrator::appScaleFactor() {
    if (scaleCached_) return scaleFactor_;
    AIReal scale = 1.0;
    if (!Suite::ensure(kAIPreferenceSuite, kAIPreferenceSuiteVersion, &sAIPreference) ||
        sAIPreference->GetRealPreference(nullptr, kScaleFactorPreference, &scale) != kNoErr || !(scale > 0.0)) {
        return 1.0;
    }
    scaleFactor_ = scale;
    scaleCached_ = true;
    return scaleFactor_;
}

// The tools folder of a host without a parent folder is not made relative: it is empty too.
std::string Illustrator::folderPath(std::int32_t hostKind) const {
    if (hostKind == kToolsFolderKind) {
        const std::string parent = folderPath(kToolsParentKind);
        return parent.empty() ? std::string() : parent + kToolsFolderName;
    }
    if (!Suite::ensure(kAIFoldersSuite, kAIFoldersSuiteVersion, &sAIFolders) ||
        !Suite::ensure(kAIFilePathSuite, kAIFilePathSuiteVersion, &sAIFilePath) || !ensureUnicodeStringSuite()) {
        return {};
    }
    const ai::FilePath folder;
    if (sAIFolders->FindFolder(hostKind, 0, folder.ref()) != kNoErr || folder.IsEmpty()) return {};
    return unicodeStringToUtf8(folder.GetFullPath(false));
}

bool Illustrator::openUrl(const std::string& url) const {
    if (!isBrowserAvailable()) return false;
    const std::string platformText = utf8ToUnicodeString(url).as_Platform();
    return sAIURL->OpenURL(platformText.c_str()) != 0;
}

}  // namespace zel::aip
