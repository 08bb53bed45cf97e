/*
 * Creates rectangle path art and point text art in the current document. Each result goes through
 * out as a new Art the caller owns, and out is left unchanged on any failure. Requested
 * coordinates and sizes are divided by the document scale before reaching the host. Small guard
 * objects give back the font use, and dispose of a half-made text frame, on every early return.
 */
#include "aip/art/ArtCreation.h"

#include <sdk/ai_art.h>
#include <sdk/ai_ate_paint.h>
#include <sdk/ai_context.h>
#include <sdk/ai_shape_construction.h>
#include <sdk/ai_text_frame.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/ate_wrappers.h>

#include <memory>

#include "aip/Illustrator.h"
#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "aip/art/Art.h"
#include "aip/art/PathArt.h"
#include "aip/color/ArtColor.h"
#include "aip/document/CurrentDocument.h"
#include "aip/fonts/Font.h"
#include "aip/text/TextRegistry.h"
#include "aip/text/TextUnits.h"
#include "core/geo/math/Numeric.h"
#include "core/utils/Strings.h"

namespace zel::aip {

namespace {

// The host type given to the placeholder art in newRectArt.
constexpr std::int16_t kHostPathType = 2;
constexpr std::int16_t kTopLeftRefPoint = 1;
// Bounds for the point size after scaling.
constexpr double kMinTextSize = 0.1;
constexpr double kMaxTextSize = 1296;

// A font record the function holds one use of, given back on every way out.
struct HeldFont {
    Font* font = nullptr;
    // Runs on every return, including when no font was found.
    ~HeldFont() { Font::release(font); }
};

// Disposes of a new text frame unless the creation got through.
struct FrameGuard {
    Art* frame = nullptr;
    // Disarmed by clearing frame once the text has been filled in.
    ~FrameGuard() {
        if (frame != nullptr) {
            frame->dispose();
            delete frame;
        }
    }
};

}  // namespace

void newRectArt(const ArtboardRect& rect, const AIPathStyle* style, const Art* prep, Art** out) {
    ensureSuites({{kAIShapeConstructionSuite, kAIShapeConstructionSuiteVersion, &sAIShapeConstruction}});
    Art::ensureSuites();
    // One when no document scale is known, so the divisions below are never by zero.
    const double scale = documentScaleOrOne();

    std::unique_ptr<Art> placeholder;
    if (prep != nullptr) {
        const_cast<Art*>(prep)->setInsertionPoint();
    } else {
        // Without a prep, a placeholder made above all art fixes the insertion point, so the
        // rectangle lands on top.
        placeholder = std::make_unique<Art>(kHostPathType, kPlaceAboveAll, nullptr);
        placeholder->setInsertionPoint();
    }

    // With a scale of 2, an origin of (100, 50) reaches the host as (50, 25).
    const ArtboardPoint topLeft(rect.origin.x / scale, rect.origin.y / scale);
    const ArtboardPoint corner = rect.bottomRight();
    const ArtboardPoint bottomRight(corner.x / scale, corner.y / scale);
    AIArtHandle made = nullptr;
    // The host fills it in, but it is never read.
    void* unused = nullptr;
    Art* art = nullptr;
    if (sAIShapeConstruction != nullptr &&
        sAIShapeConstruction->NewPointPointRect(topLeft.asAIRealPoint(), bottomRight.asAIRealPoint(), false, false,
                                                false, 0, &made, &unused) == kNoErr &&
        made != nullptr)
        art = new Art(made);
    // Disposed whether or not the rectangle was made.
    if (placeholder != nullptr) placeholder->dispose();
    if (art == nullptr) return;
    // The style is applied through the path operations only after the art exists.
    if (style != nullptr) art->pathArt()->setStyle(*style);
    art->setCenterPointVisible(true);
    *out = art;
}

void newPointTextArt(const std::string& text, const ArtboardPoint& point, const std::string& fontName, double size,
                     std::int32_t hostJustification, const ArtColor& fill, const Art* prep, Art** out) {
    HeldFont font;
    Illustrator* application = Illustrator::instance();
    if (application != nullptr) {
        // Falls back to the application's default font, and has no font at all without an
        // application.
        font.font = application->fontNamed(fontName);
        if (font.font == nullptr) font.font = application->defaultFont();
    }
    ensureSuites({{kAIContextSuite, kAIContextSuiteVersion, &sAIContext},
                  {kAIArtSuite, kAIArtSuiteVersion, &sAIArt},
                  {kAITextFrameSuite, kAITextFrameSuiteVersion, &sAITextFrame},
                  {kAIATEPaintSuite, kAIATEPaintSuiteVersion, &sAIATEPaint}});
    ensureTextSuites();
    ensureSuites({{kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString}});
    Art::ensureSuites();

    // With a scale of 2, a size of 24 becomes 12. A size of 0.01 is raised to 0.1, and 5000 is cut
    // to 1296.
    const double pointSize = zel::geo::clampDouble(size / documentScaleOrOne(), kMinTextSize, kMaxTextSize);
    // "\r\n" is replaced first, so each pair becomes one "\r" rather than two; "a\r\nb\nc" becomes
    // "a\rb\rc".
    const std::string paragraphs = zel::utils::replaceAll(zel::utils::replaceAll(text, "\r\n", "\r"), "\n", "\r");

    // Checked before the frame exists, so nothing needs undoing.
    if (sAITextFrame == nullptr || sAIATEPaint == nullptr) return;
    // Every object the making takes from the host goes back through its own kind's suite.
    if (!textSuitesHeld<ATE::ITextRange, ATE::IParaFeatures, ATE::ICharFeatures, ATE::IFont, ATE::IApplicationPaint>())
        return;
    AIArtHandle frameHandle = nullptr;
    const AIRealPoint anchor{0, 0};
    // With a prep, the frame goes inside it on top; otherwise above all art. The anchor at the
    // origin is moved at the end.
    if (sAITextFrame->NewPointText(prep != nullptr ? kPlaceInsideOnTop : kPlaceAboveAll,
                                   prep != nullptr ? prep->artHandle() : nullptr, 0, anchor, &frameHandle) != kNoErr ||
        frameHandle == nullptr)
        return;
    // From here on, any return disposes of the new frame.
    FrameGuard guard{new Art(frameHandle)};

    ATE::TextRangeRef rangeRef = nullptr;
    if (sAITextFrame->GetATETextRange(frameHandle, &rangeRef) != kNoErr || rangeRef == nullptr) return;
    ATE::ITextRange range(rangeRef);
    const std::u16string units = utf8ToHostText(paragraphs);
    range.InsertAfter(reinterpret_cast<const ASUnicode*>(units.c_str()), -1);

    // Only the justification is changed on the range's own paragraph features.
    ATE::IParaFeatures paraFeatures = range.GetUniqueParaFeatures();
    paraFeatures.SetJustification(hostJustification);
    // Fresh character features, so that only the font, size, stroke and fill set below are
    // applied.
    ATE::ICharFeatures charFeatures = ATE::ICharFeatures::Initialize();
    if (font.font != nullptr) {
        const ATE::IFont textFont(font.font->textFontRef());
        // The font is set only when it has a text font reference.
        if (textFont.GetRef() != nullptr) charFeatures.SetFont(textFont);
    }
    charFeatures.SetFontSize(static_cast<float>(pointSize));

    const AIColor color = fill.hostColor();
    ATE::ApplicationPaintRef paintRef = nullptr;
    // Without a host paint for the fill colour, the frame is discarded.
    if (sAIATEPaint->GetApplicationPaint(&color, &paintRef) != kNoErr || paintRef == nullptr) return;
    const ATE::IApplicationPaint paint(paintRef);
    charFeatures.SetStroke(false);
    charFeatures.SetFill(true);
    charFeatures.SetFillColor(paint);

    // Applied after the text is inserted, so they cover all of it.
    range.SetLocalParaFeatures(paraFeatures);
    range.SetLocalCharFeatures(charFeatures);

    // Disarms the guard, so the frame survives and ownership passes to the caller.
    Art* art = std::exchange(guard.frame, nullptr);
    // Moves the frame's top-left reference point, children included, onto the requested point.
    art->moveRefPointTo(point, kTopLeftRefPoint, true);
    *out = art;
}

}  // namespace zel::aip
