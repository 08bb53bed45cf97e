// Drawing on device contexts: fills, frames, lines, pixels and text runs, rasterized with
// cairo onto the window's surface (or a memory context's bitmap) and written to the draw
// record. Coordinates are logical pixels from the context's origin; a line leaves out its
// last point, as GDI's lines do.
#include "internal.h"
#include "internal_font_render.h"
#include "internal_gdi.h"

#include <algorithm>
#include <cstdlib>

using namespace win32impl;

namespace {

// Right and bottom are exclusive. A null cairo context, as for the screen, or an empty or inverted
// box draws nothing.
void fillBox(cairo_t* cr, double l, double t, double r, double b, COLORREF color) {
    if (!cr || r <= l || b <= t) return;
    setSourceColor(cr, color);
    drawingLibrary().cairo_rectangle(cr, l, t, r - l, b - t);
    drawingLibrary().cairo_fill(cr);
}

// The pointer stays valid only while the GDI lock is held.
Context* findContext(Gdi& g, HDC dc) {
    const auto it = g.contexts.find(gdiKey(dc));
    return it == g.contexts.end() ? nullptr : &it->second;
}

// The surface a context draws on: its window's surface, or a view of the bitmap selected
// into a memory context (made in `view`); null for the screen and a bare memory context.
cairo_surface_t* targetSurface(Gdi& g, const Context& c, std::optional<BitmapSurface>& view) {
    if (c.kind == ContextKind::Window) {
        const auto it = g.surfaces.find(c.surface);
        return it == g.surfaces.end() ? nullptr : it->second;
    }
    if (c.kind != ContextKind::Memory) return nullptr;
    // A stock bitmap means nothing has been selected yet, so there is nothing to draw on.
    GdiObject* bitmap = findObject(g, reinterpret_cast<void*>(c.bitmap), ObjectKind::Bitmap);
    if (!bitmap || bitmap->stock) return nullptr;
    view.emplace(*bitmap);
    return view->surface();
}

// Clips to the context's area and moves the origin to its logical (0, 0).
void clipTo(cairo_t* cr, const Context& c) {
    // The region's rectangles are in surface coordinates, so the clip is set before the
    // translation. Translating first would shift the clip by the origin.
    if (c.clip) {
        const int n = drawingLibrary().cairo_region_num_rectangles(c.clip);
        for (int i = 0; i < n; ++i) {
            cairo_rectangle_int_t r;
            drawingLibrary().cairo_region_get_rectangle(c.clip, i, &r);
            drawingLibrary().cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        drawingLibrary().cairo_clip(cr);
    }
    drawingLibrary().cairo_translate(cr, c.origin.x, c.origin.y);
}

// Runs `paint` with a cairo context on the context's target (null when it has none, as the
// screen context), translated to its origin and clipped; records what `paint` returns.
// False (ERROR_INVALID_HANDLE) for a dead context. Call without the GDI lock.
template <class Paint>
bool drawOn(HDC dc, Paint&& paint) {
    // paint runs while this lock is held, so it reads and changes gdi() without locking it.
    GdiLock lock(gdi().mutex);
    Gdi& g = gdi();
    Context* c = findContext(g, dc);
    if (!c) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    std::optional<BitmapSurface> bitmapView;
    cairo_surface_t* surface = targetSurface(g, *c, bitmapView);
    std::string entry;
    if (surface) {
        cairo_t* cr = drawingLibrary().cairo_create(surface);
        clipTo(cr, *c);
        entry = paint(cr, *c);
        drawingLibrary().cairo_destroy(cr);
    } else {
        entry = paint(nullptr, *c);
    }
    if (bitmapView) bitmapView->finish();
    // An empty entry records nothing, which paint uses when it fails or leaves recording to a
    // later call. The result is true whenever the context was live, so callers track paint's own
    // failures separately.
    if (!entry.empty()) record(*c, entry);
    return true;
}

// A 1-pixel-wide (or wider) pen line from a to b without b's pixel.
void strokeLine(cairo_t* cr, POINT a, POINT b, const GdiObject& pen) {
    if (!cr || pen.null || (a.x == b.x && a.y == b.y)) return;
    setSourceColor(cr, pen.color);
    const int w = pen.penWidth;
    // Horizontal and vertical lines are filled as rectangles, and b's pixel is dropped whichever
    // way the line runs. From (2,5) to (6,5) the line covers x = 2 to 5; from (6,5) to (2,5) it
    // covers 3 to 6. A width w is centred with (w - 1) / 2 pixels above or to the left, so w = 3
    // covers y - 1 to y + 1.
    if (a.y == b.y) {
        const LONG l = a.x < b.x ? a.x : b.x + 1;
        const LONG r = a.x < b.x ? b.x : a.x + 1;
        drawingLibrary().cairo_rectangle(cr, l, a.y - (w - 1) / 2, r - l, w);
        drawingLibrary().cairo_fill(cr);
    } else if (a.x == b.x) {
        const LONG t = a.y < b.y ? a.y : b.y + 1;
        const LONG bt = a.y < b.y ? b.y : a.y + 1;
        drawingLibrary().cairo_rectangle(cr, a.x - (w - 1) / 2, t, w, bt - t);
        drawingLibrary().cairo_fill(cr);
    } else {
        // Other slopes are stroked between pixel centres with antialiasing off. The default is
        // then restored for later drawing on the same cairo context.
        drawingLibrary().cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        drawingLibrary().cairo_set_line_width(cr, w);
        drawingLibrary().cairo_move_to(cr, a.x + 0.5, a.y + 0.5);
        drawingLibrary().cairo_line_to(cr, b.x + 0.5, b.y + 0.5);
        drawingLibrary().cairo_stroke(cr);
        drawingLibrary().cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }
}

std::string pointText(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

template <class Value, class Apply>
Value swapState(HDC dc, Value failed, Apply&& apply) {
    // previous keeps failed when the context is dead, since apply then never runs.
    Value previous = failed;
    drawOn(dc, [&](cairo_t*, Context& c) { return apply(c, previous); });
    return previous;
}

}  // namespace

namespace win32impl {

bool drawTextRuns(HDC dc, const std::vector<TextRun>& runs, const RECT* clip, const std::string& entry) {
    // The font is read under the lock and rendered outside it, then drawOn takes the lock again
    // and looks the context up a second time.
    LOGFONTW logFont{};
    {
        GdiLock lock(gdi().mutex);
        Context* c = findContext(gdi(), dc);
        if (!c) {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
        logFont = gdi().objects.at(c->font).font;
    }
    const RenderFont& font = renderFont(logFont);  // outside the GDI lock: it reads the catalog
    return drawOn(dc, [&](cairo_t* cr, Context& c) {
        const std::string line = entry + " " + colorText(c.textColor);
        // With no surface the text is still recorded, with its colour.
        if (!cr) return line;
        // clip is in logical coordinates, since drawOn has already moved the origin.
        if (clip) {
            drawingLibrary().cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left,
                                             clip->bottom - clip->top);
            drawingLibrary().cairo_clip(cr);
        }
        for (const TextRun& run : runs) {
            // In opaque mode each run's box, the text width by the font's height, is filled with
            // the background colour before the glyphs are drawn.
            if (c.bkMode == OPAQUE)
                fillBox(cr, run.x, run.y, run.x + textWidth(font, run.text), run.y + font.metrics.tmHeight, c.bkColor);
            setSourceColor(cr, c.textColor);
            showText(cr, font, run.x, run.y, run.text);
        }
        return line;
    });
}

bool drawWithCairo(HDC dc, const std::function<std::string(cairo_t*)>& paint) {
    return drawOn(dc, [&](cairo_t* cr, Context&) { return paint(cr); });
}

bool drawWithContext(HDC dc, const std::function<std::string(cairo_t*, Context&)>& paint) {
    return drawOn(dc, paint);
}

// COLORREF keeps red in the low byte. Each channel is scaled to 0..1, so RGB(255, 128, 0) becomes
// (1.0, 0.502, 0.0).
void setSourceColor(cairo_t* cr, COLORREF color) {
    drawingLibrary().cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                                          GetBValue(color) / 255.0);
}

// Gives "null", or the colour and width, in the form draw records use.
std::string penText(const GdiObject& pen) {
    return pen.null ? std::string("null") : colorText(pen.color) + " " + std::to_string(pen.penWidth);
}

}  // namespace win32impl

extern "C" {

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    // A null rectangle fails with no error code set.
    if (!lprc) return 0;
    bool ok = true;
    const bool live = drawOn(hDC, [&](cairo_t* cr, Context&) -> std::string {
        bool isNull = false;
        const auto color = brushColor(gdi(), hbr, &isNull);
        // An unusable brush records nothing and fails with ERROR_INVALID_HANDLE. A null brush
        // draws nothing but is still recorded.
        if (!color) {
            ok = false;
            return {};
        }
        if (!isNull) fillBox(cr, lprc->left, lprc->top, lprc->right, lprc->bottom, *color);
        return "FillRect " + rectText(*lprc) + " " + (isNull ? std::string("null") : colorText(*color));
    });
    if (live && !ok) SetLastError(ERROR_INVALID_HANDLE);
    return live && ok ? 1 : 0;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    if (!lprc) return 0;
    bool ok = true;
    const bool live = drawOn(hDC, [&](cairo_t* cr, Context&) -> std::string {
        bool isNull = false;
        const auto color = brushColor(gdi(), hbr, &isNull);
        if (!color) {
            ok = false;
            return {};
        }
        const RECT& r = *lprc;
        // Draws four one-pixel strips along the inside edges of the rectangle. An empty rectangle
        // is only recorded.
        if (!isNull && r.right > r.left && r.bottom > r.top) {
            fillBox(cr, r.left, r.top, r.right, r.top + 1, *color);
            fillBox(cr, r.left, r.bottom - 1, r.right, r.bottom, *color);
            fillBox(cr, r.left, r.top, r.left + 1, r.bottom, *color);
            fillBox(cr, r.right - 1, r.top, r.right, r.bottom, *color);
        }
        return "FrameRect " + rectText(r) + " " + (isNull ? std::string("null") : colorText(*color));
    });
    return live && ok ? 1 : 0;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    if (rop != PATCOPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return drawOn(hdc, [&](cairo_t* cr, Context& c) {
        const GdiObject& brush = gdi().objects.at(c.brush);
        // Negative sizes are normalised: x = 10 with w = -4 fills from 6 to 10. The context's
        // selected brush supplies the colour.
        const RECT r{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
        if (!brush.null) fillBox(cr, r.left, r.top, r.right, r.bottom, brush.color);
        return "PatBlt " + rectText(r) + " " + (brush.null ? std::string("null") : colorText(brush.color));
    }) ? TRUE : FALSE;
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    if (rop != SRCCOPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool sourceLive = true;
    const bool live = drawOn(hdc, [&](cairo_t* cr, Context&) -> std::string {
        Gdi& g = gdi();  // locked by drawOn
        Context* source = findContext(g, hdcSrc);
        if (!source) {
            sourceLive = false;
            return {};
        }
        std::optional<BitmapSurface> sourceView;
        cairo_surface_t* from = targetSurface(g, *source, sourceView);
        // If either side lacks a surface, the copy is skipped but the blit is still recorded. With
        // x = 10, x1 = 3 and a source origin of 0, the source surface is placed at 7, so its pixel
        // 3 lands on 10. The destination origin is already applied by drawOn's translation.
        if (cr && from) {
            // The source's logical (x1, y1) lands on the destination's (x, y).
            drawingLibrary().cairo_set_source_surface(cr, from, x - x1 - source->origin.x, y - y1 - source->origin.y);
            // SOURCE replaces the destination pixels rather than blending with them.
            drawingLibrary().cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            drawingLibrary().cairo_rectangle(cr, x, y, cx, cy);
            drawingLibrary().cairo_fill(cr);
        }
        return "BitBlt " + rectText(RECT{x, y, x + cx, y + cy}) + " from " + source->label + " " +
               pointText(POINT{x1, y1}) + " SRCCOPY";
    });
    // A dead source fails with ERROR_INVALID_HANDLE. A dead destination has already set that code
    // inside drawOn.
    if (live && !sourceLive) SetLastError(ERROR_INVALID_HANDLE);
    return live && sourceLive ? TRUE : FALSE;
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
    if (!lprect) return ERROR;
    GdiLock lock(gdi().mutex);
    Context* c = findContext(gdi(), hdc);
    if (!c) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    if (!c->clip) {  // memory and screen contexts: the bitmap or the screen
        const GdiObject* b = c->bitmap ? findObject(gdi(), reinterpret_cast<void*>(c->bitmap)) : nullptr;
        *lprect = b ? RECT{0, 0, b->width, b->height} : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return SIMPLEREGION;
    }
    cairo_rectangle_int_t e;
    drawingLibrary().cairo_region_get_extents(c->clip, &e);
    *lprect = RECT{e.x - c->origin.x, e.y - c->origin.y, e.x + e.width - c->origin.x, e.y + e.height - c->origin.y};
    const int n = drawingLibrary().cairo_region_num_rectangles(c->clip);
    // The region kind follows the rectangle count: none, one or several.
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
    if (!lprc) return FALSE;
    return drawOn(hDC, [&](cairo_t* cr, Context&) {
        const RECT& r = *lprc;
        if (cr) {
            // Every other pixel of the outline inverted, as the dotted focus rectangle is.
            drawingLibrary().cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
            drawingLibrary().cairo_set_source_rgb(cr, 1, 1, 1);
            for (LONG x = r.left; x < r.right; x += 2) {
                drawingLibrary().cairo_rectangle(cr, x, r.top, 1, 1);
                drawingLibrary().cairo_rectangle(cr, x, r.bottom - 1, 1, 1);
            }
            // The sides start two below the top so the dots keep alternating from the corner dot.
            // For (0,0,6,6) the top and bottom rows get x = 0, 2, 4 and the sides get y = 2, 4.
            for (LONG y = r.top + 2; y < r.bottom - 1; y += 2) {
                drawingLibrary().cairo_rectangle(cr, r.left, y, 1, 1);
                drawingLibrary().cairo_rectangle(cr, r.right - 1, y, 1, 1);
            }
            drawingLibrary().cairo_fill(cr);
        }
        return "DrawFocusRect " + rectText(r);
    }) ? TRUE : FALSE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return drawOn(hdc, [&](cairo_t*, Context& c) {
        // The old position is handed back before it is replaced. Nothing is drawn; the move is
        // only recorded.
        if (lppt) *lppt = c.position;
        c.position = POINT{x, y};
        return "MoveToEx " + pointText(c.position);
    }) ? TRUE : FALSE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    return drawOn(hdc, [&](cairo_t* cr, Context& c) {
        const GdiObject& pen = gdi().objects.at(c.pen);
        const POINT from = c.position;
        // The position moves to the end point even with no surface, so the next LineTo starts
        // there.
        c.position = POINT{x, y};
        strokeLine(cr, from, c.position, pen);
        return "LineTo " + pointText(from) + "-" + pointText(c.position) + " " + penText(pen);
    }) ? TRUE : FALSE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    // Fewer than two points cannot make a segment.
    if (!apt || cpt < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return drawOn(hdc, [&](cairo_t* cr, Context& c) {
        const GdiObject& pen = gdi().objects.at(c.pen);
        std::string entry = "Polyline";
        // Each segment starts where the previous one ends. The current position is neither read
        // nor moved.
        for (int i = 0; i < cpt; ++i) {
            entry += " " + pointText(apt[i]);
            if (i > 0) strokeLine(cr, apt[i - 1], apt[i], pen);
        }
        return entry + " " + penText(pen);
    }) ? TRUE : FALSE;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    // The high byte of the COLORREF is dropped. The colour set is returned as it is, or
    // CLR_INVALID for a dead context.
    const COLORREF rgb = color & 0xFFFFFF;
    const bool live = drawOn(hdc, [&](cairo_t* cr, Context&) {
        fillBox(cr, x, y, x + 1, y + 1, rgb);
        return "SetPixel " + pointText(POINT{x, y}) + " " + colorText(rgb);
    });
    return live ? rgb : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    // Returns the old colour, or CLR_INVALID when the context is dead.
    return swapState<COLORREF>(hdc, CLR_INVALID, [&](Context& c, COLORREF& previous) {
        previous = c.textColor;
        c.textColor = color & 0xFFFFFF;
        return "SetTextColor " + colorText(c.textColor);
    });
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    return swapState<COLORREF>(hdc, CLR_INVALID, [&](Context& c, COLORREF& previous) {
        previous = c.bkColor;
        c.bkColor = color & 0xFFFFFF;
        return "SetBkColor " + colorText(c.bkColor);
    });
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    // Only the two modes are accepted, and 0 doubles as the failure result.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return swapState<int>(hdc, 0, [&](Context& c, int& previous) {
        previous = c.bkMode;
        c.bkMode = mode;
        return std::string("SetBkMode ") + (mode == TRANSPARENT ? "transparent" : "opaque");
    });
}

// A dead context returns CLR_INVALID with no error code set.
COLORREF WINAPI GetTextColor(HDC hdc) {
    GdiLock lock(gdi().mutex);
    const Context* c = findContext(gdi(), hdc);
    return c ? c->textColor : CLR_INVALID;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    GdiLock lock(gdi().mutex);
    const Context* c = findContext(gdi(), hdc);
    return c ? c->bkColor : CLR_INVALID;
}

int WINAPI GetBkMode(HDC hdc) {
    GdiLock lock(gdi().mutex);
    const Context* c = findContext(gdi(), hdc);
    return c ? c->bkMode : 0;
}

BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                        const INT* lpDx) {
    (void)lpDx;  // glyphs keep their own advances
    // A null string draws empty text. Otherwise lpString must hold c characters.
    const std::wstring text = lpString ? std::wstring(lpString, c) : std::wstring();
    std::string entry = "ExtTextOutW " + pointText(POINT{x, y}) + " " + quoted(text);
    if ((options & ETO_OPAQUE) && lprect) {
        // The rectangle is filled in the background colour before the text is drawn.
        const bool live = drawOn(hdc, [&](cairo_t* cr, Context& context) {
            fillBox(cr, lprect->left, lprect->top, lprect->right, lprect->bottom, context.bkColor);
            entry += " opaque " + rectText(*lprect) + " " + colorText(context.bkColor);
            // The fill adds to the entry and records nothing itself, so drawTextRuns records text
            // and fill as one line.
            return std::string();
        });
        // A dead context fails here with the error drawOn set.
        if (!live) return FALSE;
    }
    // ETO_CLIPPED hands the rectangle to drawTextRuns as a clip. Without that flag the text may
    // run past the rectangle.
    return drawTextRuns(hdc, {TextRun{x, y, text}}, (options & ETO_CLIPPED) ? lprect : nullptr, entry) ? TRUE : FALSE;
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
    const auto selected = selectedFont(hdc);
    // A dead context gets ERROR_INVALID_HANDLE and any other bad argument ERROR_INVALID_PARAMETER.
    // c = 0 with a null string is valid and measures nothing.
    if (!selected || !psizl || c < 0 || (c > 0 && !lpString)) {
        SetLastError(selected ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const RenderFont& font = renderFont(selected->logFont);
    psizl->cx = textWidth(font, std::wstring_view(lpString ? lpString : L"", static_cast<std::size_t>(c)));
    // The height is the font's full height, whatever the text.
    psizl->cy = font.metrics.tmHeight;
    return TRUE;
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm) {
    const auto selected = selectedFont(hdc);
    if (!selected || !lptm) {
        SetLastError(selected ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *lptm = renderFont(selected->logFont).metrics;
    return TRUE;
}

}  // extern "C"
