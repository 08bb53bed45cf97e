// A plug-in module that plays the host's action events, as the tag plug-in's event scripts
// do: on start-up it plays "adobe_commandManager" with a block holding a command id under
// 'itnm' and a script name under 'lcnm', then an event without a block, and gives back
// every block and suite it took. For the aihost tool's "played action" lines. The file
// ends in .cc so the test executable's *.cpp glob leaves it out.
#include <sdk/ai_action_manager.h>
#include <sdk/sp_basic.h>
#include <sdk/sp_interface.h>

#include "../startup_only.h"

namespace {

constexpr ActionParamKeyID kCommandId = 0x69746e6d;   // 'itnm'
constexpr ActionParamKeyID kScriptName = 0x6c636e6d;  // 'lcnm'

std::int32_t startup(SPMessageData* d) {
    const void* table = nullptr;
    if (d->basic->AcquireSuite(kAIActionManagerSuite, kAIActionManagerSuiteVersion, &table) != 0) return 0;
    const auto* actions = static_cast<const AIActionManagerSuite*>(table);
    AIActionParamValueRef block = nullptr;
    if (actions->NewActionParamValue(&block) == 0) {
        actions->SetString(block, kCommandId, "_0x6000040abb30");
        actions->SetString(block, kScriptName, "Plaqet_doc_save");
        actions->PlayActionEvent("adobe_commandManager", kDialogPartialOn, block);
        actions->DeleteActionParamValue(block);
    }
    actions->PlayActionEvent("plain event", kDialogNone, nullptr);
    d->basic->ReleaseSuite(kAIActionManagerSuite, kAIActionManagerSuiteVersion);
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t PluginMain(const char* caller, const char* selector,
                                                                          void* message) {
    return onStartupOnly(caller, selector, message, startup);
}
