// The one-walk index of named paths answers every name as the search of every path does.
#include <filesystem>

#include "core/art/Art.h"
#include "core/art/UID.h"
#include "list_fixture.h"
#include "plugin/PathNameIndex.h"
#include "support/source_tree.h"

namespace tagtest {
namespace {

class PathNameIndexTest : public ListTest {
protected:
    static zel::core::ArtHandle handleOf(const std::shared_ptr<zel::core::Art>& art) {
        return art ? art->artHandle() : nullptr;
    }
    // Every name of the document's art and a few that no path has.
    std::vector<std::string> namesToAsk() {
        std::vector<std::string> names{"", "absent", "Plaqet Swatch 1", "plaqet swatch 01", "Plaqet Swatch 01 "};
        const aihost::DocumentSpec document = aihost::Documents::of(host).spec(host.currentDocument());
        for (const aihost::ArtSpec* art : allArt(document))
            names.push_back(nameOf(*art));
        return names;
    }
    void expectSameAnswers(const tag::PathNameIndex& index) {
        for (const std::string& name : namesToAsk())
            EXPECT_EQ(handleOf(index.find(name)), handleOf(plugin().findSwatchArt(name))) << name;
    }
};

TEST_F(PathNameIndexTest, AnswersAsTheSearchOfEveryPath) {
    const std::filesystem::path poster = pathOf("spring-poster.json");
    std::filesystem::copy_file(testsupport::sourceTree() / "host/samples/spring-poster.json", poster);
    host.openDocument(poster.string());
    expectSameAnswers(tag::PathNameIndex(plugin().namedPaths()));
    close();

    // Names held twice, on two layers and inside a group, and a text frame of a swatch's name.
    aihost::ArtSpec group;
    group.properties.type = aihost::ArtType::Group;
    group.art = {paintedPath("Plaqet Swatch 02", std::nullopt), paintedPath("", std::nullopt)};
    open({layer("Top", {textFrame("x", "Plaqet Swatch 01"), group, paintedPath("Plaqet Swatch 01", std::nullopt)}),
          layer("Under", {paintedPath("Plaqet Swatch 01", std::nullopt), paintedPath("Plaqet Swatch 02", std::nullopt)})});
    tag::PathNameIndex index(plugin().namedPaths());
    expectSameAnswers(index);

    // A path named after the walk is found as the search finds it.
    const std::shared_ptr<zel::core::Art> made = plugin().findSwatchArt("Plaqet Swatch 01")->duplicate(
        zel::core::Art::kAbove, plugin().findSwatchArt("Plaqet Swatch 01").get());
    ASSERT_TRUE(made);
    std::unique_ptr<zel::core::UID>(made->uid())->setName("Plaqet Swatch 03");
    index.add("Plaqet Swatch 03", made);
    EXPECT_EQ(handleOf(index.find("Plaqet Swatch 03")), handleOf(plugin().findSwatchArt("Plaqet Swatch 03")));
    expectSameAnswers(index);
}

// Names around the length the first reading of a host string holds are read whole.
TEST_F(PathNameIndexTest, LongNamesAreReadWhole) {
    const std::vector<std::size_t> lengths{255, 256, 257, 1000};
    auto nameOfLength = [](std::size_t length) { return std::string(length - 2, 'n') + "\xc3\xa9"; };
    std::vector<aihost::ArtSpec> paths;
    for (const std::size_t length : lengths) paths.push_back(paintedPath(nameOfLength(length), std::nullopt));
    open({layer("Long", paths)});
    const tag::PathNameIndex index(plugin().namedPaths());
    for (const std::size_t length : lengths) EXPECT_TRUE(index.find(nameOfLength(length))) << length;
}

}  // namespace
}  // namespace tagtest
