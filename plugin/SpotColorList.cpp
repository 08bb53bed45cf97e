// The spot colour list: every spot colour the document uses, placed files' colours
// included, sorted, after the label, optionally each in its own colour, with the swatch
// squares brought up to date.
#include <memory>

#include "core/HostError.h"
#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/PathStyle.h"
#include "core/document/CurrentDocument.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextRange.h"
#include "plugin/DocumentArt.h"
#include "plugin/DocumentReading.h"
#include "plugin/PathNameIndex.h"
#include "plugin/SpotColors.h"
#include "plugin/TagPlugin.h"
#include "plugin/TagTexts.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

// Hidden art, hidden layers and guides too; each global object once; read only.
constexpr std::uint32_t kVisitFlags = 0x148;

// Every suite the list calls itself; without one of them the tag keeps its label.
constexpr const char* kSpotListSuites[] = {"AI Art Suite",          "AI Path Style Suite", "AI Custom Color Suite",
                                           "AI Text Frame Suite",   "AIATE Paint Suite",   "AI Placed Suite",
                                           "AI Unicode String Suite"};

// The group that shows placed files' colours to the colour walk. It never outlives the
// refresh: whatever way the refresh ends, a thrown error included, it is disposed.
class TemporaryGroup {
public:
    explicit TemporaryGroup(const zel::core::ClientSuites& suites) : suites_(suites) {}
    TemporaryGroup(const TemporaryGroup&) = delete;
    TemporaryGroup& operator=(const TemporaryGroup&) = delete;
    ~TemporaryGroup() { dispose(); }

    std::int32_t make(const zel::core::Art& inside) { return suites_.newArtInside(kHostGroupArt, inside, group_); }
    const zel::core::Art& art() const { return *group_; }
    // The host's answer to the disposal; 0 when there is nothing (left) to dispose.
    std::int32_t dispose() {
        if (!group_) return 0;
        const std::unique_ptr<zel::core::Art> group = std::move(group_);
        return suites_.disposeArt(*group);
    }

private:
    const zel::core::ClientSuites& suites_;
    std::unique_ptr<zel::core::Art> group_;
};

// Puts the text at the range's end with its own features. The range itself stays where it
// was, so text appended after it lands in order.
void appendPainted(const zel::core::TextRange& range, const std::string& text,
                   const zel::core::TextCharFeatures& features) {
    const std::unique_ptr<zel::core::TextRange> piece = range.clone();
    if (!piece) return;
    piece->collapse(zel::core::TextRange::kCollapseToEnd);
    piece->insertTextAfter(withParagraphEnds(text));
    piece->replaceOrAddLocalCharFeatures(features);
}

// Puts the text at `at` with its own features.
void insertPainted(const zel::core::TextRange& range, std::int32_t at, const std::string& text,
                   const zel::core::TextCharFeatures& features) {
    const std::unique_ptr<zel::core::TextRange> piece = range.clone();
    if (!piece) return;
    piece->setRange(at, at);
    piece->insertTextBefore(withParagraphEnds(text));
    piece->replaceOrAddLocalCharFeatures(features);
}

}  // namespace

bool Plugin::spotListSuitesHeld() const {
    for (const char* name : kSpotListSuites)
        if (!suites_.holds(name)) return false;
    return true;
}

void Plugin::collectSpotColor(const zel::core::ArtColor& color, const zel::core::CustomColorFacts& facts,
                              SpotCollection& collection) const {
    if (facts.registration || facts.flags != kSpotFlag) return;
    // Exact names: "Red" met after "Dark Red" is a colour of its own.
    if (collection.holds(facts.name) || isOmitted(facts.name, gKrvGlobals.omittedColors)) return;
    collection.names.push_back(facts.name);
    collection.colors.push_back(color);
}

