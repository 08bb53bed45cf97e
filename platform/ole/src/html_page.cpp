// The one kind of page the stand-in browser lays out: a body of one background colour
// holding a box of W x H pixels (overflow hidden) with an inline SVG picture. Whitespace
// between the page's tokens does not matter; any other markup shows only the background.
#include "internal_browser.h"

#include <regex>

#include "../../win32/src/internal_own_libraries.h"
#include "svg_renderer.h"

namespace oleimpl {

namespace {

std::string withoutWhitespace(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f') out += c;
    return out;
}

// rgb(R,G,B) from three matched channels; nothing when a channel is above 255.
std::optional<COLORREF> rgbOf(const std::smatch& m, std::size_t first) {
    int channels[3];
    for (std::size_t i = 0; i < 3; ++i) {
        channels[i] = std::stoi(m[first + i].str());
        if (channels[i] > 255) return std::nullopt;
    }
    return RGB(channels[0], channels[1], channels[2]);
}

const std::regex& pageHead() {
    static const std::regex head(
        R"(<html><head><stylemedia="all">body\{margin:0;padding:0;width:100%;height:100%;)"
        R"(background-color:rgb\((\d{1,3}),(\d{1,3}),(\d{1,3})\);\})"
        R"(\.force_bg:before\{content:'';display:block;position:absolute;top:0;right:0;left:0;z-index:-1;)"
        R"(border-bottom:\d{1,6}pxsolidrgb\(\d{1,3},\d{1,3},\d{1,3}\);\}</style></head>)"
        R"(<body><divclass="force_bg"style="width:(\d{1,6})px;height:(\d{1,6})px;overflow:hidden;">)");
    return head;
}

// An inline picture is in the SVG namespace without saying so; a document of its own must say it.
std::string withNamespaces(std::string svg) {
    const std::size_t tagEnd = svg.find('>');
    const std::string rootTag = svg.substr(0, tagEnd);
    std::string added;
    if (rootTag.find("xmlns=") == std::string::npos) added += " xmlns=\"http://www.w3.org/2000/svg\"";
    if (svg.find("xlink:") != std::string::npos && rootTag.find("xmlns:xlink=") == std::string::npos)
        added += " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    return svg.insert(4, added);
}

}  // namespace

PageLayout layoutOf(const std::string& bodyHtml) {
    PageLayout layout;
    const std::string squeezed = withoutWhitespace(bodyHtml);
    std::smatch m;
    static const std::regex background(R"(body\{[^}]*background-color:rgb\((\d{1,3}),(\d{1,3}),(\d{1,3})\))");
    if (std::regex_search(squeezed, m, background))
        if (const auto color = rgbOf(m, 1)) layout.background = *color;

    const std::size_t svgStart = bodyHtml.find("<svg");
    const std::size_t svgEnd = bodyHtml.rfind("</svg>");
    if (svgStart == std::string::npos || svgEnd == std::string::npos || svgEnd < svgStart) return layout;
    const std::string head = withoutWhitespace(std::string_view(bodyHtml).substr(0, svgStart));
    const std::string tail = withoutWhitespace(std::string_view(bodyHtml).substr(svgEnd + 6));
    if (tail != "</div></body></html>" || !std::regex_match(head, m, pageHead()) || !rgbOf(m, 1)) return layout;
    layout.hasPicture = true;
    layout.boxWidth = std::stoi(m[4].str());
    layout.boxHeight = std::stoi(m[5].str());
    layout.svg = withNamespaces(bodyHtml.substr(svgStart, svgEnd + 6 - svgStart));
    return layout;
}

bool drawPage(cairo_t* cr, const PageLayout& layout, int width, int height) {
    drawingLibrary().cairo_save(cr);
    drawingLibrary().cairo_set_source_rgb(cr, GetRValue(layout.background) / 255.0,
                                          GetGValue(layout.background) / 255.0, GetBValue(layout.background) / 255.0);
    drawingLibrary().cairo_rectangle(cr, 0, 0, width, height);
    drawingLibrary().cairo_fill(cr);
    drawingLibrary().cairo_restore(cr);
    if (!layout.hasPicture) return true;
    std::string why;
    const auto* renderer = win32impl::ownLibrary<SvgRenderer>(kSvgRendererLibrary, kSvgRendererEntry, why);
    if (renderer == nullptr) return false;
    renderer->draw(cr, layout.svg, layout.boxWidth, layout.boxHeight);
    return true;
}

}  // namespace oleimpl
