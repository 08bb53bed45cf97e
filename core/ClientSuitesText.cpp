// The client's own calls into text: a text frame's whole range and character features
// that paint text as a path style paints a path.
#include <sdk/ai_ate_paint.h>
#include <sdk/ai_text_frame.h>
#include <sdk/ate_suites.h>
#include <sdk/ate_wrappers.h>

#include <unordered_set>

#include "aip/art/PathStyleToHost.h"
#include "aip/fonts/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextRange.h"
#include "core/ClientSuites.h"
#include "core/art/Art.h"
#include "core/art/PathStyle.h"
#include "core/fonts/Font.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextRange.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

namespace {

// A text frame's whole text through `frames`; with `ranges`, null for a frame whose text
// the host says is empty (a frame whose length it does not tell is still read).
std::unique_ptr<TextRange> frameTextRange(const AITextFrameSuite* frames, const ATETextRangeSuite* ranges,
                                          ArtHandle textFrame) {
    if (frames == nullptr) return nullptr;
    return detail::wrapHeld<TextRange>(zel::aip::heldResult<zel::aip::TextRange>([&] {
        ATE::TextRangeRef range = nullptr;
        if (frames->GetATETextRange(textFrame, &range) != kNoErr) range = nullptr;
        ATE::ITextRange held(range);
        ASInt32 size = 0;
        if (range != nullptr && ranges != nullptr && ranges->GetSize(range, &size) == ATE::kNoError && size == 0)
            return ATE::ITextRange();
        return held;
    }));
}

// One reference the host handed out, given back through its kind's suite when it goes.
template <class Suite, class Ref>
class HandedOut {
public:
    explicit HandedOut(const Suite& suite) : suite_(suite) {}
    HandedOut(const HandedOut&) = delete;
    HandedOut& operator=(const HandedOut&) = delete;
    ~HandedOut() {
        if (ref != nullptr) suite_.Release(ref);
    }
    Ref ref = nullptr;

private:
    const Suite& suite_;
};

// The suites a walk over the fonts of text frames calls, each of them held.
struct FontWalkSuites {
    const AITextFrameSuite& frames;
    const ATETextRangeSuite& ranges;
    const ATECharInspectorSuite& inspectors;
    const ATEArrayFontRefSuite& fontArrays;
    const ATEFontSuite& textFonts;
    const AIFontSuite& fonts;
};

// Adds the host font key of every run of one frame's whole text to `keys`; a frame whose
// text the host says is empty has no runs, and one the host fails on adds what it gave.
void addFrameFontKeys(const FontWalkSuites& suites, ArtHandle frame, std::vector<AIFontKey>& keys) {
    HandedOut<ATETextRangeSuite, ATE::TextRangeRef> range(suites.ranges);
    if (suites.frames.GetATETextRange(frame, &range.ref) != kNoErr || range.ref == nullptr) return;
    ASInt32 size = 0;
    if (suites.ranges.GetSize(range.ref, &size) == ATE::kNoError && size == 0) return;
    HandedOut<ATECharInspectorSuite, ATE::CharInspectorRef> inspector(suites.inspectors);
    if (suites.ranges.GetCharInspector(range.ref, &inspector.ref) != ATE::kNoError || inspector.ref == nullptr) return;
    HandedOut<ATEArrayFontRefSuite, ATE::ArrayFontRefRef> runFonts(suites.fontArrays);
    if (suites.inspectors.GetFont(inspector.ref, &runFonts.ref) != ATE::kNoError || runFonts.ref == nullptr) return;
    ASInt32 count = 0;
    if (suites.fontArrays.GetSize(runFonts.ref, &count) != ATE::kNoError) return;
    for (ASInt32 i = 0; i < count; ++i) {
        HandedOut<ATEFontSuite, ATE::FontRef> textFont(suites.textFonts);
        if (suites.fontArrays.Item(runFonts.ref, i, &textFont.ref) != ATE::kNoError) return;
        AIFontKey key = nullptr;
        if (textFont.ref != nullptr && suites.fonts.FontKeyFromFont(textFont.ref, &key) == kNoErr && key != nullptr)
            keys.push_back(key);
    }
}

}  // namespace

std::optional<std::vector<Font>> ClientSuites::textFrameFonts(const std::vector<ArtHandle>& textFrames) const {
    const auto* frames = static_cast<const AITextFrameSuite*>(suite(kAITextFrameSuite));
    const auto* ranges = static_cast<const ATETextRangeSuite*>(suite(kATETextRangeSuite));
    if (frames == nullptr || ranges == nullptr || !zel::aip::ensureFontSuite()) return std::nullopt;
    if (!zel::aip::textSuitesHeld<ATE::ICharInspector, ATE::IArrayFontRef, ATE::IFont>()) return std::nullopt;
    const FontWalkSuites suites{*frames, *ranges, *sATECharInspector, *sATEArrayFontRef, *sATEFont, *sAIFont};
    std::vector<Font> fonts;
    std::unordered_set<AIFontKey> seen;
    std::vector<AIFontKey> keys;
    for (const ArtHandle frame : textFrames) {
        keys.clear();
        addFrameFontKeys(suites, frame, keys);
        for (const AIFontKey key : keys) {
            if (!seen.insert(key).second) continue;
            zel::aip::Font* record = zel::aip::Font::retainOrCreate(key);
            if (record == nullptr) continue;
            fonts.emplace_back(record);
            zel::aip::Font::release(record);
        }
    }
    return fonts;
}

std::unique_ptr<TextRange> ClientSuites::textRange(const Art& textFrame) const {
    return textRange(textFrame.artHandle());
}

std::unique_ptr<TextRange> ClientSuites::textRange(ArtHandle textFrame) const {
    return frameTextRange(static_cast<const AITextFrameSuite*>(suite(kAITextFrameSuite)), nullptr, textFrame);
}

std::unique_ptr<TextRange> ClientSuites::textRangeWithText(ArtHandle textFrame) const {
    return frameTextRange(static_cast<const AITextFrameSuite*>(suite(kAITextFrameSuite)),
                          static_cast<const ATETextRangeSuite*>(suite(kATETextRangeSuite)), textFrame);
}

std::unique_ptr<TextCharFeatures> ClientSuites::charFeatures(const PathStyle& style) const {
    const auto* paints = static_cast<const AIATEPaintSuite*>(suite(kAIATEPaintSuite));
    if (paints == nullptr) return nullptr;
    const AIPathStyle host = zel::aip::corePathStyleToHost(style);
    return detail::wrapHeld<TextCharFeatures>(zel::aip::heldResult<zel::aip::TextCharFeatures>([&] {
        ATE::CharFeaturesRef features = nullptr;
        if (paints->GetCharFeatures(&host, nullptr, &features) != kNoErr) features = nullptr;
        return ATE::ICharFeatures(features);
    }));
}

}  // namespace zel::core
