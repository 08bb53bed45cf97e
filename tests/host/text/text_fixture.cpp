/*
 * Builds text-frame specs, reads the text of ranges and range sets through the wrappers, and
 * provides a fixture that binds every listed text-engine suite pointer when it is constructed and
 * resets those pointers when it is destroyed. open creates the document, and frameArt, rangeOf,
 * storyOf and storyText all find their art through it, so a test calls open first. A later call to
 * open replaces doc, so the lookups then use the newer document. TearDown fails the test when the
 * application's ledger is not clean, printing the ledger's report.
 */
#include "text_fixture.h"

#include <aihost/documents.h>
#include <aihost/suite.h>

namespace hosttest {

using namespace aihost;

ArtSpec textFrame(const std::u16string& text, FrameKind kind, int capacity, std::string chain, int link) {
    ArtSpec spec;
    spec.properties.type = ArtType::TextFrame;
    TextFrame& f = spec.properties.frame;
    f.kind = kind;
    f.capacity = capacity;
    f.chain = std::move(chain);
    f.link = link;
    f.story.text = text;
    // One default character record per UTF-16 unit, so a surrogate pair gets two records and tests
    // can overwrite records by text index.
    f.story.characters.resize(text.size());
    return spec;
}

namespace {
template <class Ranges>
std::u16string read(const Ranges& ranges, std::size_t size) {
    std::vector<ASUnicode> buffer(size + 1);
    // The buffer holds one unit more than the count passed, and the string is cut at n, the count
    // GetContents returns, so nothing past n is read.
    const ASInt32 n = ranges.GetContents(buffer.data(), static_cast<ASInt32>(size));
    return std::u16string(buffer.begin(), buffer.begin() + n);
}

template <class Table>
void hold(Table*& pointer, const char* name, std::int32_t version) {
    // Table is deduced from the pointer, so each macro expansion casts to that pointer's own suite
    // type.
    pointer = static_cast<Table*>(findSuite(name, version)->table);
}
}  // namespace

std::u16string contents(const ATE::ITextRange& range) { return read(range, static_cast<std::size_t>(range.GetSize())); }

std::u16string contents(const ATE::ITextRanges& ranges) {
    std::size_t size = 0;
    // The buffer must hold every member's text in set order, e.g. "beta" (4) and "gamma" (5) need
    // 9 units.
    for (ASInt32 i = 0; i < ranges.GetSize(); ++i) size += static_cast<std::size_t>(ranges.Item(i).GetSize());
    return read(ranges, size);
}

std::vector<ASUnicode> units(const std::u16string& text) {
    std::vector<ASUnicode> out(text.begin(), text.end());
    // The wrappers' insertions take a zero-ended text, so "abc" becomes 4 units.
    out.push_back(0);
    return out;
}

TextFixture::TextFixture() {
// Each entry of the suite list binds sATE<kind> to kATE<kind>Suite at the listed version, and
// plain and named entries bind the same way.
#define ATE_PLAIN_SUITE(kind, version) hold(sATE##kind, kATE##kind##Suite, version);
#define ATE_NAMED_SUITE(kind, version) hold(sATE##kind, kATE##kind##Suite, version);
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE
    // The frame suite is not in the list; rangeOf needs it.
    frameSuite = static_cast<AITextFrameSuite*>(findSuite(kAITextFrameSuite, kAITextFrameSuiteVersion)->table);
}

TextFixture::~TextFixture() {
// The same list resets every pointer the constructor bound, so the two stay in step.
#define ATE_PLAIN_SUITE(kind, version) sATE##kind = nullptr;
#define ATE_NAMED_SUITE(kind, version) sATE##kind = nullptr;
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE
}

void TextFixture::TearDown() { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

void TextFixture::open(std::vector<ArtSpec> frames) {
    DocumentSpec spec;
    spec.layers[0].art = std::move(frames);
    doc = app.newDocument(spec);
}

AIArtHandle TextFixture::frameArt(std::size_t index) {
    Documents& documents = Documents::of(app);
    const HostLayer* layer = documents.artwork().findLayer(documents.find(doc)->layers[0]);
    // children keeps the order given to open, so index 0 is the first frame passed.
    return documents.artwork().findArt(layer->group)->children[index];
}

ATE::ITextRange TextFixture::rangeOf(std::size_t frame) {
    ATE::TextRangeRef ref = nullptr;
    // EXPECT_EQ does not stop the test, so on failure the range still wraps whatever ref holds.
    EXPECT_EQ(frameSuite->GetATETextRange(frameArt(frame), &ref), kNoErr);
    return ATE::ITextRange(ref);
}

const StoryText& TextFixture::storyText(const ATE::IStory& story) { return *TextEngine::of(app).text(story.GetRef()); }

}  // namespace hosttest
