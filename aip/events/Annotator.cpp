/*
 * Registers a host annotator for the plug-in and switches its active state through the annotator
 * suite. Free functions ask the host to redraw annotations across every document view, and set the
 * font or colour on the drawer of the draw in progress. That drawer is read from the plug-in's
 * event registry, so those setters do nothing outside a draw.
 */
#include "aip/events/Annotator.h"

#include <sdk/ai_annotator.h>
#include <sdk/ai_document_view.h>

#include "aip/BasePlugin.h"
#include "aip/Illustrator.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/DocumentView.h"
#include "aip/events/EventRegistry.h"
#include "aip/fonts/Font.h"
#include "aip/ui/Color.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// Acquires the suite on first use; null when the host cannot supply it.
AIAnnotatorSuite* annotatorSuite() {
    return Suite::ensure(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, &sAIAnnotator) ? sAIAnnotator : nullptr;
}

// Null at any missing link: no plug-in, no registry, or no drawer currently held.
AIAnnotatorDrawer* currentDrawer() {
    BasePlugin* base = BasePlugin::instance();
    EventRegistry* registry = base != nullptr ? base->eventRegistry() : nullptr;
    return registry != nullptr ? registry->currentDrawer() : nullptr;
}

struct FontStyle {
    const char* font;
    double points;
};

// Codes 2 to 8 pick a font and size; 0, 1 and any other code fall to Tahoma at 12 points.
FontStyle fontStyle(std::int32_t style) {
    switch (style) {
        case 2: return {"Tahoma Bold", 12};
        case 3: return {"Verdana Italic", 11.5};
        case 4: return {"Verdana Bold Italic", 11.5};
        case 5: return {"Tahoma", 10.5};
        case 6: return {"Tahoma Bold", 10.5};
        case 7: return {"Verdana Italic", 9.5};
        case 8: return {"Verdana Bold Italic", 9.5};
        default: return {"Tahoma", 12};
    }
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
ASInt32 rounded(double value) { return static_cast<ASInt32>(zel::geo::roundHalfAwayFromZero(value)); }

}  // namespace

// Without the suite or the plug-in, handle_ stays null and activate, deactivate and isActive do
// nothing.
Annotator::Annotator(const std::string& name, utils::Callback* callback) : name_(name), callback_(callback) {
    AIAnnotatorSuite* suite = annotatorSuite();
    BasePlugin* base = BasePlugin::instance();
    if (suite == nullptr || base == nullptr) return;
    suite->AddAnnotator(base->pluginRef(), name.c_str(), &handle_);
}

// Destruction only deactivates the annotator.
Annotator::~Annotator() { deactivate(); }

bool Annotator::isActive() const {
    AIBoolean active = 0;
    if (sAIAnnotator == nullptr || handle_ == nullptr) return false;
    return sAIAnnotator->GetAnnotatorActive(handle_, &active) == kNoErr && active != 0;
}

void Annotator::activate() {
    if (sAIAnnotator != nullptr && handle_ != nullptr) sAIAnnotator->SetAnnotatorActive(handle_, 1);
}

void Annotator::deactivate() {
    if (sAIAnnotator != nullptr && handle_ != nullptr) sAIAnnotator->SetAnnotatorActive(handle_, 0);
}

// Stops at the first view the host fails to give, leaving the later views unrefreshed.
void refreshAnnotators() {
    AIAnnotatorSuite* annotators = annotatorSuite();
    if (!Suite::ensure(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &sAIDocumentView) || annotators == nullptr) return;
    ASInt32 count = 0;
    if (sAIDocumentView->CountDocumentViews(&count) != kNoErr) return;
    for (ASInt32 i = 0; i < count; ++i) {
        AIDocumentViewHandle handle = nullptr;
        if (sAIDocumentView->GetNthDocumentView(i, &handle) != kNoErr) return;
        const DocumentView view(handle);
        const Rect area = view.artboardRectToViewRectWithFallback(view.bounds());
        // Rounds each edge from the view rectangle: origin 10.4 with width 20.2 gives left 10 and
        // right 31, since 30.6 rounds up.
        const AIRect rect{rounded(area.origin.x), rounded(area.origin.y), rounded(area.origin.x + area.size.width),
                          rounded(area.origin.y + area.size.height)};
        annotators->InvalAnnotationRect(handle, rect);
    }
}

// Falls back to Tahoma when the styled font is missing. The size is set even when no font is
// found, and a found font record is released after use.
void setAnnotatorDrawerFont(std::int32_t style) {
    AIAnnotatorDrawer* drawer = currentDrawer();
    Illustrator* application = Illustrator::instance();
    if (drawer == nullptr || sAIAnnotatorDrawer == nullptr) return;
    const FontStyle wanted = fontStyle(style);
    Font* font = application != nullptr ? application->fontNamed(wanted.font) : nullptr;
    if (font == nullptr && application != nullptr) font = application->fontNamed("Tahoma");
    // Without either font the drawer keeps the font it has; only a found record is released.
    if (font != nullptr) sAIAnnotatorDrawer->SetFontByFontKey(drawer, font->key());
    sAIAnnotatorDrawer->SetFontSize(drawer, wanted.points);
    if (font != nullptr) Font::release(font);
}

void setAnnotatorDrawerColor(const Color& color) {
    AIAnnotatorDrawer* drawer = currentDrawer();
    if (drawer == nullptr || sAIAnnotatorDrawer == nullptr) return;
    AIRGBColor rgb{};
    color.asAIRGBColor(rgb, kRGBDepth16Bit);
    sAIAnnotatorDrawer->SetColor(drawer, rgb);
    // Opacity comes from the colour's alpha, separately from the RGB channels.
    sAIAnnotatorDrawer->SetOpacity(drawer, color.alpha);
}

}  // namespace zel::aip
