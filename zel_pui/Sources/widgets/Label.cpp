/*
 * Label implements one widget class for both text labels and image labels. At each call,
 * hasImage() decides whether the text and text-style members act or fall back to defaults.
 * attachToWindow builds an owner-drawn image or text control and replaces any earlier one. The
 * link members keep a label and one LinkedText field or view pointing at each other, or hold a
 * panel whose pop-up a click toggles. linkedPanel rechecks that panel against the open-panel list
 * before every use. The two text colours live on the heap and are always set and freed as a pair.
 */
#include "zel_pui/Sources/widgets/Label.h"

#include <sdk/ai_user_interface_theme.h>

#include "aip/Suite.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/LinkedText.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/WinMfcLabels.h"

namespace zel::pui {

namespace {

// Every text label made from an origin and a width gets this height in points, so the caller
// chooses only the width.
constexpr double kTextLabelHeight = 14.0;
// The text label's control sits one point right of the frame clients set and read.
const zel::aip::Rect kTextAdjustment(1.0, 0.0, 0.0, 0.0);

}  // namespace

Label::Label(const zel::aip::Rect& controlFrame, const std::string& text)
    : Widget(kLabelType, controlFrame, text), CustomEventsWidget(kLabelType) {}

// The control starts one point right of the origin, and frameAdjustment_ records that shift so
// clients read the frame back at the origin. For example, origin (10, 20) and width 50 give a
// control at (11, 20, 50, 14).
Label::Label(const zel::aip::Point& origin, double width, const std::string& text)
    : Label(zel::aip::Rect(origin.x + 1.0, origin.y, width, kTextLabelHeight), text) {
    frameAdjustment_ = kTextAdjustment;
    // The theme suite is ensured into sAIUITheme here, before the text is set.
    zel::aip::Suite::ensure(kAIUIThemeSuite, kAIUIThemeSuiteVersion, &sAIUITheme);
    // The text goes through Label::setText a second time, which stores it only while the label has
    // no image.
    setText(text);
}

// Storing the PNG ids is what makes hasImage() true. They go through ImageWidget directly because
// Label::setImageIDs only keeps the hover flag for a label that has no images yet.
Label::Label(const zel::aip::Rect& frame, const PNGImageIDs& ids) : Label(frame, std::string()) {
    ImageWidget::setImageIDs(ids);
}

// const_cast is used because text() is not const.
Label::Label(const Label& source)
    : Widget(kLabelType, source.frameInWindow(nullptr), const_cast<Label&>(source).text()),
      ImageWidget(),
      CustomEventsWidget(kLabelType) {
    style_ = source.style_;
    lightStyleColor_ = source.lightStyleColor_;
    darkStyleColor_ = source.darkStyleColor_;
    if (source.lightTextColor_ != nullptr && source.darkTextColor_ != nullptr)
        setTextColors(*source.lightTextColor_, *source.darkTextColor_);
    frameAdjustment_ = source.frameAdjustment_;
    // SVG ids take precedence over PNG ids, so only one kind of picture is copied. ImageWidget is
    // called directly because the new label has no images yet, and Label's setters would store
    // only the hover flag.
    setImageSize(source.imageSize());
    if (source.hasSVGImages()) {
        ImageWidget::setSVGIDs(source.svgIDs());
    } else if (source.hasPNGImages()) {
        ImageWidget::setImageIDs(source.imageIDs());
    }
    // This runs after the pictures, so a copied image label ignores it and keeps no text.
    setText(const_cast<Label&>(source).text());
    // Each callback the source has is cloned, so the copy gets its own callback objects.
    if (zel::core::Callback* callback = source.clickCallback()) setClickCallback(callback->clone());
    if (zel::core::Callback* callback = source.doubleClickCallback()) setDoubleClickCallback(callback->clone());
    if (zel::core::Callback* callback = source.dragOverCallback()) setDragOverCallback(callback->clone());
    if (zel::core::Callback* callback = source.dropCallback()) setDropCallback(callback->clone());
}

// Both back links are cleared so that no field or view keeps pointing at a deleted label. The
// pop-up is dropped and the heap colours are freed.
Label::~Label() {
    if (linkedField_ != nullptr) linkedField_->setBackLink(nullptr);
    if (linkedView_ != nullptr) linkedView_->setBackLink(nullptr);
    linkedField_ = nullptr;
    linkedView_ = nullptr;
    linkedPanel_ = nullptr;
    popup_.drop();
    deleteTextColors();
}

std::string Label::text() { return hasImage() ? std::string() : Widget::text(); }

void Label::setText(const std::string& text) {
    if (!hasImage()) Widget::setText(text);
}

std::int32_t Label::justification() const { return hasImage() ? 0 : TextWidget::justification(); }

void Label::setBold(bool bold) {
    if (!hasImage()) TextWidget::setBold(bold);
}

void Label::setItalic(bool italic) {
    if (!hasImage()) TextWidget::setItalic(italic);
}

void Label::setJustification(std::int32_t justification) {
    if (!hasImage()) TextWidget::setJustification(justification);
}

// A null window does nothing. The control kind is chosen here from hasImage() and cannot change
// later.
void Label::attachToWindow(Window* window) {
    if (window == nullptr) return;
    const bool image = hasImage();
    WinMfcLabelBase* control = nullptr;
    if (image) {
        control = new WinMfcImageLabel(this);
    } else {
        // A press is remembered so that a later move can start a drag of the text.
        setTracksMouseDown(true);
        control = new WinMfcTextLabel(this);
    }
    // Any control from an earlier attach is deleted before the new one takes its place.
    delete platformWindow_;
    platformWindow_ = control;
    const AIRect edges = frameInWindow(window).asAIRect();
    const RECT rect{edges.left, edges.top, edges.right, edges.bottom};
    // An image control gets an empty caption. Text is converted from UTF-8 to the UTF-16 the
    // control expects.
    const CStringW caption = image ? CStringW() : zel::plat::utf8ToUtf16(text());
    // BS_OWNERDRAW routes painting to the control's DrawItem, and BS_NOTIFY makes it report
    // clicks. The child id is the widget's id.
    control->Create(caption, WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_OWNERDRAW, rect, window->platformWindow(),
                    static_cast<UINT>(id()));
    // Only a text control needs a font.
    if (!image) updateFont();
    Widget::attachToWindow(window);
    controlCreated_ = true;
}

void Label::setStyle(std::int32_t style) {
    style_ = style;
    repaint();
}

void Label::styleColors(zel::aip::Color& light, zel::aip::Color& dark) const {
    light = lightStyleColor_;
    dark = darkStyleColor_;
}

void Label::setStyleColors(const zel::aip::Color& light, const zel::aip::Color& dark) {
    lightStyleColor_ = light;
    darkStyleColor_ = dark;
    repaint();
}

bool Label::textColors(zel::aip::Color& light, zel::aip::Color& dark) const {
    if (lightTextColor_ == nullptr || darkTextColor_ == nullptr) return false;
    light = *lightTextColor_;
    dark = *darkTextColor_;
    return true;
}

// The old pair is freed first, then both colours are allocated together, so textColors finds
// either both or neither.
void Label::setTextColors(const zel::aip::Color& light, const zel::aip::Color& dark) {
    deleteTextColors();
    lightTextColor_ = new zel::aip::Color(light);
    darkTextColor_ = new zel::aip::Color(dark);
    repaint();
}

void Label::deleteTextColors() {
    delete lightTextColor_;
    delete darkTextColor_;
    lightTextColor_ = nullptr;
    darkTextColor_ = nullptr;
}

// Only the first link found is dropped, checking panel, then field, then view. Because the setters
// keep at most one link, that is the current one.
void Label::dropLink() {
    if (linkedPanel_ != nullptr) {
        linkedPanel_ = nullptr;
        popup_.drop();
    } else if (linkedField_ != nullptr) {
        linkedField_->setBackLink(nullptr);
        linkedField_ = nullptr;
    } else if (linkedView_ != nullptr) {
        linkedView_->setBackLink(nullptr);
        linkedView_ = nullptr;
    }
}

// If label A already links field F, then B.setLinkedTextField(F) first calls
// A.setLinkedTextField(nullptr). That clears A's link and F's back link, and only then does B link
// F.
void Label::setLinkedTextField(LinkedText* field) {
    if (field != nullptr) {
        if (Label* previous = field->backLink()) previous->setLinkedTextField(nullptr);
        field->setBackLink(nullptr);
    }
    dropLink();
    linkedField_ = field;
    if (field != nullptr) field->setBackLink(this);
}

// This follows the same steps as setLinkedTextField, applied to a view.
void Label::setLinkedTextView(LinkedText* view) {
    if (view != nullptr) {
        if (Label* previous = view->backLink()) previous->setLinkedTextView(nullptr);
        view->setBackLink(nullptr);
    }
    dropLink();
    linkedView_ = view;
    if (view != nullptr) view->setBackLink(this);
}

Panel* Label::linkedPanel() {
    // Nothing tells a label that its panel went: the open-panel list does.
    PluginGlobals* globals = uiGlobals();
    // A missing globals object also counts as the panel having gone.
    if (linkedPanel_ != nullptr && (globals == nullptr || !globals->panels.contains(linkedPanel_))) {
        linkedPanel_ = nullptr;
        popup_.drop();
    }
    return linkedPanel_;
}

void Label::setLinkedPanel(Panel* panel) {
    if (linkedView_ != nullptr || linkedField_ != nullptr) dropLink();
    // The pop-up is dropped only when the panel changes, so linking the same panel again keeps an
    // open pop-up.
    if (panel != linkedPanel_) popup_.drop();
    linkedPanel_ = panel;
    repaint();
}

// The click callback runs even for a disabled label; only the linked action is skipped.
void Label::click() {
    ClickWidget::click();
    if (!enabled() || uiGlobals() == nullptr) return;
    // The field takes precedence over the view, though the setters leave at most one of them set.
    LinkedText* target = linkedField_ != nullptr ? linkedField_ : linkedView_;
    if (target != nullptr) {
        // To the end: the text's byte length falls short of a view's CR LF line ends.
        target->setSelection(0, LinkedText::kToTheEnd);
        return;
    }
    // This call may unlink a panel that has closed, and then nothing opens.
    if (linkedPanel() == nullptr) return;
    // A modal pop-up's run, and the events of its clones, may end this label.
    EventScope opening(this);
    togglePopup();
}

// If closeIfOpen closes a pop-up, closing was the toggle and nothing reopens.
void Label::togglePopup() {
    if (popup_.closeIfOpen()) return;
    Window* placed = window();
    CWnd* control = platformWindow();
    // The pop-up is placed only while the label has a live native control. Without one it opens
    // wherever the opener puts it.
    if (placed != nullptr && control != nullptr && control->GetSafeHwnd() != nullptr) placePopup(*placed, *control);
    BorderlessPanel* parent = PopupOpener::parentFor(placed);
    // With no borderless parent to open under, every open borderless panel is closed first.
    if (parent == nullptr) BorderlessPanel::closeAll();
    popup_.open(linkedPanel_, parent, nullptr);
}

void Label::placePopup(Window& placed, CWnd& control) {
    // Half a label height below the label, in pixels at the window's scale.
    RECT rect{};
    control.GetWindowRect(&rect);
    // For example, a 14-point label at scale 2 puts the pop-up 1.5 × 14 × 2 = 42 pixels below the
    // control's top.
    const double below = kPopupDrop * frame().size.height * uiScale(&placed);
    popup_.place(placed, *linkedPanel_, zel::aip::Point(rect.left, rect.top + below));
}

// For example, giving a text label PNG ids with hoverHighlight 1 stores only that flag, and
// hasImage() stays false.
void Label::setImageIDs(const PNGImageIDs& ids) {
    if (hasPNGImages())
        ImageWidget::setImageIDs(ids);
    else
        setHoverHighlightOnly(ids.hoverHighlight);
}

void Label::setSVGIDs(const SVGImageIDs& ids) {
    if (hasSVGImages())
        ImageWidget::setSVGIDs(ids);
    else
        setHoverHighlightOnly(ids.hoverHighlight);
}

// The flag is written into both id records, so hoverHighlight() sees it whichever kind of picture
// the label has.
void Label::setHoverHighlightOnly(std::uint8_t hoverHighlight) {
    PNGImageIDs png = imageIDs();
    png.hoverHighlight = hoverHighlight;
    ImageWidget::setImageIDs(png);
    SVGImageIDs svg = svgIDs();
    svg.hoverHighlight = hoverHighlight;
    ImageWidget::setSVGIDs(svg);
}

bool Label::hoverHighlight() const { return imageIDs().hoverHighlight != 0 || svgIDs().hoverHighlight != 0; }

}  // namespace zel::pui
