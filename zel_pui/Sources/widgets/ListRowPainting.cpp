/*
 * These helpers are shared by list-row painting. They cover shutdown detection, the selected-row
 * colour, and a per-pass cache of PNG resources kept as id/bitmap pairs and drawn at their own
 * pixel size.
 */
#include "zel_pui/Sources/widgets/ListRowPainting.h"

#include "aip/ui/Color.h"
#include "core/detail/__IntPluginSubclass.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"

namespace zel::pui {

namespace {

constexpr double kUnfocusedSelectionGrey = 0.85;

}  // namespace

// This returns false when no plug-in instance exists, and true in any of the four shutdown states.
bool pluginWindingDown() {
    const zel::core::__IntPluginSubclass* plugin = zel::core::__IntPluginSubclass::instance();
    return plugin != nullptr &&
           (plugin->isPreShuttingDown() || plugin->isPreShutDown() || plugin->isShuttingDown() || plugin->isShutDown());
}

// Without focus, the row uses a grey with every channel at 0.85.
COLORREF selectedRowColor(bool focused) {
    if (focused) return GetSysColor(COLOR_HIGHLIGHT);
    return zel::aip::Color(kUnfocusedSelectionGrey, kUnfocusedSelectionGrey, kUnfocusedSelectionGrey, 1).asCOLORREF();
}

PassPictures::PassPictures() = default;

PassPictures::~PassPictures() = default;

void PassPictures::newPass() { loaded_.clear(); }

// The search is linear over this pass's ids, which suits the few pictures a page shows.
void PassPictures::draw(HDC dc, std::uint16_t id, int left, int top) {
    CGdiPlusBitmapResource* picture = nullptr;
    for (const auto& [loadedId, holder] : loaded_) {
        if (loadedId == id) picture = holder.get();
    }
    if (picture == nullptr) {
        auto holder = std::make_unique<CGdiPlusBitmapResource>();
        picture = holder.get();
        // A failed load is still stored, so the same id is not looked up again this pass; the
        // null-bitmap check below then skips drawing it.
        loadPNGResource(id, picture);
        loaded_.emplace_back(id, std::move(holder));
    }
    if (picture->bitmap == nullptr) return;
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(picture->bitmap, left, top, static_cast<INT>(picture->bitmap->GetWidth()),
                       static_cast<INT>(picture->bitmap->GetHeight()));
}

}  // namespace zel::pui
