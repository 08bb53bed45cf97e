// The client's own calls into text: a text frame's whole range and character features
// that paint text as a path style paints a path.
#include <sdk/ai_ate_paint.h>
#include <sdk/ai_text_frame.h>
#include <sdk/ate_suites.h>
#include <sdk/ate_wrappers.h>

#include "aip/art/PathStyleToHost.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextRange.h"
#include "core/ClientSuites.h"
#include "core/art/Art.h"
#include "core/art/PathStyle.h"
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

}  // namespace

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
