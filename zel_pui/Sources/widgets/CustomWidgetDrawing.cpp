// The custom widget's drawing primitives: points to pixels at the window's scale, rounded
// half away from zero, in the drawing colour, on the control's context of the current
// paint. GDI objects are selected for one call and the previous ones put back.
#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "aip/fonts/Font.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"
#include "zel_pui/Sources/ui/RoundedRectPath.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"

namespace zel::pui {

namespace {

// Scales a point to pixels, and asAIPoint does the rounding. Example: at scale 1.5, (3, 5) becomes
// (4.5, 7.5) and then (5, 8).
POINT scaled(const zel::aip::Point& point, double s) {
    const AIPoint p = zel::aip::Point(point.x * s, point.y * s).asAIPoint();
    return POINT{p.h, p.v};
}

// Origin and size are both multiplied before asRECT. Example: at scale 2, origin (2, 2) with size
// 10×4 becomes origin (4, 4) with size 20×8.
RECT scaled(const zel::aip::Rect& rect, double s) {
    return zel::aip::Rect(rect.origin.x * s, rect.origin.y * s, rect.size.width * s, rect.size.height * s).asRECT();
}

// Selects a GDI object into the context for one call; deletes it after putting back the
// previous one.
class Selected {
public:
    // The previous object is saved here so the destructor can select it back before deleting; GDI
    // must not delete an object while it is selected into a context. Pass owned as false for stock
    // objects, which must not be deleted.
    Selected(HDC dc, HGDIOBJ object, bool owned = true) : dc_(dc), object_(object), owned_(owned) {
        previous_ = SelectObject(dc, object);
    }
    ~Selected() {
        SelectObject(dc_, previous_);
        if (owned_) DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    bool owned_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace

// Null unless the widget has a native control, sits in a window and drawContext() answers, which
// it does only while drawing_ is set; every primitive returns at once on null.
HDC CustomWidget::drawingContext() const {
    CDC* context = drawContext();
    return platformWindow_ != nullptr && window() != nullptr && context != nullptr ? context->GetSafeHdc() : nullptr;
}

double CustomWidget::scale() const { return uiScale(window()); }

// Copies the four channels one by one into the stored colour.
void CustomWidget::setDrawColor(const zel::aip::Color& color) {
    drawColor_.red = color.red;
    drawColor_.green = color.green;
    drawColor_.blue = color.blue;
    drawColor_.alpha = color.alpha;
}

void CustomWidget::drawLine(const zel::aip::Point& from, const zel::aip::Point& to) {
    HDC dc = drawingContext();
    if (dc == nullptr) return;
    const double s = scale();
    const POINT a = scaled(from, s);
    const POINT b = scaled(to, s);
    const COLORREF color = drawColor_.asCOLORREF();
    // The pen is one pixel wide at any scale and is freed when pen goes out of scope, after the
    // line.
    Selected pen(dc, CreatePen(PS_SOLID, 1, color));
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
    SetPixel(dc, b.x, b.y, color);  // GDI leaves the end point out
}

void CustomWidget::drawRect(const zel::aip::Rect& rect, bool filled) {
    HDC dc = drawingContext();
    if (dc == nullptr) return;
    // The filled flag chooses between fillRect and frameRect; both take the stored colour.
    const RECT r = scaled(rect, scale());
    (filled ? fillRect : frameRect)(dc, r, drawColor_);
}

void CustomWidget::drawRoundedRect(const zel::aip::Rect& rect, double radius, bool filled) {
    HDC dc = drawingContext();
    if (dc == nullptr) return;
    const double s = scale();
    // The radius is capped at half the shorter side in points, then scaled. Example: radius 10 on
    // a 12×30 rect gives min(10, 6, 15) = 6, which becomes 12 pixels at scale 2.
    const double r = s * std::min({radius, rect.size.width / 2, rect.size.height / 2});
    // GDI+ draws on the same context so that the rounded edges are antialiased.
    Gdiplus::Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
    PathWrapper wrapper{path.native()};
    roundedRectPath(wrapper, zel::aip::Rect(scaled(rect, s)), r);
    path.CloseFigure();
    const Gdiplus::Color color = gdipColor(drawColor_);  // opaque: the alpha is not used
    // A filled shape is filled first and then outlined in the same colour, so its edge matches an
    // unfilled one.
    if (filled) {
        Gdiplus::SolidBrush brush(color);
        graphics.FillPath(&brush, &path);
    }
    Gdiplus::Pen pen(color, 1.0f);
    graphics.DrawPath(&pen, &path);
}

void CustomWidget::drawEllipse(const zel::aip::Rect& rect, bool filled) {
    HDC dc = drawingContext();
    if (dc == nullptr) return;
    const RECT r = scaled(rect, scale());
    Selected pen(dc, CreatePen(PS_SOLID, 1, drawColor_.asCOLORREF()));
    // An unfilled ellipse selects the stock null brush, passed as not owned so it is never
    // deleted. Ellipse paints the outline with the pen and the inside with the brush.
    Selected brush(dc, filled ? CreateSolidBrush(drawColor_.asCOLORREF()) : GetStockObject(NULL_BRUSH), filled);
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
}

void CustomWidget::drawPolygon(const std::vector<zel::aip::Point>& points, bool filled) {
    HDC dc = drawingContext();
    if (dc == nullptr || points.empty()) return;
    // The unfilled form calls drawLine for each consecutive pair, so a single point draws nothing
    // and each segment gets drawLine's end pixel.
    if (!filled) {
        for (std::size_t i = 1; i < points.size(); ++i) drawLine(points[i - 1], points[i]);
        return;
    }
    const double s = scale();
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    // All points are scaled into one array so that Polygon closes and fills the shape in one call.
    for (const zel::aip::Point& point : points) pixels.push_back(scaled(point, s));
    Selected pen(dc, CreatePen(PS_SOLID, 1, drawColor_.asCOLORREF()));
    Selected brush(dc, CreateSolidBrush(drawColor_.asCOLORREF()));
    Polygon(dc, pixels.data(), static_cast<int>(pixels.size()));
}

void CustomWidget::drawImage(const zel::aip::Point& topLeft, std::uint16_t pngId) {
    HDC dc = drawingContext();
    if (dc == nullptr || pngId == 0) return;
    CGdiPlusBitmapResource picture;
    // Nothing is drawn when loading fails or yields no bitmap.
    if (!loadPNGResource(pngId, &picture) || picture.bitmap == nullptr) return;
    const POINT at = scaled(topLeft, scale());
    Gdiplus::Graphics graphics(dc);
    // Only the position is scaled; the picture keeps its own pixel width and height at any UI
    // scale.
    graphics.DrawImage(picture.bitmap, INT(at.x), INT(at.y), INT(picture.bitmap->GetWidth()),
                       INT(picture.bitmap->GetHeight()));
}

void CustomWidget::drawText(const zel::aip::Point& topLeft, const std::string& text, const zel::aip::Font* font,
                            double size) {
    HDC dc = drawingContext();
    if (dc == nullptr || text.empty()) return;
    const double s = scale();
    const CStringW face = zel::plat::utf8ToUtf16(font != nullptr ? font->fontName() : std::string());
    // A negative height asks GDI for that character height. Example: size 12 at a context dpi of
    // 96 gives -MulDiv(12, 96, 72) = -16; a fractional size is truncated first.
    const int height = -MulDiv(static_cast<int>(size), scaledDpi(dc), 72);
    Selected selectedFont(dc, CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                          face.GetString()));
    const POINT at = scaled(topLeft, s);
    const zel::aip::Rect frame = frameInWindow(nullptr);
    // The box runs from the scaled point to the control's own size in pixels, which is its
    // bottom-right corner in the control's coordinates; DrawTextW keeps the single line within it.
    RECT box{at.x, at.y, static_cast<LONG>(std::lround(s * frame.size.width)),
             static_cast<LONG>(std::lround(s * frame.size.height))};
    const CStringW wide = zel::plat::utf8ToUtf16(text);
    // The transparent background and the text colour are set for this call only, and the previous
    // mode and colour are restored afterwards.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, drawColor_.asCOLORREF());
    DrawTextW(dc, wide.GetString(), -1, &box, DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

}  // namespace zel::pui
