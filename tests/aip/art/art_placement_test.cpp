// Where new, duplicated and reordered art lands: the paint order and prep art the host is
// given, the layer walk without a prep art, and a document that gives no layer to walk to.
#include <aihost/documents.h>
#include <aihost/errors.h>

#include <sstream>
#include <string>
#include <vector>

#include "aip/art/Art.h"
#include "aip/art/document_art.h"

using aihost::ArtType;

namespace {

constexpr std::int16_t kPath = 2;

struct Flags {
    bool editable = true;
    bool visible = true;
};

// A layer holding one placed art, so the front and the back of it differ.
aihost::LayerSpec layer(const char* title, Flags flags) {
    aihost::LayerSpec spec;
    spec.properties.title = title;
    spec.properties.editable = flags.editable;
    spec.properties.visible = flags.visible;
    aihost::ArtSpec placed;
    placed.properties.type = ArtType::Placed;
    spec.art.push_back(placed);
    return spec;
}

constexpr Flags kOpen{};
constexpr Flags kLocked{false, true};
constexpr Flags kHidden{true, false};

class ArtPlacementTest : public DocumentArt {
protected:
    void open(std::vector<aihost::LayerSpec> layers) {
        aihost::DocumentSpec spec;
        spec.layers = std::move(layers);
        document = host.newDocument(spec);
    }
    std::vector<aihost::LayerSpec> layers() { return aihost::Documents::of(host).spec(document).layers; }
    AIArtHandle layerArt(std::size_t layer, std::size_t n) {
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle handle = documents.find(document)->layers.at(layer);
        return documents.artwork().findArt(documents.artwork().findLayer(handle)->group)->children.at(n);
    }
    // The host call lines of one function, as traced from now on.
    std::vector<std::string> traced(const std::string& function) {
        std::vector<std::string> lines;
        std::istringstream in(trace_.str());
        for (std::string line; std::getline(in, line);) {
            if (line.find("." + function + "(") != std::string::npos) lines.push_back(line.substr(line.find("call ")));
        }
        return lines;
    }
    void traceHost() { host.setTrace(&trace_); }
    void TearDown() override {
        host.setTrace(nullptr);
        DocumentArt::TearDown();
    }

private:
    std::ostringstream trace_;
};

}  // namespace

TEST_F(ArtPlacementTest, WithoutPrepArtTheArtGoesIntoTheFirstOpenLayerFromTheTopOrTheBottom) {
    const struct {
        const char* name;
        Flags top, bottom;
        std::int16_t order;
        std::size_t layerCount, layer;
        bool front;
    } cases[] = {
        {"above, top locked", kLocked, kOpen, 1, 2, 1, true},
        {"inside on top, top locked", kLocked, kOpen, 3, 2, 1, true},
        {"above all, top hidden", kHidden, kOpen, 5, 2, 1, true},
        {"below, bottom hidden", kOpen, kHidden, 2, 2, 0, false},
        {"inside at the bottom, bottom locked", kOpen, kLocked, 4, 2, 0, false},
        {"below all, both open", kOpen, kOpen, 6, 2, 1, false},
        {"above, all closed: a new layer on top", kLocked, kHidden, 1, 3, 0, true},
        {"above all, all closed: a new layer on top", kHidden, kLocked, 5, 3, 0, true},
        {"below, all closed: a new layer at the bottom", kLocked, kHidden, 2, 3, 2, false},
        {"below all, all closed: a new layer at the bottom", kHidden, kLocked, 6, 3, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open({layer("Top", c.top), layer("Bottom", c.bottom)});
        {
            zel::aip::Art made(kPath, c.order, nullptr);
            ASSERT_NE(made.artHandle(), nullptr);
            const auto after = layers();
            ASSERT_EQ(after.size(), c.layerCount);
            const auto& art = after.at(c.layer).art;
            ASSERT_FALSE(art.empty());
            EXPECT_EQ((c.front ? art.front() : art.back()).properties.type, ArtType::Path);
            std::size_t paths = 0;
            for (const auto& l : after) {
                for (const auto& a : l.art) paths += a.properties.type == ArtType::Path;
            }
            EXPECT_EQ(paths, 1u);
        }
        host.closeDocument(document);
    }
}

TEST_F(ArtPlacementTest, APrepArtThatTakesNoArtInsideTurnsInsideOrdersIntoAboveAndBelowWithoutIt) {
    aihost::ArtSpec path;
    path.properties.type = ArtType::Path;
    aihost::ArtSpec lockedGroup;
    lockedGroup.properties.userAttributes = 2;  // locked
    aihost::ArtSpec group;
    aihost::LayerSpec only = layer("Only", kOpen);
    only.art = {path, lockedGroup, group};
    open({only});
    const zel::aip::Art pathArt(layerArt(0, 0));
    const zel::aip::Art lockedArt(layerArt(0, 1));
    const zel::aip::Art groupArt(layerArt(0, 2));
    traceHost();
    const struct {
        const zel::aip::Art* prep;
        std::int16_t order;
        const char* expected;
    } cases[] = {
        {&pathArt, 3, "(2, 1, null)"},
        {&lockedArt, 4, "(2, 2, null)"},
        {&pathArt, 1, "(2, 1, art#"},
        {&groupArt, 4, "(2, 4, art#"},
    };
    for (const auto& c : cases) {
        const zel::aip::Art made(kPath, c.order, c.prep);
        (void)made;
    }
    const auto lines = traced("NewArt");
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(cases[i].expected), std::string::npos) << lines[i];
    }
    // The host refuses a paint order beside nothing: the art is not made.
    // Made: one in front of the path, one inside the unlocked group.
    EXPECT_EQ(layers().at(0).art.size(), 4u);
    EXPECT_EQ(layers().at(0).art.at(3).art.size(), 1u);
}

