// Finding the text frames whose names hold a tag's name, in documents of 1 000, 10 000 and
// 100 000 art objects spread over four layers and groups nested three deep:
//   framework: as a tag plug-in does, through the public API: each layer's group art,
//              its matching text frames, and each frame's name through its UID;
//   bare:      the same tree walked with the host's art suite: first child and sibling,
//              the type, and the art's name.
// Both run in one process against one simulated host with the framework started; the
// document is built before the timed loops. After the runs a table gives both times and
// their ratio per size.
#include <aihost/application.h>
#include <benchmark/benchmark.h>
#include <support/host_suite.h>
#include <support/tagged_document.h>
#include <sdk/ai_art.h>
#include <sdk/ai_layer.h>
#include <sdk/ai_unicode_string_class.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/ratio_table.h"
#include "core/ClientHooks.h"
#include "core/Illustrator.h"
#include "core/Plugin.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"

extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace tag {
bool pluginSetup(zel::core::Plugin*) { return true; }
void pluginTeardown(zel::core::Plugin*) {}
}  // namespace tag

namespace {

constexpr const char* kTag = "PlaqetTag";
constexpr std::int32_t kTextFrameMask = 0x80;

// One host with the framework started, and the document of the size being measured.
class Session {
public:
    Session() {
        host_.attachPlugin(&PluginMain, "Art Scan Bench");
        if (host_.startup() != 0) std::abort();
        art_ = bench::acquireSuite<AIArtSuite>(host_, kAIArtSuite, kAIArtSuiteVersion);
        layer_ = bench::acquireSuite<AILayerSuite>(host_, kAILayerSuite, kAILayerSuiteVersion);
    }
    ~Session() {
        if (document_ != nullptr) host_.closeDocument(document_);
        host_.releaseSuite(kAIArtSuite, kAIArtSuiteVersion);
        host_.releaseSuite(kAILayerSuite, kAILayerSuiteVersion);
        host_.shutdown();
    }

    // Opens a document of that many art objects, closing the one before; the tag count.
    int open(int artCount) {
        if (artCount == size_) return tagged_;
        if (document_ != nullptr) host_.closeDocument(document_);
        bench::TaggedDocument builder(artCount, kTag);
        document_ = host_.newDocument(builder.build());
        size_ = artCount;
        tagged_ = builder.tagged();
        return tagged_;
    }

    int frameworkScan() const {
        zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
        int found = 0;
        for (std::uint32_t i = 0; i < document->layerCount(); ++i) {
            const std::unique_ptr<zel::core::Layer> layer = document->layerAtIndex(static_cast<std::int32_t>(i));
            const std::unique_ptr<zel::core::Art> group = layer != nullptr ? layer->groupArt() : nullptr;
            if (group == nullptr) continue;
            for (const auto& frame : group->matchingArt({{kTextFrameMask}})) {
                const std::unique_ptr<zel::core::UID> id(frame->uid());
                if (id != nullptr && id->name().find(kTag) != std::string::npos) ++found;
            }
        }
        return found;
    }

    int bareScan() const {
        ASInt32 count = 0;
        layer_->CountLayers(&count);
        int found = 0;
        for (ASInt32 i = 0; i < count; ++i) {
            AILayerHandle layer = nullptr;
            AIArtHandle group = nullptr;
            if (layer_->GetNthLayer(i, &layer) == kNoErr && art_->GetFirstArtOfLayer(layer, &group) == kNoErr) {
                found += bareWalk(group);
            }
        }
        return found;
    }

private:
    int bareWalk(AIArtHandle parent) const {
        int found = 0;
        AIArtHandle art = nullptr;
        for (art_->GetArtFirstChild(parent, &art); art != nullptr; art_->GetArtSibling(art, &art)) {
            ASInt16 type = 0;
            art_->GetArtType(art, &type);
            if (type == kTextFrameArt) {
                ai::UnicodeString name;
                ASBoolean isDefault = false;
                if (art_->GetArtName(art, name.ref(), &isDefault) == kNoErr && !isDefault &&
                    name.as_UTF8().find(kTag) != std::string::npos) {
                    ++found;
                }
            } else if (type == kGroupArt || type == kCompoundPathArt || type == kPluginArt) {
                found += bareWalk(art);
            }
        }
        return found;
    }

    aihost::Application host_;
    const AIArtSuite* art_ = nullptr;
    const AILayerSuite* layer_ = nullptr;
    AIDocumentHandle document_ = nullptr;
    int size_ = 0;
    int tagged_ = 0;
};

Session* session = nullptr;

template <int (Session::*Scan)() const>
void scan(benchmark::State& state) {
    const int expected = session->open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int found = (session->*Scan)();
        if (found != expected) {
            state.SkipWithError("the scan missed tags");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["tags"] = expected;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runPair(argc, argv, {1000, 10000, 100000}, session, "framework", scan<&Session::frameworkScan>, "bare", scan<&Session::bareScan>);
}