std::int32_t Plugin::collectDocumentSpots(const zel::core::Art& layerGroup, const std::vector<zel::core::ArtHandle>& placed,
                                          SpotCollection& collection) const {
    if (tag::currentDocument() == nullptr) return 0;
    TemporaryGroup group(suites_);
    if (const std::int32_t error = group.make(layerGroup); error != 0) return error;
    for (const zel::core::ArtHandle each : placed) {
        std::vector<std::string> names;
        if (const std::int32_t error = suites_.placedColorNames(zel::core::Art(each), names); error != 0) return error;
        for (const std::string& name : names) {
            zel::core::ArtColor color;
            const std::int32_t found = suites_.findCustomColor(name, color);
            // A colour the document does not define cannot be shown by a path of its own.
            if (found == zel::core::ClientSuites::kCustomColorNotFound) continue;
            if (found != 0) return found;
            std::unique_ptr<zel::core::Art> path;
            if (const std::int32_t error = suites_.newArtInside(kHostPathArt, group.art(), path); error != 0)
                return error;
            if (const std::int32_t error = suites_.setPathStyle(*path, filledWith(color)); error != 0) return error;
        }
    }
    const std::int32_t visited = suites_.visitDocumentCustomColors(
        kVisitFlags, [&](const zel::core::ArtColor& color, const zel::core::CustomColorFacts& facts) {
            collectSpotColor(color, facts, collection);
        });
    if (visited != 0) return visited;
    return group.dispose();
}

std::int32_t Plugin::writeSpotColorList(const zel::core::Art& tag, const zel::core::Art& layerGroup,
                                        DocumentReading& reading) {
    // The reading holds the swatches whenever the list's suites are held.
    if (!spotListSuitesHeld() || !reading.swatches) return 0;
    // One reading of the paths' names serves every swatch of this refresh.
    PathNameIndex& swatches = *reading.swatches;
    if (const std::int32_t error = clearSwatchesFrom(1, swatches); error != 0) return error;
    const std::unique_ptr<zel::core::TextRange> range = suites_.textRange(tag);
    const std::unique_ptr<zel::core::TextCharFeatures> gray =
        suites_.charFeatures(filledWith(zel::core::ArtColor::defaultColor()));
    if (!range || !gray) return zel::core::kUnknownHostError;
    range->remove();
    range->replaceOrAddLocalCharFeatures(*gray);
    const std::int32_t start = range->start();

    SpotCollection collection;
    if (const std::int32_t error = collectDocumentSpots(layerGroup, reading.placed, collection); error != 0) return error;

    const std::vector<std::string> names = sortedNames(collection.names);
    std::vector<zel::core::ArtColor> lookedUp(names.size());
    if (gKrvGlobals.showSwatches || gKrvGlobals.spotNamesInColor)
        for (std::size_t i = 0; i < names.size(); ++i)
            if (const std::int32_t error = suites_.findCustomColor(names[i], lookedUp[i]); error != 0) return error;

    if (gKrvGlobals.spotNamesInColor) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::unique_ptr<zel::core::TextCharFeatures> own = suites_.charFeatures(filledWith(lookedUp[i]));
            if (!own) return zel::core::kUnknownHostError;
            const bool last = i + 1 == names.size();
            appendPainted(*range, names[i] + (last ? "" : coloredNamesSeparator(gKrvGlobals.spotSeparator)), *own);
        }
    } else if (!names.empty()) {
        appendPainted(*range, krv::join(names, namesSeparator(gKrvGlobals.spotSeparator)), *gray);
    }
    if (!gKrvGlobals.spotColorPrefix.empty())
        insertPainted(*range, start, gKrvGlobals.spotColorPrefix + labelEnd(gKrvGlobals.spotSeparator), *gray);

    if (!gKrvGlobals.showSwatches) return 0;
    std::vector<zel::core::ArtColor> fills;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const zel::core::ArtColor* met = collection.colorOf(names[i]);
        fills.push_back(met != nullptr ? *met : lookedUp[i]);
    }
    return fillSwatches(fills, layerGroup, swatches);
}

}  // namespace tag
