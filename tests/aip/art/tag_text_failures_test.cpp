// The tag plug-in's road for a new tag: point text made at a point with its text and font,
// named as the tag, then read back (name, text, font and size). A failure of any one host
// call after the frame exists must leave either a whole tag or no frame at all, and no
// reference the plug-in answers for.
#include <aihost/errors.h>
#include <sdk/ai_error.h>
#include <sdk/ate_wrappers.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/ArtKindParts.h"
#include "core/art/UID.h"
#include "core/color/ArtColor.h"
#include "core/fonts/Font.h"
#include "core/geo/ArtboardPoint.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextRange.h"

namespace {

constexpr const char* kTagText = "Report.ai";
constexpr const char* kTagFont = "DejaVu Serif";
constexpr const char* kTagName = "DocumentNameTag";

// One host call of the road: the function and which of its calls it was, from the road's start.
struct RoadCall {
    std::string suite, function;
    int call = 0;
};

// Whether the tag reads back as it was made.
bool readsBack(const zel::core::Art& art, const zel::core::UID& uid) {
    if (uid.name() != kTagName || art.textArt() == nullptr) return false;
    const std::unique_ptr<zel::core::TextRange> range(art.textArt()->textRange());
    if (range == nullptr || range->contents("\n") != kTagText) return false;
    const std::unique_ptr<zel::core::TextCharFeatures> features = range->uniqueCharFeatures();
    zel::core::Font font;
    double size = 0;
    return features != nullptr && features->font(font) && font.name() == kTagFont && features->fontSize(size) &&
           size == 8;
}

class TagTextFailures : public DocumentArt {
protected:
    std::size_t layerArtCount() {
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle layer = documents.find(document)->layers.front();
        return documents.artwork().findArt(documents.artwork().findLayer(layer)->group)->children.size();
    }

    // Makes, names and reads back the tag as the tag plug-in does; any step that fails
    // removes the frame again. The whole tag, or null.
    std::unique_ptr<zel::core::Art> makeTag() {
        std::unique_ptr<zel::core::Art> art;
        try {
            art.reset(zel::core::newPointTextArt(kTagText, zel::core::ArtboardPoint(20, 30), kTagFont, 8, 100,
                                                 zel::core::ArtColor::defaultColor(), nullptr));
            if (art == nullptr) return nullptr;
            uid.reset(art->uid());
            if (uid != nullptr) uid->setName(kTagName);
            if (uid != nullptr && readsBack(*art, *uid)) return art;
        } catch (const ATE::Exception&) {
        } catch (const ai::Error&) {
        }
        if (art != nullptr) art->dispose();
        return nullptr;
    }

    // The tag's UID, held until the case's fault is gone, so that each case fails one step
    // of the road and not the release of what the road made.
    std::unique_ptr<zel::core::UID> uid;

    // The host calls of one clean road from the frame's making on.
    std::vector<RoadCall> callsAfterTheFrame() {
        std::ostringstream trace;
        host.setTrace(&trace);
        std::unique_ptr<zel::core::Art> tag = makeTag();
        host.setTrace(nullptr);
        EXPECT_NE(tag, nullptr);
        if (tag != nullptr) tag->dispose();
        uid.reset();
        std::vector<RoadCall> calls;
        std::map<std::pair<std::string, std::string>, int> counts;
        bool frameExists = false;
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line.compare(start, 5, "call ") != 0) continue;
            const std::string name = line.substr(start + 5, line.find('(', start) - start - 5);
            const std::size_t dot = name.rfind('.');
            RoadCall call{name.substr(0, dot), name.substr(dot + 1)};
            call.call = ++counts[{call.suite, call.function}];
            if (frameExists) calls.push_back(call);
            frameExists = frameExists || (call.suite == "AI Text Frame Suite" && call.function == "NewPointText");
        }
        return calls;
    }
};

TEST_F(TagTextFailures, EachFailedHostCallLeavesAWholeTagOrNoFrame) {
    openWith({});
    const std::vector<RoadCall> calls = callsAfterTheFrame();
    ASSERT_GT(calls.size(), 10u);
    const std::int64_t before = host.pluginOutstanding();
    int failedRoads = 0;
    for (const RoadCall& c : calls) {
        // A refused release or destroy keeps the reference at the host by its own choice:
        // not the road's doing.
        if (c.function.find("Release") != std::string::npos || c.function == "Destroy") continue;
        SCOPED_TRACE(c.suite + "." + c.function + " call " + std::to_string(c.call));
        host.failFunction(c.suite, c.function, aihost::kInjectedFailureErr, {c.call, 1});
        std::unique_ptr<zel::core::Art> tag = makeTag();
        host.clearFaults();
        failedRoads += tag == nullptr;
        if (tag != nullptr) tag->dispose();  // a whole tag: each case starts from an empty layer
        uid.reset();
        EXPECT_EQ(layerArtCount(), 0u);
        EXPECT_EQ(host.pluginOutstanding(), before) << host.ledger().report();
    }
    EXPECT_GT(failedRoads, 0);
    const std::unique_ptr<zel::core::Art> tag = makeTag();  // and the road still works afterwards
    ASSERT_NE(tag, nullptr);
    tag->dispose();
    uid.reset();
}

}  // namespace
