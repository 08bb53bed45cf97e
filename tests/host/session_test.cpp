// Sending messages: the record fields at offsets 0, 8, 16, 24, 32 and 40, the order of a
// session, its trace line by line, globals kept between calls, nested messages, a
// PluginMain that throws, and what a leaking plug-in leaves in the ledger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

#include <sdk/ai_unicode_string.h>
#include <sdk/sp_plugins.h>

#include <aihost/application.h>

#include "test_support.h"

using aihost::Application;
using hosttest::testPlugin;
using ::testing::ElementsAre;

namespace {

// Fixture for every test below, each of which gets a fresh Application that writes its trace lines
// into the stream `trace`.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // testPlugin() hands back state that lives across tests, so it is reset here to drop the
        // previous test's behaviour and received records; lastNameSeen is cleared because
        // acquireNameRelease fills it and a test checks it.
        testPlugin() = {};
        hosttest::lastNameSeen.clear();
    }
    // Declared before app so it is built first and destroyed last, because app keeps the pointer
    // &trace for its whole life.
    std::ostringstream trace;
    Application app{aihost::Settings{}, &trace};
};

// runSession sends Startup, the two application notifications and Shutdown, and returns each
// plug-in return code in its own SessionResult field.
TEST_F(SessionTest, SessionSendsFourMessagesInOrderWithTheirRecords) {
    // The trace checked below shows this behaviour acquiring the plug-ins suite version 6, asking
    // for its own name and releasing the suite, all within Startup.
    testPlugin().behaviour = hosttest::acquireNameRelease;
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    const aihost::SessionResult r = app.runSession();
    EXPECT_EQ(r.startup, 0);
    EXPECT_EQ(r.applicationStarted, 0);
    EXPECT_EQ(r.applicationShutdown, 0);
    EXPECT_EQ(r.shutdown, 0);

    const auto& got = testPlugin().received;
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].caller, "SP Interface");
    EXPECT_EQ(got[0].selector, "Startup");
    EXPECT_EQ(got[1].caller, "AI Notifier");
    EXPECT_EQ(got[1].selector, "AI Notify");
    EXPECT_EQ(got[1].notifierName, "AI Application Started Notifier");
    EXPECT_EQ(got[2].caller, "AI Notifier");
    EXPECT_EQ(got[2].selector, "AI Notify");
    EXPECT_EQ(got[2].notifierName, "AI Application Shutdown Notifier");
    EXPECT_EQ(got[3].caller, "SP Interface");
    EXPECT_EQ(got[3].selector, "Shutdown");
    // Every record carries the same header: the valid-data check value, the plug-in's own handle,
    // the host's basic suite and, for broadcast notifications, a null notifier handle.
    for (const auto& m : got) {
        EXPECT_EQ(m.check, aihost::kSPValidSPMessageData);
        EXPECT_EQ(m.self, static_cast<void*>(plugin));                 // offset 8
        EXPECT_EQ(m.basic, static_cast<void*>(app.basicSuite()));      // offset 24
        EXPECT_EQ(m.notifier, nullptr);                                // offset 32, broadcast notifiers
    }
    EXPECT_EQ(hosttest::lastNameSeen, "Tester");
    // The ledger is clean because the plug-in released the one suite it acquired.
    EXPECT_TRUE(app.ledger().clean());
    EXPECT_EQ(app.plugin(plugin)->state, aihost::PluginState::ShutDown);

    // label() gives the text form of a plug-in handle, which the trace uses in place of the raw
    // pointer.
    const std::string p = aihost::handles::label(plugin);
    // Lines written while a message is being handled are indented two spaces under its send line,
    // and notifier sends add the notifier name and "notifier null".
    EXPECT_THAT(hosttest::lines(trace),
                ElementsAre("attach \"Tester\" -> " + p,
                            "send " + p + " \"SP Interface\" \"Startup\"",
                            "  acquire \"SP Plug-ins Suite\" 6 -> 0",
                            "  call SP Plug-ins Suite.GetPluginName(" + p + ") -> 0 \"Tester\"",
                            "  release \"SP Plug-ins Suite\" 6 -> 0",
                            "return " + p + " \"SP Interface\" \"Startup\" -> 0",
                            "send " + p + " \"AI Notifier\" \"AI Notify\" \"AI Application Started Notifier\" notifier null",
                            "return " + p + " \"AI Notifier\" \"AI Notify\" -> 0",
                            "send " + p + " \"AI Notifier\" \"AI Notify\" \"AI Application Shutdown Notifier\" notifier null",
                            "return " + p + " \"AI Notifier\" \"AI Notify\" -> 0",
                            "send " + p + " \"SP Interface\" \"Shutdown\"",
                            "return " + p + " \"SP Interface\" \"Shutdown\" -> 0"));
}

