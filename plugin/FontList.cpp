#include "plugin/DocumentArt.h"
#include "plugin/FontList.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/ClientSuites.h"
#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/document/CurrentDocument.h"
#include "core/fonts/Font.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextRange.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

// The whole text of a frame, what flows past its end included; null for a frame the host
// says holds no text. The plug-in's own suite reaches it from the frame's handle, without
// the framework's record of the art; the record's way serves when the host refused that
// suite.
std::unique_ptr<zel::core::TextRange> frameText(const zel::core::ClientSuites& suites, zel::core::ArtHandle handle) {
    if (suites.holds("AI Text Frame Suite")) return suites.textRangeWithText(handle);
    const zel::core::Art frame(handle);
    // The art's record owns its text part; the range is ours.
    const zel::core::TextArt* text = frame.textArt();
    return std::unique_ptr<zel::core::TextRange>(text ? text->textRange() : nullptr);
}

// The font of each run of one frame's text, through the framework's text objects when the
// plug-in's own suites cannot read them. The frame's range and inspector go back to the
// host before the next frame is read, so the host never holds the runs of the whole
// document at once.
std::vector<std::shared_ptr<zel::core::Font>> frameFonts(const zel::core::ClientSuites& suites,
                                                         zel::core::ArtHandle handle) {
    const std::unique_ptr<zel::core::TextRange> range = frameText(suites, handle);
    if (!range) return {};
    const std::unique_ptr<zel::core::TextCharInspector> inspector = range->charInspector();
    if (!inspector) return {};
    return inspector->font();
}

}  // namespace

std::vector<std::string> documentFontNames(const zel::core::ClientSuites& suites) {
    std::vector<std::string> names;
    const zel::core::CurrentDocument* document = currentDocument();
    if (document == nullptr) return names;
    const std::vector<zel::core::ArtHandle> frames = document->artHandlesOfTypes(kTextFrameMask);
    // Most runs share a few fonts: a name is asked of the host and converted once per font.
    if (const auto fonts = suites.textFrameFonts(frames)) {
        for (const zel::core::Font& font : *fonts) names.push_back(font.name());
        return names;
    }
    std::unordered_set<zel::core::FontKey> seen;
    for (const zel::core::ArtHandle frame : frames)
        for (const std::shared_ptr<zel::core::Font>& font : frameFonts(suites, frame))
            if (font && seen.insert(font->fontKey()).second) names.push_back(font->name());
    return names;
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
