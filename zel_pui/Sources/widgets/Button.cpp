/*
 * Builds text and image buttons, copies them, attaches each as an owner-drawn control, and
 * measures caption widths. Both public constructors pass the private constructor a frame that is
 * already two points wider, and that constructor records the two-point offset. Whether a button
 * gets an image control or a text control is decided in attachToWindow from hasImage. The style is
 * stored and applied again to each new control.
 */
#include "zel_pui/Sources/widgets/Button.h"

#include "aip/events/ScheduledCallbacks.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlRect.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

namespace {

constexpr double kButtonHeight = 21.0;
// The control is this much wider than the frame clients set and read.
const zel::aip::Rect kAdjustment(0.0, 0.0, 2.0, 0.0);

}  // namespace

// The frame given here is the control frame, already widened by kAdjustment.
Button::Button(const zel::aip::Rect& controlFrame, const std::string& text)
    : Widget(kButtonType, controlFrame, text), CustomEventsWidget(kButtonType) {
    frameAdjustment_ = kAdjustment;
}

Button::Button(const zel::aip::Point& origin, double width, const std::string& caption, zel::core::Callback* click)
    : Button(zel::aip::Rect(origin.x, origin.y, width + 2.0, kButtonHeight), caption) {
    // Text buttons take the hover colours.
    PNGImageIDs png = imageIDs();
    png.hoverHighlight = 1;
    ImageWidget::setImageIDs(png);
    SVGImageIDs svg = svgIDs();
    svg.hoverHighlight = 1;
    ImageWidget::setSVGIDs(svg);
    setText(caption);
    setClickCallback(click);
}

Button::Button(ImageTag, const zel::aip::Rect& frame, const PNGImageIDs& ids, zel::core::Callback* click)
    : Button(frame + kAdjustment, std::string()) {
    ImageWidget::setImageIDs(ids);
    setClickCallback(click);
}

Button* Button::ButtonWithImages(const zel::aip::Rect& frame, const PNGImageIDs& ids, zel::core::Callback* click) {
    return new Button(ImageTag{}, frame, ids, click);
}

Button* Button::ButtonCopy(const Button& source) {
    // The cast is needed because text() is not const.
    auto& from = const_cast<Button&>(source);
    auto* copy = new Button(source.frameInWindow(nullptr), from.text());
    copy->frameAdjustment_ = source.frameAdjustment_;
    copy->setImageSize(source.imageSize());
    // When the source has both kinds, only its SVG ids are copied.
    if (source.hasSVGImages()) {
        copy->ImageWidget::setSVGIDs(source.svgIDs());
    } else if (source.hasPNGImages()) {
        copy->ImageWidget::setImageIDs(source.imageIDs());
    }
    // The copy gets its own clone of the click callback, never the source's object.
    if (zel::core::Callback* click = source.clickCallback()) copy->setClickCallback(click->clone());
    return copy;
}

std::string Button::text() { return hasImage() ? std::string() : Widget::text(); }

void Button::setText(const std::string& text) {
    if (!hasImage()) Widget::setText(text);
}

void Button::attachToWindow(Window* window) {
    if (window == nullptr) return;
    const bool image = hasImage();
    // An image button uses an image control and no caption, and a text button uses a text control.
    CButton* control = image ? static_cast<CButton*>(new WinMfcImageButton(this)) : new WinMfcTextButton(this);
    const RECT rect = roundedControlRect(*this, window);
    const CStringW caption = image ? CStringW() : zel::plat::utf8ToUtf16(text());
    control->Create(caption, WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_OWNERDRAW, rect, window->platformWindow(),
                    static_cast<UINT>(id()));
    delete platformWindow_;
    platformWindow_ = control;
    if (!image) updateFont();
    Widget::attachToWindow(window);
    // This puts the stored style on the new control and marks it for repainting.
    setStyle(style_);
    controlCreated_ = true;
}

void Button::setStyle(std::int32_t style) {
    style_ = style;
    // Before any control has a window handle, only the value is stored.
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr)
        InvalidateRgn(platformWindow_->GetSafeHwnd(), nullptr, FALSE);
}

double measureButtonWidth(const std::string& caption, double height, double fontSize) {
    HWND window = zel::aip::timerWindowHandle();
    if (window == nullptr) return 0;
    // A device context of its own: BeginPaint outside a paint would drop pending repaints.
    HDC dc = GetDC(window);
    LOGFONTW description{};
    // The height uses a fixed 96 DPI, so a 9-point font is 12 pixels high.
    description.lfHeight = -MulDiv(static_cast<int>(fontSize), 96, 72);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    wcscpy(description.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    // DT_CALCRECT moves the right edge to the width of the single-line text.
    RECT r{0, 0, 7, static_cast<LONG>(height)};
    const CStringW text = zel::plat::utf8ToUtf16(caption);
    DrawTextW(dc, text, -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window, dc);
    long width = r.right - r.left;
    const long lineHeight = r.bottom - r.top;
    // Without a measured line the caption is taken as one line.
    if (lineHeight > 0) {
        const double lines = height / lineHeight;
        // This divides a caption that would wrap. For a height of 40 and a line of 16, lines is
        // 2.5, so a width of 100 is divided by 2 and becomes 50. For a height of 30, lines is
        // 1.875 and the width stays as it is.
        if (lines >= 2.5) width /= static_cast<long>(lines / 1.25);
    }
    // The 20 pixels are added on top of the text width.
    return static_cast<double>(width + 20);
}

}  // namespace zel::pui