TEST_F(SessionTest, NotifierRecordFieldsAtTheirOffsets) {
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    // The value is arbitrary; it is only compared by identity to show the host passes the handle
    // through unchanged at offset 32.
    auto handle = reinterpret_cast<AINotifierHandle>(0xA15E000000000000ULL | (1ULL << 40) | 7);
    int data = 0;
    const char* const name = "AI Document Changed Notifier";
    const void* seenName = nullptr;
    void* seenData = nullptr;
    // Reads the notifier name pointer at offset 40 and the data pointer at offset 48 as raw bytes;
    // memcpy copies the pointer values without assuming the alignment or type of the message
    // struct.
    testPlugin().behaviour = [&](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        std::memcpy(&seenName, static_cast<char*>(message) + 40, sizeof seenName);
        std::memcpy(&seenData, static_cast<char*>(message) + 48, sizeof seenData);
        return 0;
    };
    EXPECT_EQ(app.notify(plugin, name, handle, &data), 0);
    ASSERT_EQ(testPlugin().received.size(), 1u);
    EXPECT_EQ(testPlugin().received[0].notifier, static_cast<void*>(handle));
    EXPECT_EQ(testPlugin().received[0].notifierName, name);
    // A pointer comparison, so it only passes if the record holds the same char pointer passed to
    // notify.
    EXPECT_EQ(seenName, name);  // the host's pointer itself, not a copy
    EXPECT_EQ(seenData, &data);
}

TEST_F(SessionTest, GlobalsAreKeptBetweenMessages) {
    // Static so its address outlives the lambda, which can then capture nothing.
    static int globals = 0;
    testPlugin().behaviour = [](const char*, const char* selector, void* message, SPBasicSuite*) -> SPErr {
        auto* d = static_cast<SPMessageData*>(message);
        // The plug-in stores its globals only during Startup; later records show whether the host
        // kept that value.
        if (std::strcmp(selector, "Startup") == 0) d->globals = &globals;
        return 0;
    };
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    app.runSession();
    const auto& got = testPlugin().received;
    ASSERT_EQ(got.size(), 4u);
    // Startup sees null because nothing has been stored yet.
    EXPECT_EQ(got[0].globals, nullptr);
    EXPECT_EQ(got[1].globals, &globals);  // offset 16
    EXPECT_EQ(got[3].globals, &globals);
    // The host also keeps the value in its own entry for the plug-in.
    EXPECT_EQ(app.plugin(plugin)->globals, &globals);
}

TEST_F(SessionTest, PluginMainResultsAndExceptionsReachTheHost) {
    testPlugin().behaviour = [](const char*, const char* selector, void*, SPBasicSuite*) -> SPErr {
        // An arbitrary non-zero code, returned as is to show runSession passes it through
        // unchanged.
        if (std::strcmp(selector, "Startup") == 0) return 1010;
        if (std::strcmp(selector, "Shutdown") == 0) throw std::runtime_error("boom");
        return 0;
    };
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    const auto r = app.runSession();
    EXPECT_EQ(r.startup, 1010);
    // The exception does not escape runSession; it becomes kThrewErr and is counted once in
    // pluginExceptions.
    EXPECT_EQ(r.shutdown, aihost::kThrewErr);
    EXPECT_EQ(app.pluginExceptions(), 1);
    const std::string p = aihost::handles::label(plugin);
    const auto l = hosttest::lines(trace);
    EXPECT_EQ(l[2], "return " + p + " \"SP Interface\" \"Startup\" -> 1010");
    EXPECT_EQ(l.back(), "return " + p + " \"SP Interface\" \"Shutdown\" -> 'Thrw' threw \"boom\"");
}

TEST_F(SessionTest, NestedMessagesAreIndented) {
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    testPlugin().behaviour = [&](const char* caller, const char*, void*, SPBasicSuite*) -> SPErr {
        // Only the Startup message (caller "SP Interface") sends the inner notification; that
        // notification's caller is "AI Notifier", so it does not send again, and without this
        // check each notify would trigger another one without end.
        if (std::strcmp(caller, kSPInterfaceCaller) == 0) app.notify(plugin, "Inner Notifier");
        return 0;
    };
    // startup() sends only the Startup message to the one plug-in, so the trace has a single outer
    // pair with the nested pair between.
    EXPECT_EQ(app.startup(plugin), 0);
    const std::string p = aihost::handles::label(plugin);
    EXPECT_THAT(hosttest::lines(trace),
                ElementsAre("attach \"Tester\" -> " + p, "send " + p + " \"SP Interface\" \"Startup\"",
                            "  send " + p + " \"AI Notifier\" \"AI Notify\" \"Inner Notifier\" notifier null",
                            "  return " + p + " \"AI Notifier\" \"AI Notify\" -> 0",
                            "return " + p + " \"SP Interface\" \"Startup\" -> 0"));
}

