// Holders of GDI+ bitmaps, and the loading of the plug-in's PNG pictures into them.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

class CGdiPlusBitmap {
public:
    CGdiPlusBitmap() = default;
    CGdiPlusBitmap(const CGdiPlusBitmap&) = delete;
    CGdiPlusBitmap& operator=(const CGdiPlusBitmap&) = delete;
    virtual ~CGdiPlusBitmap();

    Gdiplus::Bitmap* bitmap = nullptr;  // owned
};

// A bitmap decoded from encoded bytes that GDI+ may go on reading: the block holding
// them stays locked for as long as the bitmap lives.
class CGdiPlusBitmapResource : public CGdiPlusBitmap {
public:
    ~CGdiPlusBitmapResource() override;

    // Deletes the bitmap, then unlocks and frees the block.
    void empty();

    HGLOBAL block = nullptr;  // owned, locked while set
};

namespace zel::pui {

// Reads the "PNGI" resource with this id and decodes it into the holder, replacing what
// it held. False when the id is 0, there is no holder, no such resource, or the resource
// does not decode (the holder is then left empty).
bool loadPNGResource(std::uint16_t id, CGdiPlusBitmapResource* holder);

}  // namespace zel::pui
