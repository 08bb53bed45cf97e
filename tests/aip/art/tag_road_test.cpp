// The road a tag takes through the host, as the tag plug-in walks it: look for the text
// frames whose host name holds the tag's name; make and name one when there is none; save
// the document and open it again. Names are kept escaped on the art's UID and read back
// decoded, so the tag is found again and a refresh finds one tag, never adds a second.
#include <aihost/documents.h>
#include <sdk/ai_art.h>
#include <sdk/ai_unicode_string_class.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "aip/art/Art.h"
#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/document/CurrentDocument.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kTextFrameMask = 128;
const std::string kTagName = "Plaqet Save Date";

class TagRoadTest : public DocumentArt {
protected:
    std::string savedFile() {
        const char* tmp = std::getenv("ZEL_TEST_TMP");
        const fs::path folder = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "tag_road_test";
        fs::create_directories(folder);
        return (folder / "tagged.json").string();
    }

    // The host's readable name of an art, through its art suite, as the tag plug-in reads it.
    std::string hostName(const zel::core::Art& art) {
        const void* suite = nullptr;
        EXPECT_EQ(host.basicSuite()->AcquireSuite(kAIArtSuite, kAIArtSuiteVersion, &suite), kNoErr);
        ai::UnicodeString name;
        static_cast<const AIArtSuite*>(suite)->GetArtName(art.artHandle(), name.ref(), nullptr);
        host.basicSuite()->ReleaseSuite(kAIArtSuite, kAIArtSuiteVersion);
        return name.as_UTF8();
    }

    std::vector<std::shared_ptr<zel::core::Art>> findTags() {
        std::vector<std::shared_ptr<zel::core::Art>> found;
        for (const auto& art : zel::core::CurrentDocument().artOfTypes(kTextFrameMask)) {
            if (hostName(*art).find(kTagName) != std::string::npos) found.push_back(art);
        }
        return found;
    }

    // One refresh: the tag when there is one, else a new text frame given the tag's name.
    void refresh() {
        if (!findTags().empty()) return;
        auto* made = new zel::aip::Art(kTextFrameArt, kPlaceAboveAll, nullptr);
        const zel::core::Art tag(&made);
        ASSERT_TRUE(tag.isValid());
        std::unique_ptr<zel::core::UID> uid(tag.uid());
        ASSERT_NE(uid, nullptr);
        uid->setName(kTagName);
    }

    // Saves the current document to a file, closes it and opens the file again.
    void saveAndReopen() {
        const std::string file = savedFile();
        host.writeDocumentFile(document, file);
        host.closeDocument(document);
        document = host.readDocumentFile(file);
    }
};

TEST_F(TagRoadTest, ATagIsFoundAgainAfterSaveAndReopenAndNeverDoubled) {
    openWith({artOfType(aihost::ArtType::TextFrame)});  // a text frame that is not a tag
    EXPECT_TRUE(findTags().empty());
    refresh();
    ASSERT_EQ(findTags().size(), 1u);
    EXPECT_EQ(hostName(*findTags().front()), kTagName);

    saveAndReopen();
    refresh();
    ASSERT_EQ(findTags().size(), 1u);
    EXPECT_EQ(hostName(*findTags().front()), kTagName);

    saveAndReopen();
    EXPECT_EQ(findTags().size(), 1u);
    EXPECT_EQ(zel::core::CurrentDocument().artOfTypes(kTextFrameMask).size(), 2u);
}

}  // namespace
