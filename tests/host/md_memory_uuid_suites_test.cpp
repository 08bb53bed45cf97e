// "AI MdMemory Suite" 3 (blocks the host hands out, freed once, counted in the ledger) and
// "AI UUID Suite" 3 (the UUID of art).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <sdk/ai_md_memory.h>
#include <sdk/ai_uuid.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/md_memory.h>

#include "test_support.h"

using aihost::kBadParameterErr;

namespace {

class MdMemoryUuidSuitesTest : public ::testing::Test {
protected:
    // Every block and other host object a test makes must be released by its end.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    aihost::Application app;
    const AIMdMemorySuite& memory = hosttest::suiteTable<AIMdMemorySuite>(kAIMdMemorySuite, kAIMdMemorySuiteVersion);
    const AIUUIDSuite& uuids = hosttest::suiteTable<AIUUIDSuite>(kAIUUIDSuite, kAIUUIDSuiteVersion);
};

TEST_F(MdMemoryUuidSuitesTest, ABlockIsCountedUntilDisposedOnce) {
    aihost::MdMemory& blocks = aihost::MdMemory::of(app);
    // Allocates room for three art handles; the string labels the block.
    const AIMdMemoryHandle handle = blocks.allocate(3 * sizeof(AIArtHandle), "3 art");
    // Dereferencing the handle gives the block's memory.
    auto* art = static_cast<AIArtHandle*>(*handle);
    art[2] = nullptr;  // the block is the caller's to read and write
    // Only the first block has been allocated so far, so the ledger counts one.
    EXPECT_EQ(app.ledger().count(aihost::ledger_kind::kMdMemory), 1);
    // A zero-size block is still a block and must be disposed of like any other.
    const AIMdMemoryHandle empty = blocks.allocate(0);  // nothing found is a block too
    EXPECT_EQ(memory.MdMemoryDisposeHandle(handle), 0);
    // A second dispose of the same handle is refused, and so are a pointer the host never handed
    // out and null.
    EXPECT_EQ(memory.MdMemoryDisposeHandle(handle), kBadParameterErr);
    void* foreign = nullptr;
    EXPECT_EQ(memory.MdMemoryDisposeHandle(&foreign), kBadParameterErr);
    EXPECT_EQ(memory.MdMemoryDisposeHandle(nullptr), kBadParameterErr);
    EXPECT_EQ(memory.MdMemoryDisposeHandle(empty), 0);
    // Both blocks are gone.
    EXPECT_EQ(blocks.live(), 0u);
}

TEST_F(MdMemoryUuidSuitesTest, AnArtsUuidIsItsOwnOrOneTheHostMade) {
    aihost::DocumentSpec spec;
    aihost::ArtSpec given, made;
    given.properties.uuid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The first art keeps the UUID it was given; the second has none set, so the host makes one.
    spec.layers[0].art = {given, made};
    const AIDocumentHandle document = app.newDocument(spec);
    aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
    // The art handles are the children of the first layer's group art.
    const auto children =
        artwork.findArt(artwork.findLayer(aihost::Documents::of(app).find(document)->layers[0])->group)->children;
    AIUUID a{}, b{};
    EXPECT_EQ(uuids.GetArtUUID(children[0], &a), 0);
    EXPECT_EQ(a.bytes[0], 1);
    EXPECT_EQ(a.bytes[15], 16);
    EXPECT_EQ(uuids.GetArtUUID(children[1], &b), 0);
    // The host-made UUID differs from the given one; only its first byte is checked.
    EXPECT_EQ(b.bytes[0], 0xA1);
    EXPECT_EQ(uuids.GetArtUUID(children[1], nullptr), kBadParameterErr);
    app.closeDocument(document);
    // Closing the document kills its art handles.
    EXPECT_EQ(uuids.GetArtUUID(children[0], &a), kBadParameterErr);
}

}  // namespace
