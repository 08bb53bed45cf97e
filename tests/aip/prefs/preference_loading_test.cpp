// Loading the preference file into the host-side preferences object: typed values survive
// a save and a reload, and a file that holds no preferences starts empty preferences and
// is kept as "<name>.bad" by the first save.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "aip/prefs/Preferences.h"
#include "core/files/Files.h"
#include "platform/temp_home.h"
#include "support/fixtures/running_plugin.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

using zel::aip::Preferences;

namespace {

// Same setup as PrefsFixture, plus onDisk_, which lets a case write and read the preference file's
// bytes directly.
class PreferenceLoading : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        const std::string maker = zel::core::appDataFolderPath("Kestrov", true);
        ASSERT_FALSE(maker.empty());
        // The folder must exist before any save can write the preference file.
        ASSERT_TRUE(zel::core::createFolder(maker + "\\Plaqet 23", 0770));
        path_ = maker + "\\Plaqet 23\\Preferences";
        // The same file as path_, reached through the temporary home; both are used on one file in
        // the bad-file case.
        onDisk_ = home_.dataHome() + "/Kestrov/Plaqet 23/Preferences";
    }
    void TearDown() override {
        // The host is shut down before its ledger is checked.
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // Preferences::load returns an object the caller owns; wrapping it frees it at the end of each
    // case.
    std::unique_ptr<Preferences> load() { return std::unique_ptr<Preferences>(Preferences::load(path_)); }

    zel_test::TempHome home_;
    std::string path_;
    std::string onDisk_;
};

TEST_F(PreferenceLoading, TypedValuesSurviveASaveAndAReload) {
    {
        const auto prefs = load();
        // A file that has never been saved counts 0 saves. After the one save below, the reload
        // reads 1.
        EXPECT_EQ(prefs->saveCount(), 0);
        // Each getOrAdd returns a wrapper the caller deletes; the value itself stays in the tree
        // that save writes.
        delete prefs->getOrAddPoint("origin", zel::aip::Point(1.5, -2));
        delete prefs->getOrAddColor("tint", zel::aip::Color(1, 0.5, 0, 1));
        delete prefs->getOrAddRect("frame", zel::aip::Rect(1, 2, 3, 4));
        delete prefs->getOrAddFont("face", nullptr, 9);
        zel::plat::PersistentValues elements;
        std::unique_ptr<zel::aip::PersistentSize> size(new zel::aip::PersistentSize(zel::aip::Size(5, 6), ""));
        elements.pushBack(size.get());
        delete prefs->getOrAddHostArray("sizes", &elements);
        ASSERT_TRUE(prefs->save(path_));
    }
    const auto reloaded = load();
    EXPECT_EQ(reloaded->saveCount(), 1);
    std::unique_ptr<zel::aip::PersistentPoint> origin(reloaded->getPoint("origin"));
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->value().y, -2);
    std::unique_ptr<zel::aip::PersistentColor> tint(reloaded->getColor("tint"));
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->value().green, 0.5);
    std::unique_ptr<zel::aip::PersistentRect> frame(reloaded->getRect("frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->value().size.height, 4);
    std::unique_ptr<zel::aip::PersistentFont> face(reloaded->getFont("face"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->size(), 9);
    std::unique_ptr<zel::aip::PersistentArray> sizes(reloaded->getHostArray("sizes"));
    ASSERT_NE(sizes, nullptr);
    std::unique_ptr<zel::aip::PersistentSize> first(sizes->getSize(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value().height, 6);
}

TEST_F(PreferenceLoading, AFileThatHoldsNoPreferencesStartsEmptyAndIsKeptAsBad) {
    // The texts are: cut-off JSON, a "Prefs" that is not an object, a top-level array, and an
    // object without "Prefs".
    const char* texts[] = {"{\"Prefs\":{\"a\":1", "{\"Prefs\":3}", "[1,2]", "{\"Other\":{}}"};
    for (const char* text : texts) {
        // Removes the previous pass's .bad file, so the read below sees only this text.
        std::filesystem::remove(onDisk_ + ".bad");
        zel_test::writeBytes(onDisk_, text);
        const auto prefs = load();
        // Nothing was loaded, so the member is absent and takes the default 7.
        std::unique_ptr<zel::plat::PersistentNumber> number(prefs->getOrAddInteger("a", 7));
        EXPECT_EQ(number->integerValue(), 7) << text;
        ASSERT_TRUE(prefs->save(path_)) << text;
        // The first save keeps the unreadable bytes unchanged as "<name>.bad".
        EXPECT_EQ(zel_test::readBytes(onDisk_ + ".bad"), text);
        // The new file is a normal one, so the member added above reads back.
        const auto reloaded = load();
        std::unique_ptr<zel::plat::PersistentNumber> kept(reloaded->getNumber("a"));
        ASSERT_NE(kept, nullptr) << text;
        EXPECT_EQ(kept->integerValue(), 7);
    }
}

}  // namespace
