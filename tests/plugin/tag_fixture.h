// The tag plug-in running in a simulated host (rung 4 of the fixture ladder): started and
// past post-start-up in a home folder of its own, with the tag labels set, documents made
// from specs, and the user's document actions. The ledger is checked clean once the
// plug-in has shut down.
#pragma once
#include <aihost/application.h>
#include <aihost/art.h>
#include <aihost/art_names.h>
#include <aihost/documents.h>
#include <aihost/utf.h>
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/Plugin.h"
#include "platform/temp_home.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"
#include "support/fixtures/fresh_process.h"
#include "support/host_calls.h"

extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace tagtest {

// A point text holding `text`, named `name` (readable form) unless the name is empty.
inline aihost::ArtSpec textFrame(const std::string& text, const std::string& name = {}) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::TextFrame;
    if (!name.empty()) spec.properties.storedName = aihost::encodeArtName(name).value();
    spec.properties.frame.story.text = aihost::utf::utf8ToUtf16(text);
    spec.properties.frame.story.characters.resize(spec.properties.frame.story.text.size());
    return spec;
}

inline aihost::LayerSpec layer(const std::string& title, std::vector<aihost::ArtSpec> art = {}, bool visible = true,
                               bool editable = true) {
    aihost::LayerSpec spec;
    spec.properties.title = title;
    spec.properties.visible = visible;
    spec.properties.editable = editable;
    spec.art = std::move(art);
    return spec;
}

// One text frame of a document as the host keeps it.
struct Text {
    std::string layer;
    std::string name;  // readable; "" unnamed
    std::string text;
    bool operator==(const Text&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Text& t) {
    return out << "{" << t.layer << ", \"" << t.name << "\", \"" << t.text << "\"}";
}

class TagPluginTest : public zel_test::FreshEntryPoint {
protected:
    void SetUp() override {
        // 2023-11-14 22:13:20 UTC, on the clock of the zone UTC.
        setenv("TZ", "UTC0", 1);
        tzset();
        win32::testing::useManualClock(1'700'000'000'000'000);
        host.settings().userName = "Ann Marie Smith";
        host.attachPlugin(&PluginMain, "Plaqet");
        beforeStart();
        ASSERT_EQ(host.startup(), 0);
        ASSERT_EQ(host.applicationStarted(), 0);
        setLabels();
    }
    void TearDown() override {
        host.clearFaults();
        if (zel::core::Plugin::instance() != nullptr) {
            host.applicationShutdown();
            host.shutdown();
        }
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // What a test sets up before the host starts the plug-in.
    virtual void beforeStart() {}

    // Labels of their own, so that each tag's text tells its kind.
    static void setLabels() {
        gKrvGlobals.userNamePrefix = "User: ";
        gKrvGlobals.docNamePrefix = "Name: ";
        gKrvGlobals.docPathPrefix = "Path: ";
        gKrvGlobals.saveDatePrefix = "Saved: ";
        gKrvGlobals.printDatePrefix = "Printed: ";
    }

    tag::Plugin& plugin() { return *tag::thePlugin(); }

    // A file of that name in the test's home folder.
    std::string pathOf(const std::string& name) const { return home.root() + "/" + name; }
    // A new folder of that name there.
    std::filesystem::path folder(const std::string& name) const {
        std::filesystem::create_directories(pathOf(name));
        return pathOf(name);
    }

    // A new document of these layers (and custom colours), saved as poster.ai, as the host
    // reports the user's opening of it.
    AIDocumentHandle open(std::vector<aihost::LayerSpec> layers, std::vector<aihost::CustomColorSpec> colors = {}) {
        aihost::DocumentSpec spec;
        spec.path = pathOf("poster.ai");
        spec.name = "poster.ai";
        spec.layers = std::move(layers);
        spec.customColors = std::move(colors);
        const AIDocumentHandle document = host.newDocument(spec);
        notify("AI Document Opened Notifier");
        notify("AI Document Changed Notifier");
        return document;
    }

    // The user's actions on the current document: the host sends their notifications.
    void save() { EXPECT_EQ(host.saveDocument(host.currentDocument()), 0); }
    void saveAs(const std::string& name) { EXPECT_EQ(host.saveDocumentAs(host.currentDocument(), pathOf(name)), 0); }
    void saveCopy() { EXPECT_EQ(host.saveDocumentCopy(host.currentDocument(), pathOf("copy.ai")), 0); }
    void print() { EXPECT_EQ(host.printDocument(host.currentDocument(), pathOf("print.svg")), 0); }
    void close() { EXPECT_EQ(host.closeDocument(host.currentDocument()), 0); }
    void notify(const char* notifier) { EXPECT_EQ(host.fireNotifier(notifier), 0) << notifier; }

    // Every text frame of the current document, layer by layer from the top, frontmost first.
    std::vector<Text> texts() {
        std::vector<Text> found;
        const aihost::DocumentSpec spec = aihost::Documents::of(host).spec(host.currentDocument());
        for (const aihost::LayerSpec& each : spec.layers)
            for (const aihost::ArtSpec& art : each.art)
                if (art.properties.type == aihost::ArtType::TextFrame)
                    found.push_back({each.properties.title, aihost::decodeArtName(art.properties.storedName),
                                     aihost::utf::utf16ToUtf8(art.properties.frame.story.text)});
        return found;
    }
    aihost::LayerProperties layerProperties(std::size_t index) {
        return aihost::Documents::of(host).spec(host.currentDocument()).layers.at(index).properties;
    }

    std::int64_t callsOf(const std::string& suite, const std::string& function) {
        return zel_test::callsOf(host, suite, function);
    }

    zel_test::TempHome home;  // the preference file goes there
    aihost::Application host;
};

}  // namespace tagtest
