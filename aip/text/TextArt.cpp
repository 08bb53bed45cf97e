/*
 * Wraps an art for the text engine. The constructor acquires the text-frame and text suites.
 * `textFrame` asks the host for the art's frame. `textRangeOfArt` turns that frame's full text
 * range into a registry holder.
 */
#include "aip/text/TextArt.h"

#include <sdk/ai_text_frame.h>

#include "aip/art/Art.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip {

TextArt::TextArt(Art* art, bool ownsArt) : ownsArt_(ownsArt) {
    // The result is not kept here; `textFrame` and `textFrameSuitesHeld` check again before using
    // the suites.
    ensureTextFrameAndTextSuites();
    art_ = art;
}

TextArt::~TextArt() {
    // Only an owning text art deletes its art. A borrowed art is merely forgotten.
    if (ownsArt_) delete art_;
    art_ = nullptr;
}

ATE::ITextFrame TextArt::textFrame() const {
    if (art_ == nullptr || !textFrameSuitesHeld()) return ATE::ITextFrame();
    ATE::TextFrameRef frame = nullptr;
    // Any host error, including an art that is not a text frame, gives the empty frame.
    if (sAITextFrame->GetATETextFrame(art_->artHandle(), &frame) != kNoErr) return ATE::ITextFrame();
    return ATE::ITextFrame(frame);
}

bool textFrameSuitesHeld() { return ensureTextFrameAndTextSuites() && textSuitesHeld<ATE::ITextFrame>(); }

TextRange* textRangeOfArt(const TextArt& textArt) {
    // Without the range suite the range the host hands out could never be given back.
    if (textArt.art() == nullptr || !textSuitesHeld<ATE::ITextRange>()) return nullptr;
    const ATE::ITextFrame frame = textArt.textFrame();
    if (frame.GetRef() == nullptr) return nullptr;
    // The `true` argument asks for the whole text, overflow included.
    const ATE::ITextRange range = frame.GetTextRange(true);
    if (range.GetRef() == nullptr) return nullptr;
    // Gives the registry's holder for this host range, carrying one use for the caller.
    return TextRange::getOrCreate(range.GetRef());
}

}  // namespace zel::aip
