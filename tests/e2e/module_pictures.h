// The "PNGI" pictures a plug-in module carries, read as the framework reads them.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstring>
#include <memory>
#include <utility>

// The picture's width and height, or -1 when the resource is missing or does not decode.
inline std::pair<int, int> modulePictureSize(HMODULE module, int id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNGI");
    if (found == nullptr) return {-1, -1};
    const DWORD size = SizeofResource(module, found);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), LockResource(LoadResource(module, found)), size);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(block, TRUE, &stream);
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
    stream->Release();
    if (bitmap->GetLastStatus() != Gdiplus::Ok) return {-1, -1};
    return {int(bitmap->GetWidth()), int(bitmap->GetHeight())};
}
