// What the host layer asks of the host directly: the lock, the name, the options, the
// plug-in file and taking back changes. A suite the host refused gives the operation's
// failure result; nothing is called through a missing suite.
#include <sdk/ai_error.h>
#include <sdk/ai_file_path_class.h>
#include <sdk/ai_plugin.h>
#include <sdk/ai_undo.h>
#include <sdk/sp_plugins.h>

#include "aip/BasePlugin.h"
#include "aip/text/HostText.h"
#include "aip/SuitePointers.h"

namespace zel::aip {

namespace {

// Must not be inlined away: its address stands for this layer's code.
__attribute__((noinline)) void codeMarker() {}

constexpr DWORD kModuleNameCapacity = 520;

// The plug-in file as a host path; host errors raise ai::Error.
void pathOfPluginFile(SPPluginRef plugin, const ai::FilePath& path) {
    SPPlatformFileSpec spec{};
    ai::check(sSPPlugins->GetPluginFileSpec(plugin, &spec));
    ai::check(sAIFilePath->SetFromPlatformFileSpec(path.ref(), &spec));
}

bool filePathSuitesHeld() { return sSPPlugins != nullptr && sAIFilePath != nullptr && sAIUnicodeString != nullptr; }

}  // namespace

bool BasePlugin::lock() {
    ++lockCount_;
    if (lockCount_ > 1) return true;
    if (sSPAccess != nullptr && sSPAccess->AcquirePlugin(pluginRef_, &accessRef_) == kNoErr) return true;
    // Refused: nothing is held, so nothing may be released later.
    --lockCount_;
    accessRef_ = nullptr;
    return false;
}

bool BasePlugin::unlock() {
    // Only a lock actually held is given back.
    if (lockCount_ == 0) return true;
    if (lockCount_ > 1) {
        --lockCount_;
        return true;
    }
    if (sSPAccess == nullptr || sSPAccess->ReleasePlugin(accessRef_) != kNoErr) return false;
    lockCount_ = 0;
    accessRef_ = nullptr;
    return true;
}

bool BasePlugin::passNameToHost() {
    if (sSPPlugins == nullptr) return false;
    std::string platformName;
    try {
        platformName = utf8ToUnicodeString(name_).as_Platform();
    } catch (const ai::Error&) {
        return false;
    }
    return sSPPlugins->SetPluginName(pluginRef_, platformName.c_str()) == kNoErr;
}

void BasePlugin::setName(const std::string& name) {
    name_ = name;
    passNameToHost();
}

std::int32_t BasePlugin::options() const {
    ASInt32 options = 0;
    if (sAIPlugin != nullptr) sAIPlugin->GetPluginOptions(pluginRef_, &options);
    return options;
}

AIErr BasePlugin::setOptions(std::int32_t options) {
    if (sAIPlugin == nullptr) return kSPSuiteNotFoundError;
    return sAIPlugin->SetPluginOptions(pluginRef_, options);
}

AIErr BasePlugin::undoChanges() {
    if (sAIUndo == nullptr) return kSPSuiteNotFoundError;
    return sAIUndo->UndoChanges();
}

std::string BasePlugin::filePath() const {
    if (!filePathSuitesHeld()) return {};
    ai::FilePath path;
    pathOfPluginFile(pluginRef_, path);
    return unicodeStringToUtf8(path.GetFullPath(false));
}

std::string BasePlugin::fileName() const {
    if (!filePathSuitesHeld()) return {};
    ai::FilePath path;
    ai::check(sAIFilePath->SetFromText(path.ref(), utf8ToUnicodeString(filePath()).ref(), 1, 0));
    ai::UnicodeString name;
    ai::check(sAIFilePath->GetFileName(path.ref(), 0, name.ref()));
    return unicodeStringToUtf8(name);
}

bool BasePlugin::filePathTest() const {
    if (!filePathSuitesHeld()) return false;
    ai::FilePath path;
    pathOfPluginFile(pluginRef_, path);
    return sAIFilePath->Exists(path.ref()) != 0;
}

HMODULE BasePlugin::moduleHandle() const {
    MEMORY_BASIC_INFORMATION memory{};
    if (VirtualQuery(reinterpret_cast<LPCVOID>(&codeMarker), &memory, sizeof memory) == 0) return nullptr;
    auto module = static_cast<HMODULE>(memory.AllocationBase);
    WCHAR fileName[kModuleNameCapacity];
    if (GetModuleFileNameW(module, fileName, kModuleNameCapacity) == 0) return nullptr;
    return module;
}

}  // namespace zel::aip
