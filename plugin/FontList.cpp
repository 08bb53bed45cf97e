#include "plugin/DocumentArt.h"
#include "plugin/FontList.h"

#include <algorithm>
#include <memory>

#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/document/CurrentDocument.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextStorySet.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

// Every story of the frame's document as one set of ranges: one inspector over it reports
// each run of the whole text, so the host is asked once rather than per frame and per run.
std::unique_ptr<zel::core::TextRangeSet> allTextThrough(const zel::core::Art& textFrame) {
    // The art's record owns its text part; the range is ours.
    const zel::core::TextArt* text = textFrame.textArt();
    const std::unique_ptr<zel::core::TextRange> range(text ? text->textRange() : nullptr);
    const std::unique_ptr<zel::core::TextStory> story = range ? range->story() : nullptr;
    const std::unique_ptr<zel::core::TextStorySet> stories = story ? story->stories() : nullptr;
    return stories ? stories->textRanges() : nullptr;
}

std::vector<std::string> runFonts(const zel::core::TextRangeSet& text) {
    std::vector<std::string> names;
    const std::unique_ptr<zel::core::TextCharInspector> inspector = text.charInspector();
    if (!inspector) return names;
    // One font per run, in text order.
    for (const std::shared_ptr<zel::core::Font>& font : inspector->font())
        if (font) names.push_back(font->name());
    return names;
}

}  // namespace

std::vector<std::string> documentFontNames(const zel::core::Art* textFrame) {
    if (textFrame != nullptr)
        if (const std::unique_ptr<zel::core::TextRangeSet> text = allTextThrough(*textFrame)) return runFonts(*text);
    const zel::core::CurrentDocument* document = currentDocument();
    if (document == nullptr) return {};
    for (const std::shared_ptr<zel::core::Art>& art : document->artOfTypes(kTextFrameMask))
        if (const std::unique_ptr<zel::core::TextRangeSet> text = allTextThrough(*art)) return runFonts(*text);
    return {};
}

std::string fontListText(std::vector<std::string> names, const krvGlobals& settings) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (settings.breaksInFonts) {
        if (!settings.fontsPrefix.empty()) names.insert(names.begin(), settings.fontsPrefix);
        return krv::join(names, "\n");
    }
    return settings.fontsPrefix + krv::join(names, ", ");
}

}  // namespace tag
