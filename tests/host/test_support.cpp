/*
 * Helpers for the host tests: fresh temporary folders, whole-file reads, trace splitting, and an
 * in-process plug-in entry point. The entry point records each message into one process-wide
 * TestPlugin and then runs that plug-in's optional behaviour. HostTestPluginMain reads the message
 * record at fixed byte offsets and adds fields that only notifier, menu and timer messages carry.
 * acquireNameRelease is one such behaviour, and it stores the plug-in's own name in lastNameSeen.
 */
#include "test_support.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sdk/ai_menu.h>
#include <sdk/ai_timer.h>
#include <sdk/sp_plugins.h>

namespace hosttest {

// Written only by acquireNameRelease, and only when the name lookup succeeds with a non-null name.
// Nothing here clears it.
std::string lastNameSeen;

std::filesystem::path freshFolder(const std::string& name) {
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path folder = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path()) / name;
    // Removing the folder first leaves it empty even when an earlier run left files in it.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> lines(const std::ostringstream& trace) {
    std::vector<std::string> out;
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TestPlugin& testPlugin() {
    // A function-local static, so every test case in the process shares this one state until a
    // fixture resets it.
    static TestPlugin plugin;
    return plugin;
}

namespace {
template <class T>
T readAt(const void* record, std::size_t offset) {
    T value;
    // memcpy reads a field at any alignment without casting the record to a typed pointer.
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}
}  // namespace

extern "C" std::int32_t HostTestPluginMain(const char* caller, const char* selector, void* message) {
    Received r;
    r.caller = caller ? caller : "(null)";
    r.selector = selector ? selector : "(null)";
    r.check = readAt<std::int32_t>(message, 0);
    r.self = readAt<void*>(message, 8);
    r.globals = readAt<void*>(message, 16);
    r.basic = readAt<void*>(message, 24);
    // Fields past offset 24 differ by caller, so each one is read only for the caller whose record
    // holds it.
    if (r.caller == kCallerAINotify) {
        r.notifier = readAt<void*>(message, 32);
        const char* name = readAt<const char*>(message, 40);
        r.notifierName = name ? name : "(null)";
        r.notifierNamePointer = name;
        r.notifyData = readAt<void*>(message, 48);
    }
    if (r.caller == kCallerAIMenu) r.item = readAt<void*>(message, 32);
    if (r.caller == kCallerAITimer) r.timer = readAt<void*>(message, 32);
    testPlugin().received.push_back(r);
    if (testPlugin().behaviour)
        return testPlugin().behaviour(caller, selector, message, static_cast<SPBasicSuite*>(r.basic));
    return 0;
}

SPErr acquireNameRelease(const char* caller, const char* selector, void* message, SPBasicSuite* basic) {
    if (std::strcmp(caller, kSPInterfaceCaller) != 0 || std::strcmp(selector, kSPInterfaceStartupSelector) != 0)
        return 0;
    const void* suite = nullptr;
    SPErr err = basic->AcquireSuite(kSPPluginsSuite, kSPPluginsSuiteVersion, &suite);
    if (err) return err;
    const char* name = nullptr;
    err = static_cast<const SPPluginsSuite*>(suite)->GetPluginName(static_cast<SPMessageData*>(message)->self, &name);
    if (!err && name) lastNameSeen = name;
    const SPErr released = basic->ReleaseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
    // An error from the name lookup is returned in preference; otherwise the release's own result
    // is returned, so a failed release still shows.
    return err ? err : released;
}

}  // namespace hosttest
