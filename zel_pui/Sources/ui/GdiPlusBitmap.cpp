/*
 * Manages GDI+ bitmap lifetimes and turns the plug-in's PNG resources into bitmaps.
 * loadPNGResource reads the resource bytes, decodeInto copies them into a movable global block
 * that stays locked in the holder, and GDI+ decodes from a stream over that block. The stream does
 * not free the block; the holder's empty() deletes the bitmap before unlocking and freeing it.
 */
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"

#include <cstring>
#include <vector>

#include "zel_pui/Sources/PluginResource.h"

CGdiPlusBitmap::~CGdiPlusBitmap() { delete bitmap; }

CGdiPlusBitmapResource::~CGdiPlusBitmapResource() { empty(); }

void CGdiPlusBitmapResource::empty() {
    delete bitmap;
    bitmap = nullptr;
    if (block != nullptr) {
        GlobalUnlock(block);
        GlobalFree(block);
        block = nullptr;
    }
}

namespace zel::pui {

namespace {

// Decodes the bytes into the holder from a locked copy of them; the holder stays empty
// when any step fails.
void decodeInto(const std::vector<std::uint8_t>& bytes, CGdiPlusBitmapResource& holder) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (block == nullptr) return;
    void* copy = GlobalLock(block);
    if (copy == nullptr) {
        GlobalFree(block);
        return;
    }
    // Stored in the holder before decoding, so a failed decode frees the block through empty().
    holder.block = block;
    std::memcpy(copy, bytes.data(), bytes.size());
    IStream* stream = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(block, FALSE, &stream))) {
        holder.bitmap = Gdiplus::Bitmap::FromStream(stream, FALSE);
        stream->Release();
    }
    if (holder.bitmap == nullptr || holder.bitmap->GetLastStatus() != Gdiplus::Ok) holder.empty();
}

}  // namespace

bool loadPNGResource(std::uint16_t id, CGdiPlusBitmapResource* holder) {
    if (id == 0 || holder == nullptr) return false;
    std::vector<std::uint8_t> bytes;
    if (!readPluginResource(kPNGResourceType, static_cast<std::int16_t>(id), bytes)) return false;
    // Emptied only once the resource is found; a missing resource leaves the holder's old bitmap
    // in place.
    holder->empty();
    if (!bytes.empty()) decodeInto(bytes, *holder);
    return holder->bitmap != nullptr;
}

}  // namespace zel::pui
