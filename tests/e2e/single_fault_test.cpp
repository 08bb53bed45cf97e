// One host call failed in a session of the tag plug-in, at the points that once reached faults
// of its own: the session ends without a leak, an exception let out or a reference left, and
// a setting the host failed to read leaves the user's preference file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/temp_home.h"
#include "run_command.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

bool has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

struct Session {
    CommandResult run;
    fs::path home;
};

// The tag plug-in in a home of its own, its first start's notice answered.
Session tagSession(const std::string& name, const std::string& options) {
    const fs::path home = freshTestFolder(name);
    const CommandResult run = runCommand("HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() +
                                         " TMPDIR=" + home.string() + " " + AIHOST_EXE + " --settings-folder " +
                                         (home / "host").string() + " --version 30.0.0 --plugin " + PLAQET_MODULE +
                                         " --dialog ok " + options + " 2>&1");
    return {run, home};
}

void expectSound(const CommandResult& run) {
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(has(run.output, "LeakSanitizer")) << run.output;
    EXPECT_FALSE(has(run.output, "Uncaught exception")) << run.output;
    EXPECT_TRUE(has(run.output, "ledger: clean\n")) << run.output;
}

// The preference file with the home folder named alike, so that two homes compare.
std::string preferences(const Session& session) {
    std::string text = zel_test::readBytes(session.home / "data/Kestrov/Plaqet 23/Preferences");
    for (std::size_t at = text.find(session.home.string()); at != std::string::npos;
         at = text.find(session.home.string(), at))
        text.replace(at, session.home.string().size(), "HOME");
    return text;
}

// The alerts' and the preset manager's buttons are made while a caption's conversion fails;
// the tag panel's preset prompt fails its title after the click took the host's context.
TEST(SingleFault, AFailedConversionWhileADialogIsMadeLeavesNothingBehind) {
    const std::string sample = (testsupport::sourceTree() / "host/samples/spring-poster.json").string();
    const std::string promptSession = "--open \"" + sample +
                                      "\" --menu \"Tool Palettes Plaqet\" --click Plaqet/Update "
                                      "--click \"Plaqet/#6@10,7\" --dialog \"type:Proof\" --dialog ok";
    const struct {
        const char* failure;
        std::string session;
    } cases[] = {
        {"AI Unicode String Suite.GetUTF16Buffer@30", ""},
        {"AI Unicode String Suite.Initialize@52", ""},
        {"AI Unicode String Suite.GetUTF16Buffer@165", promptSession},
        {"AI Unicode String Suite.Initialize@228", promptSession},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        expectSound(tagSession("single-fault", std::string("--fail \"") + c.failure + "\" " + c.session).run);
    }
}

// A stored setting the host fails to give keeps the value in force: nothing read that way
// reaches the document or the preference file.
TEST(SingleFault, ASettingTheHostFailsToReadLeavesThePreferenceFileAsItWas) {
    const Session unfailed = tagSession("single-fault-base", "--exercise");
    expectSound(unfailed.run);
    const std::string expected = preferences(unfailed);
    ASSERT_TRUE(has(expected, "\"docName\":true")) << expected;
    for (const char* read : {"ToBoolean", "ToInteger", "AsUnicodeString"}) {
        for (const char* calls : {"", "@1+"}) {  // the first read, every read
            const std::string failure = std::string("AI Entry Suite.") + read + calls;
            SCOPED_TRACE(failure);
            const Session failed = tagSession("single-fault", "--exercise --fail \"" + failure + "\"");
            expectSound(failed.run);
            EXPECT_EQ(preferences(failed), expected);
        }
    }
}

}  // namespace