TEST_F(SessionTest, EveryPluginGetsEveryMessageInLoadOrder) {
    std::vector<std::string> order;
    SPPluginRef a = app.attachPlugin(&hosttest::HostTestPluginMain, "A");
    SPPluginRef b = app.attachPlugin(&hosttest::HostTestPluginMain, "B");
    // Both plug-ins share one PluginMain and one behaviour, so the self field in the record tells
    // which plug-in is being called.
    testPlugin().behaviour = [&](const char*, const char* selector, void* message, SPBasicSuite*) -> SPErr {
        auto self = static_cast<SPMessageData*>(message)->self;
        order.push_back(std::string(self == a ? "A " : self == b ? "B " : "? ") + selector);
        return 0;
    };
    app.runSession();
    // Each message goes to every plug-in in attach order before the next message is sent.
    EXPECT_THAT(order, ElementsAre("A Startup", "B Startup", "A AI Notify", "B AI Notify", "A AI Notify",
                                   "B AI Notify", "A Shutdown", "B Shutdown"));
}

TEST_F(SessionTest, ALeakingPluginLeavesTheLedgerDirty) {
    // On Startup this plug-in keeps a suite, a string and an access reference without giving any
    // back, yet releases the access suite, so exactly three entries stay open.
    testPlugin().behaviour = [](const char*, const char* selector, void* message, SPBasicSuite* basic) -> SPErr {
        if (std::strcmp(selector, "Startup") != 0) return 0;
        const void* table = nullptr;
        // Returns an error rather than using a null table when the acquire fails.
        if (basic->AcquireSuite(kAIUnicodeStringSuite, 10, &table)) return 1;
        AIUnicodeStringRef s = nullptr;
        static_cast<const AIUnicodeStringSuite*>(table)->Initialize(&s, "kept", -1, kAIUTF8CharacterEncoding);
        const void* access = nullptr;
        basic->AcquireSuite(kSPAccessSuite, 3, &access);
        SPAccessRef ref = nullptr;
        static_cast<const SPAccessSuite*>(access)->AcquirePlugin(static_cast<SPMessageData*>(message)->self, &ref);
        basic->ReleaseSuite(kSPAccessSuite, 3);
        return 0;
    };
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Leaky");
    app.runSession();
    EXPECT_FALSE(app.ledger().clean());
    EXPECT_EQ(app.ledger().count("suite", "\"AI Unicode String Suite\" 10"), 1);
    EXPECT_EQ(app.ledger().count("unicode string"), 1);
    EXPECT_EQ(app.ledger().count("access"), 1);
    // The access suite was released, so only what the plug-in kept is still counted.
    EXPECT_EQ(app.ledger().count("suite", "\"SP Access Suite\" 3"), 0);
    // outstanding() lists the open entries in the order they were acquired: suite, then string,
    // then access reference.
    const auto entries = app.ledger().outstanding();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, "suite");
    EXPECT_EQ(entries[1].kind, "unicode string");
    EXPECT_EQ(entries[1].detail, "\"kept\"");
    EXPECT_EQ(entries[2].kind, "access");
    EXPECT_EQ(entries[2].detail, aihost::handles::label(plugin));
}

TEST_F(SessionTest, SendFillsTheHeaderOfACallersRecord) {
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    // A caller's record that is larger than SPMessageData; the field after the header must come
    // back as it went in.
    struct {
        SPMessageData d;
        void* about;
    } record{};
    // A marker value that must be replaced with the real plug-in handle.
    record.d.self = reinterpret_cast<SPPluginRef>(0x1);  // overwritten by the host
    record.about = &record;
    EXPECT_EQ(app.send(plugin, "AI Menu", "Go Menu Item", &record), 0);
    EXPECT_EQ(record.d.self, plugin);
    EXPECT_EQ(record.d.basic, app.basicSuite());
    EXPECT_EQ(record.about, &record);  // the rest of the record is the caller's
    ASSERT_EQ(testPlugin().received.size(), 1u);
    EXPECT_EQ(testPlugin().received[0].caller, "AI Menu");
    EXPECT_EQ(testPlugin().received[0].selector, "Go Menu Item");
}

// With no plug-in attached, pumpMessages returns 0 and writes no trace line.
TEST_F(SessionTest, MessageLoopRunsEmpty) {
    EXPECT_EQ(app.pumpMessages(), 0);
    EXPECT_TRUE(hosttest::lines(trace).empty());
}

}  // namespace
