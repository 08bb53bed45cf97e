// SVG pictures: the plug-in's SVG markup resources drawn by a hidden browser view into
// GDI+ bitmaps. The view, its host window and the rendered bitmaps live in the UI globals
// for as long as the plug-in runs; each picture is rendered once per background, theme
// brightness and pixel size.
#pragma once
#include <afxhtml.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "aip/geo/Size.h"
#include "aip/ui/Color.h"
#include "zel_pui/Sources/ui/ContainedWindowProc.h"

class CGdiPlusBitmapResource;

namespace zel::pui {

// An HTML view that remembers whether its latest navigation has finished.
class __WinMfcHtmlSvgHelper : public ContainedWindowProc<CHtmlView> {
public:
    void OnNavigateComplete2(LPCWSTR url) override;
    // Clears the loaded flag and navigates.
    virtual void navigate(LPCWSTR url);

    bool loaded = false;
};

// What the UI globals keep for SVG pictures; made on the first rendering.
struct SvgPictures {
    SvgPictures() = default;
    SvgPictures(const SvgPictures&) = delete;
    SvgPictures& operator=(const SvgPictures&) = delete;
    ~SvgPictures();

    // Background (red << 24 | green << 16 | blue << 8 | brightness percentage), then the
    // pixel width and height: a picture asked for at another size is rendered again.
    using Key = std::tuple<std::uint32_t, std::int64_t, std::int64_t>;

    CWnd hostWindow;
    __WinMfcHtmlSvgHelper* view = nullptr;            // owned
    zel::aip::Size renderSize{1000.0, 1000.0};        // pixels
    std::map<std::uint16_t, std::map<Key, CGdiPlusBitmapResource*>> cache;  // bitmaps owned
};

// Renders the SVG resource with this id at the size (points) times the scale onto the
// background (the theme's panel colour when null). The holder stays owned by the cache.
// False, with `out` unchanged, when the id is 0, the UI globals are missing, there is no
// such resource, the browser does not load in time or the page cannot be drawn.
bool renderSVG(std::uint16_t id, const zel::aip::Size& size, double scale, CGdiPlusBitmapResource** out,
               const zel::aip::Color* background);

}  // namespace zel::pui
