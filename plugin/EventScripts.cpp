// User scripts that follow document events: a script file named after the event in the
// host's scripts folder is run through the host's command manager.
#include "core/Illustrator.h"
#include "core/files/Files.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"

namespace tag {

namespace {

// The host's folder kind 31, where the event scripts lie.
constexpr std::int32_t kScriptsFolderCode = 320;

// Four-character keys of the command's parameters: its id and the script's name.
constexpr std::uint32_t kCommandIdKey = 0x69746e6d;    // itnm
constexpr std::uint32_t kScriptNameKey = 0x6c636e6d;  // lcnm
// The host's dialog mode 3 while the command plays.
constexpr std::int32_t kScriptDialogMode = 3;

bool scriptExists(const std::string& base) {
    for (const char* extension : {".scpt", ".js", ".jsx"})
        if (zel::core::pathExists(base + extension)) return true;
    return false;
}

}  // namespace

void Plugin::runEventScript(unsigned index) {
    if (!gKrvGlobals.runScripts || index < 1 || index > scriptNames_.size()) return;
    zel::core::Illustrator* host = zel::core::Illustrator::instance();
    const std::string folder = host->folderPath(kScriptsFolderCode);
    // An unknown folder would put the scripts at the root of the drive.
    if (folder.empty() || host->documentCount() < 1) return;
    const std::string& name = scriptNames_[index - 1];
    if (!scriptExists(folder + "\\" + name)) return;
    suites_.playAction("adobe_commandManager", kScriptDialogMode,
                       {{kCommandIdKey, commandIds_[index - 1]}, {kScriptNameKey, name}});
}

}  // namespace tag
