// Shared helpers of the host tests: an application that traces into a string, and a
// tiny in-process plug-in whose PluginMain records every message it receives.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ai_notifier.h>
#include <sdk/sp_basic.h>
#include <sdk/sp_interface.h>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace hosttest {

// A gray colour record of the given level.
inline AIColor gray(AIReal level) {
    AIColor c{};
    c.kind = kGrayColor;
    c.c.g.gray = level;
    return c;
}

// An empty folder of the test's own under $ZEL_TEST_TMP (or the temporary folder).
std::filesystem::path freshFolder(const std::string& name);
// A file's bytes; empty when it cannot be read.
std::string fileText(const std::filesystem::path& path);

// The artboard from 0 up to 792 that the sample file's art and the picture tests' art are
// laid out on (a new document's artboard hangs below the artwork's origin).
inline std::vector<aihost::ArtboardSpec> uprightArtboard() { return {aihost::ArtboardSpec{{0, 792, 612, 0}}}; }

// The trace written so far, one string per line.
std::vector<std::string> lines(const std::ostringstream& trace);

// What the test plug-in saw of one message: the strings, and the record's fields read
// at their byte offsets (self at 8, globals at 16, basic at 24, notifier at 32, name at 40).
struct Received {
    std::string caller;
    std::string selector;
    std::int32_t check = 0;
    void* self = nullptr;
    void* globals = nullptr;
    void* basic = nullptr;
    void* notifier = nullptr;    // only for "AI Notifier"
    std::string notifierName;    // only for "AI Notifier"
    const char* notifierNamePointer = nullptr;  // only for "AI Notifier"
    void* notifyData = nullptr;  // only for "AI Notifier" (offset 48)
    void* item = nullptr;        // offset 32, only for "AI Menu"
    void* timer = nullptr;       // offset 32, only for "AI Timer"
};

// State of the test plug-in. Reset by each test (the cases of an executable share one
// process).
struct TestPlugin {
    std::vector<Received> received;
    // Run on every message after it was recorded, with the record's basic suite; the
    // result is what PluginMain answers.
    std::function<SPErr(const char* caller, const char* selector, void* message, SPBasicSuite* basic)> behaviour;
};
TestPlugin& testPlugin();

// The test plug-in's entry point: records the message, then runs the behaviour.
extern "C" std::int32_t HostTestPluginMain(const char* caller, const char* selector, void* message);

// A suite's function table, as AcquireSuite would hand it out (without counting it).
template <class Table>
const Table& suiteTable(const char* name, std::int32_t version) {
    return *static_cast<const Table*>(aihost::findSuite(name, version)->table);
}

// The behaviour of a well-behaved plug-in on start-up: acquire "SP Plug-ins Suite" 6
// through the record's basic suite, ask its own name, release the suite.
SPErr acquireNameRelease(const char* caller, const char* selector, void* message, SPBasicSuite* basic);
extern std::string lastNameSeen;

}  // namespace hosttest