TEST_F(ArtPlacementTest, ANewLayerTheDocumentRefusesEndsThePlacementWithoutAHostCall) {
    open({layer("Top", kLocked), layer("Bottom", kHidden)});
    const zel::aip::Art existing(layerArt(0, 0));
    for (const char* function : {"InsertLayer", "GetFirstArtOfLayer"}) {
        SCOPED_TRACE(function);
        const char* suite = std::string(function) == "InsertLayer" ? "AI Layer Suite" : "AI Art Suite";
        host.failFunction(suite, function, aihost::kInjectedFailureErr, -1);
        const std::int64_t newArt = callsOf("AI Art Suite", "NewArt");
        const std::int64_t duplicateArt = callsOf("AI Art Suite", "DuplicateArt");
        const std::int64_t reorderArt = callsOf("AI Art Suite", "ReorderArt");

        zel::aip::Art made(kPath, 5, nullptr);
        EXPECT_EQ(made.artHandle(), nullptr);
        EXPECT_EQ(made.type(), 0);
        EXPECT_EQ(existing.duplicate(6, nullptr), nullptr);
        zel::aip::Art moved(existing.artHandle());
        moved.reorder(1, nullptr);

        EXPECT_EQ(callsOf("AI Art Suite", "NewArt"), newArt);
        EXPECT_EQ(callsOf("AI Art Suite", "DuplicateArt"), duplicateArt);
        EXPECT_EQ(callsOf("AI Art Suite", "ReorderArt"), reorderArt);
        host.clearFaults();
    }
    // Layers the host made without group art stay empty; the art never moved.
    for (const auto& l : layers()) EXPECT_LE(l.art.size(), 1u);
}

TEST_F(ArtPlacementTest, DuplicateAndReorderFollowTheSameRules) {
    open({layer("Top", kLocked), layer("Bottom", kOpen)});
    // The placed art of the locked layer may be copied; the copy goes where new art would.
    const zel::aip::Art original(layerArt(0, 0));
    std::unique_ptr<zel::aip::Art> copy = original.duplicate(1, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(layers().at(1).art.size(), 2u);
    EXPECT_EQ(copy->artHandle(), layerArt(1, 0));

    // Reordered below all: to the bottom of the bottom layer.
    copy->reorder(2, nullptr);
    EXPECT_EQ(layerArt(1, 1), copy->artHandle());
    // Inside a prep art that holds no art becomes above it without the prep, which the
    // host refuses: the art stays where it was.
    copy->reorder(3, copy.get());
    EXPECT_EQ(layerArt(1, 1), copy->artHandle());
}
