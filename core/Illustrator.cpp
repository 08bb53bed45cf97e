/*
 * Implements the client's application singleton. The constructor first fetches the host suites it
 * uses and then builds a private record whose current-document and preferences objects live as
 * long as the singleton. Most queries first check for the implementation's application object and
 * give 0, an empty string or null without it, so they can be called before start-up and after
 * shutdown. The menu and document-list suites are checked again on each call that uses them.
 * Modifier keys and Windows version codes are filtered through fixed tables before clients see
 * them.
 */
#include "core/Illustrator.h"

#include <sdk/ai_document_list.h>
#include <sdk/ai_file_format.h>
#include <sdk/ai_file_path.h>
#include <sdk/ai_live_effect.h>
#include <sdk/ai_menu.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/ai_user.h>
#include <sdk/sp_plugins.h>
#include <sdk/sp_suites.h>

#include "aip/files/FolderKinds.h"
#include "aip/Illustrator.h"
#include "aip/os/OperatingSystem.h"
#include "aip/Suite.h"
#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "core/detail/__IntIllustratorData.h"
#include "core/document/CurrentDocument.h"
#include "core/prefs/HostPreferences.h"
#include "core/menus/MenuGroup.h"

namespace zel::core {

namespace {

constexpr std::int32_t kArchitectureBits = 64;

// The modifier bits handed on to clients, each to the same bit.
constexpr std::int32_t kModifierBits[] = {1, 4, 2, 8};

// The Windows versions a client is told of; any other gives 0.
constexpr std::int32_t kKnownWindowsVersions[] = {60000, 60001, 60002, 60100, 60101, 60200, 60300, 100000};

aip::Illustrator* application() { return aip::Illustrator::instance(); }

bool menuSuiteHeld() { return aip::Suite::ensure(kAIMenuSuite, kAIMenuSuiteVersion, &sAIMenu); }

}  // namespace

// Both objects are made once with the record, so currentDocument and hostPreferences hand out the
// same pointers on every call.
__IntIllustratorData::__IntIllustratorData()
    : currentDocument(std::make_unique<CurrentDocument>()), hostPreferences(std::make_unique<HostPreferences>()) {}

__IntIllustratorData::~__IntIllustratorData() = default;

Illustrator::Illustrator() {
    aip::ensureSuites({
        {kSPPluginsSuite, kSPPluginsSuiteVersion, &sSPPlugins},
        {kSPSuitesSuite, kSPSuitesSuiteVersion, &sSPSuites},
        {kAIFileFormatSuite, kAIFileFormatSuiteVersion, &sAIFileFormat},
        {kAILiveEffectSuite, kAILiveEffectSuiteVersion, &sAILiveEffect},
        {kAIMenuSuite, kAIMenuSuiteVersion, &sAIMenu},
        {kAIUserSuite, kAIUserSuiteVersion, &sAIUser},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
        {kAIFilePathSuite, kAIFilePathSuiteVersion, &sAIFilePath},
    });
    // The record is made only after the suite pointers have been filled.
    data_ = new __IntIllustratorData;
}

Illustrator::~Illustrator() { delete data_; }

// Being a function-local static, the instance is built on the first call to instance, which is
// when the suites are fetched, and C++ makes that first construction happen only once.
Illustrator* Illustrator::instance() {
    // An object of the module, not of the heap: it goes when the host unloads the module,
    // so a plug-in loaded and unloaded again leaves nothing behind.
    static Illustrator theInstance;
    return &theInstance;
}

std::int32_t Illustrator::architectureBits() const { return kArchitectureBits; }

void Illustrator::buildFontList() {
    if (application() != nullptr) application()->buildFontList();
}

void Illustrator::clearFontList() {
    if (application() != nullptr) application()->clearFontList();
}

CurrentDocument* Illustrator::currentDocument() const {
    if (application() == nullptr || application()->currentDocument() == nullptr) return nullptr;
    // The pointer returned is always the same object; only the host's open document decides
    // whether it is null.
    return data_->currentDocument.get();
}

std::int32_t Illustrator::documentCount() const {
    ASInt32 count = 0;
    if (application() == nullptr ||
        !aip::Suite::ensure(kAIDocumentListSuite, kAIDocumentListSuiteVersion, &sAIDocumentList) ||
        sAIDocumentList->Count(&count) != kNoErr) {
        // A missing suite or a failed count also gives 0, which cannot be told apart from no open
        // documents.
        return 0;
    }
    return count;
}

std::string Illustrator::folderPath(std::int32_t folderCode) const {
    // The client's folder code is translated to the host's folder kind before the application is
    // asked.
    return application() != nullptr ? application()->folderPath(aip::hostFolderKind(folderCode)) : std::string();
}

std::int32_t Illustrator::majorVersion() const { return application() != nullptr ? application()->majorVersion() : 0; }

std::int32_t Illustrator::menuGroupCount() const {
    ASInt32 count = 0;
    if (application() == nullptr || !menuSuiteHeld() || sAIMenu->CountMenuGroups(&count) != kNoErr) return 0;
    return count;
}

std::unique_ptr<MenuGroup> Illustrator::menuGroupAtIndex(std::int32_t index) const {
    AIMenuGroup group = nullptr;
    // The index goes to the host unchecked; an index the host rejects, or a null group, gives
    // null.
    if (application() == nullptr || !menuSuiteHeld() || sAIMenu->GetNthMenuGroup(index, &group) != kNoErr ||
        group == nullptr) {
        return nullptr;
    }
    // Each call makes a new MenuGroup, which the caller owns.
    return std::make_unique<MenuGroup>(group);
}

bool Illustrator::openUrl(const std::string& url) const {
    return application() != nullptr && application()->openUrl(url);
}

HostPreferences* Illustrator::hostPreferences() const {
    return application() != nullptr ? data_->hostPreferences.get() : nullptr;
}

std::string Illustrator::userName() const { return application() != nullptr ? application()->userName() : ""; }

std::string Illustrator::organization() const {
    return application() != nullptr ? application()->organization() : "";
}

std::string Illustrator::versionText(bool withRevision) const {
    return application() != nullptr ? application()->versionText(withRevision) : "";
}

std::int32_t Illustrator::modifierKeys() {
    const std::int32_t held = aip::modifierKeys();
    std::int32_t flags = 0;
    for (std::int32_t bit : kModifierBits)
        if ((held & bit) != 0) flags |= bit;
    return flags;
}

std::int32_t Illustrator::windowsVersionCode() {
    const std::int32_t code = aip::windowsVersionCode();
    for (std::int32_t known : kKnownWindowsVersions)
        if (code == known) return code;
    return 0;
}

}  // namespace zel::core
