#include "zel_pui/Sources/ui/Cursor.h"

#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"
#include "zel_pui/Sources/ui/WindowScale.h"

namespace zel::pui {

namespace {

constexpr double kStepFactors[] = {1, 1.5, 2, 3, 4};

// The scale above which each step from 1.5 on is shown.
constexpr double kStepThresholds[] = {0, 1.01, 1.51, 2.01, 3.01};

// Transparent white: the picture's own alpha shapes the cursor.
constexpr Gdiplus::ARGB kBackground = 0x00FFFFFF;

// A Windows cursor of the picture with this id, or null when it cannot be read or decoded.
HCURSOR makeCursor(std::uint16_t id, const zel::aip::Point& hotSpot, double factor) {
    CGdiPlusBitmapResource picture;
    if (!loadPNGResource(id, &picture) || picture.bitmap == nullptr) return nullptr;
    ICONINFO info{};
    info.fIcon = FALSE;
    info.xHotspot = DWORD(zel::geo::roundHalfAwayFromZero(hotSpot.x * factor));
    info.yHotspot = DWORD(zel::geo::roundHalfAwayFromZero(hotSpot.y * factor));
    HCURSOR cursor = nullptr;
    if (picture.bitmap->GetHBITMAP(Gdiplus::Color(kBackground), &info.hbmColor) == Gdiplus::Ok &&
        picture.bitmap->GetHBITMAP(Gdiplus::Color(kBackground), &info.hbmMask) == Gdiplus::Ok) {
        cursor = CreateIconIndirect(&info);
    }
    // The cursor keeps copies of its bitmaps.
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return cursor;
}

}  // namespace

Cursor::Cursor(const ImageSet& images, const zel::aip::Point& hotSpot) : images_(images), hotSpot_(hotSpot) {
    for (std::size_t step = 0; step < images_.size() && images_[step] != 0; ++step) {
        cursors_[step] = makeCursor(images_[step], hotSpot_, kStepFactors[step]);
        if (cursors_[step] == nullptr) break;
    }
}

Cursor::~Cursor() {
    for (HCURSOR cursor : cursors_) {
        if (cursor != nullptr) DestroyIcon(cursor);
    }
}

void Cursor::set() {
    const double scale = windowScaleFactor(GetActiveWindow());
    std::size_t step = cursors_.size() - 1;
    while (step > 0 && (cursors_[step] == nullptr || !(scale > kStepThresholds[step]))) --step;
    if (cursors_[step] != nullptr) SetCursor(cursors_[step]);
}

}  // namespace zel::pui
