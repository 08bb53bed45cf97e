// The plug-in module carries every cursor picture as a "PNGI" resource: 51 cursors, each
// at the scales 1, 1.5 and 2, square and 32 pixels wide at scale 1.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The picture's width and height, or -1 when the resource is missing or does not decode.
std::pair<int, int> pictureSize(HMODULE module, int id) {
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

}  // namespace

TEST(CursorPictures, EveryCursorHasItsThreeScaledPictures) {
    HMODULE module = LoadLibraryW(std::wstring(PLAQET_MODULE, PLAQET_MODULE + std::strlen(PLAQET_MODULE)).c_str());
    ASSERT_NE(module, nullptr);
    const int widths[] = {32, 48, 64};
    for (int id = 2505; id < 2505 + 51 * 3; ++id) {
        SCOPED_TRACE(id);
        const int width = widths[(id - 2505) % 3];
        EXPECT_EQ(pictureSize(module, id), std::make_pair(width, width));
    }
}
