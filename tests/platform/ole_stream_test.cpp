// Streams over global memory blocks: reading, seeking, interfaces and who frees the block.
#include <windows.h>
#include <objidl.h>
#include <win32/testing_clipboard.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Sized to the text with no terminator, so a stream over it is exactly text.size() long. The block
// is unlocked before it is returned so a stream can take it.
HGLOBAL blockOf(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size());
    std::memcpy(GlobalLock(block), text.data(), text.size());
    GlobalUnlock(block);
    return block;
}

// Starts with count zero bytes and shrinks to the bytes actually read, so a short read shows as a
// shorter string. The HRESULT is returned only when asked for.
std::string read(IStream* stream, ULONG count, HRESULT* result = nullptr) {
    std::string out(count, '\0');
    ULONG got = 0;
    const HRESULT hr = stream->Read(out.data(), count, &got);
    if (result != nullptr) *result = hr;
    out.resize(got);
    return out;
}

LARGE_INTEGER offset(LONGLONG value) {
    LARGE_INTEGER li;
    li.QuadPart = value;
    return li;
}

}  // namespace

TEST(OleStream, ReadsAndSeeksWithinTheBlock) {
    HGLOBAL block = blockOf("hello world");
    IStream* stream = nullptr;
    // With FALSE the stream leaves the block alone on release, so the test frees it itself at the
    // end.
    ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);

    HRESULT result = E_FAIL;
    EXPECT_EQ(read(stream, 5, &result), "hello");
    EXPECT_EQ(result, S_OK);
    ULARGE_INTEGER position{};
    // Five back from the end of the 11-byte block is offset 6, where "world" starts.
    EXPECT_EQ(stream->Seek(offset(-5), STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 6u);
    EXPECT_EQ(read(stream, 10, &result), "world");
    EXPECT_EQ(result, S_FALSE);  // fewer bytes than asked for
    // At the end of the stream a read gives nothing.
    EXPECT_EQ(read(stream, 1), "");
    // A negative absolute position is refused; the next seek sets the position explicitly.
    EXPECT_EQ(stream->Seek(offset(-1), STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(stream->Seek(offset(2), STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_EQ(read(stream, 3), "llo");

    stream->Release();
    // GlobalFree returns null when it succeeds, which shows the block was still live after the
    // stream's release.
    EXPECT_EQ(GlobalFree(block), nullptr);  // the stream did not own it
}

TEST(OleStream, AnswersForItsInterfacesAndFreesAnOwnedBlockOnTheLastRelease) {
    const int blocksBefore = win32::testing::liveGlobalBlocks();
    IStream* stream = nullptr;
    // With TRUE the stream owns the block, so its last Release must free it.
    ASSERT_EQ(CreateStreamOnHGlobal(blockOf("x"), TRUE, &stream), S_OK);

    void* same = nullptr;
    ASSERT_EQ(stream->QueryInterface(IID_ISequentialStream, &same), S_OK);
    EXPECT_EQ(same, static_cast<void*>(stream));
    // An arbitrary GUID the stream does not implement. The out pointer is preset to non-null so
    // the test shows the failure clears it.
    const GUID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    void* none = stream;
    EXPECT_EQ(stream->QueryInterface(other, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);

    // QueryInterface added a reference, so the first Release leaves one and the block stays live.
    // Only the second Release, reaching 0, frees it.
    EXPECT_EQ(stream->Release(), 1u);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksBefore + 1);
    EXPECT_EQ(stream->Release(), 0u);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksBefore);
}

TEST(OleStream, NeedsALiveBlock) {
    // Preset to a non-null value so the test shows that a failure writes null.
    IStream* stream = reinterpret_cast<IStream*>(1);
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, FALSE, &stream), E_INVALIDARG);
    EXPECT_EQ(stream, nullptr);
    HGLOBAL dead = blockOf("x");
    GlobalFree(dead);
    // A handle that has already been freed is refused just like null.
    EXPECT_EQ(CreateStreamOnHGlobal(dead, FALSE, &stream), E_INVALIDARG);
}
