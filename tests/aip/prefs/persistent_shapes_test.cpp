// The host-side persistent containers and value shapes over JSON trees: which class a
// stored object wraps as, what binding adds and leaves, get-or-add and get-or-insert with
// members of other kinds, the colour and art colour members, and fonts with and without a
// default font.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "aip/Illustrator.h"
#include "aip/fonts/Font.h"
#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentDictionary.h"
#include "core/json/json_test_support.h"
#include "support/fixtures/running_plugin.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

using json_test::compact;
using json_test::HeldNode;
using json_test::parsed;
using zel::aip::PersistentArray;
using zel::aip::PersistentDictionary;
using Type = zel::plat::PersistentDataType;

namespace {

class PersistentShapes : public RunningPlugin {
protected:
    void TearDown() override {
        // Locals of the test body are destroyed before TearDown, so after shutdown the ledger must
        // show nothing still held.
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // A host-side dictionary over the object of the text.
    static std::unique_ptr<PersistentDictionary> dictionary(const std::string& text) {
        return std::make_unique<PersistentDictionary>(zel::json::parse(text));
    }
    static std::unique_ptr<PersistentArray> array(const std::string& text) {
        return std::make_unique<PersistentArray>(zel::json::parse(text));
    }
    static std::string text(const zel::plat::PersistentData& value) {
        // The node is wrapped in HeldNode while compact renders it as JSON text.
        const HeldNode node(value.node());
        return compact(node.get());
    }
};

TEST_F(PersistentShapes, AStoredObjectWrapsAsTheFirstShapeWhoseKeysItCarries) {
    struct Case {
        const char* member;
        Type type;
    };
    // Keys decide the type. The artboard keys win over the point keys also present, and a point
    // object with __w and __h is still a Point. The red, green and blue triple without __o is only
    // a Dictionary, while __o, even as null, makes it a Color.
    const Case cases[] = {
        {R"({"__abx":1,"__aby":2,"__x":3,"__y":4})", Type::ArtboardPoint},
        {R"({"__aborigin":{},"__absize":{}})", Type::ArtboardRect},
        {R"({"__c1":0,"__c2":0,"__c3":0,"__c4":0,"__type":6,"__customFlags":1,"__customName":"",)"
         R"("__customTint":1,"__customType":0})",
         Type::ArtColor},
        {R"({"__r":1,"__g":0,"__b":0,"__o":null})", Type::Color},
        {R"({"__r":1,"__g":0,"__b":0})", Type::Dictionary},
        {R"({"__face":"DejaVu Sans","__size":9})", Type::Font},
        {R"({"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0})", Type::Matrix},
        {R"({"__x":1,"__y":2,"__w":3,"__h":4})", Type::Point},
        {R"({"__origin":{},"__size":{}})", Type::Rect},
        {R"({"__w":3,"__h":4})", Type::Size},
        {R"([1,{"__x":1,"__y":2}])", Type::Array},
        {"true", Type::Bool},
        {"2.5", Type::Number},
        {R"("text")", Type::String},
    };
    for (const Case& c : cases) {
        const auto holder = dictionary(std::string(R"({"k":)") + c.member + "}");
        std::unique_ptr<zel::plat::PersistentData> member(holder->wrapMember("k"));
        ASSERT_NE(member, nullptr) << c.member;
        EXPECT_EQ(member->type(), c.type) << c.member;
    }
    const auto holder = dictionary(R"({"k":null})");
    // A JSON null member wraps as nothing, and remove returns null and leaves the member in the
    // tree.
    EXPECT_EQ(holder->wrapMember("k"), nullptr);
    EXPECT_EQ(holder->remove("k"), nullptr);
    EXPECT_EQ(compact(HeldNode(holder->node()).get()), R"({"k":null})");
}

TEST_F(PersistentShapes, ATypedGetFindsOnlyItsOwnKind) {
    const auto holder = dictionary(R"({"p":{"__x":1,"__y":2,"__w":3,"__h":4},"c":{"__r":1,"__g":0,"__b":0}})");
    // Typed gets do not convert. A Point is not returned as a Size, and an object short of a
    // colour's keys is no Color but is still a plain dictionary.
    EXPECT_EQ(holder->getSize("p"), nullptr);
    std::unique_ptr<zel::aip::PersistentPoint> point(holder->getPoint("p"));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->value().x, 1);
    EXPECT_EQ(holder->getColor("c"), nullptr);
    std::unique_ptr<PersistentDictionary> plain(holder->getDictionary("c"));
    EXPECT_NE(plain, nullptr);
}

TEST_F(PersistentShapes, AGetOrAddKeepsWhatIsStoredAndDetachesANewValueOfAnotherKind) {
    const auto holder = dictionary(R"({"s":"text","p":{"__x":1,"__y":2},"q":{"__x":5,"__y":6}})");
    // s holds a string, so a point with the default 7, 8 is made, but the JSON below shows it was
    // not stored.
    std::unique_ptr<zel::aip::PersistentPoint> fromString(holder->getOrAddPoint("s", zel::aip::Point(7, 8)));
    EXPECT_EQ(fromString->value().x, 7);
    // p is stored as a point, so its stored values win over the default.
    std::unique_ptr<zel::aip::PersistentPoint> stored(holder->getOrAddPoint("p", zel::aip::Point(7, 8)));
    EXPECT_EQ(stored->value().y, 2);
    // q is a point, not a plain dictionary, so a detached empty dictionary comes back.
    std::unique_ptr<PersistentDictionary> detached(holder->getOrAddDictionary("q", nullptr));
    std::unique_ptr<zel::aip::PersistentSize> added(holder->getOrAddSize("z", zel::aip::Size(3, 4)));
    // Only z was added. Members print in sorted order, so the new size shows __h before __w.
    EXPECT_EQ(compact(HeldNode(holder->node()).get()),
              R"({"p":{"__x":1,"__y":2},"q":{"__x":5,"__y":6},"s":"text","z":{"__h":4,"__w":3}})");
    EXPECT_TRUE(detached->add(fromString.get()));  // the detached values are trees of their own
}

TEST_F(PersistentShapes, GetOrInsertPutsTheNewElementAtTheIndexOrLeavesItDetachedPastTheCount) {
    const auto numbers = array("[1,2,3,4,5]");
    // Index 2 holds a number, so the colour is inserted there and 3, 4 and 5 move up. The stored
    // colour includes __o for alpha.
    std::unique_ptr<zel::aip::PersistentColor> inserted(numbers->getOrInsertColor(2, zel::aip::Color(1, 0.5, 0, 1)));
    EXPECT_EQ(text(*numbers), R"([1,2,{"__b":0,"__g":0.5,"__o":1,"__r":1},3,4,5])");
    // Index 7 is past the count of 6, so the colour is made detached and the count stays 6.
    std::unique_ptr<zel::aip::PersistentColor> beyond(numbers->getOrInsertColor(7, zel::aip::Color()));
    EXPECT_EQ(numbers->count(), 6u);
    // Index 6 equals the count, so the colour is appended, giving 7.
    std::unique_ptr<zel::aip::PersistentColor> appended(numbers->getOrInsertColor(6, zel::aip::Color()));
    EXPECT_EQ(numbers->count(), 7u);
    std::unique_ptr<zel::aip::PersistentColor> found(numbers->getColor(2));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value().green, 0.5);
    // With a count of 7, index 7 is out of range and removeAt returns null.
    EXPECT_EQ(numbers->removeAt(7), nullptr);
    // Index 0 holds a number, so a host dictionary is inserted in front of it, and a plain get
    // then finds it.
    std::unique_ptr<PersistentDictionary> dictionaryElement(numbers->getOrInsertHostDictionary(0, nullptr));
    std::unique_ptr<PersistentDictionary> again(numbers->getHostDictionary(0));
    EXPECT_NE(again, nullptr);
}

TEST_F(PersistentShapes, BindingAddsMissingMembersAndWorksOnDefaultsForMembersOfAnotherKind) {
    struct Case {
        const char* stored;
        const char* afterBinding;
    };
    // Binding adds each missing member with default 0 and keeps members already there, even of the
    // wrong kind. value reads 0 for the string __x.
    const Case cases[] = {
        {R"({"__x":"one"})", R"({"__x":"one","__y":0})"},
        {"{}", R"({"__x":0,"__y":0})"},
    };
    for (const Case& c : cases) {
        zel::aip::PersistentPoint point(zel::json::parse(c.stored));
        EXPECT_EQ(text(point), c.afterBinding);
        EXPECT_EQ(point.value().x, 0);
        EXPECT_TRUE(point.setValue(zel::aip::Point(4, 5)));
        EXPECT_EQ(point.value().y, 5);
    }
    zel::aip::PersistentMatrix identity(zel::json::parse("{}"));
    // An empty object binds as the identity matrix: a and d are 1 and the rest are 0.
    EXPECT_EQ(text(identity), R"({"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0})");
    // The origin object lacks __y, so it is read as the default point 0. setValue then leaves it
    // as stored and updates only the complete size.
    zel::aip::PersistentRect rect(zel::json::parse(R"({"__origin":{"__x":3},"__size":{"__w":2,"__h":1}})"));
    EXPECT_EQ(rect.value().origin.x, 0);
    EXPECT_EQ(rect.value().size.width, 2);
    EXPECT_TRUE(rect.setValue(zel::aip::Rect(9, 9, 4, 4)));
    EXPECT_EQ(text(rect), R"({"__origin":{"__x":3},"__size":{"__h":4,"__w":4}})");
    zel::aip::PersistentColor alphaNull(zel::json::parse(R"({"__r":1,"__g":0,"__b":0,"__o":null})"));
    // A null __o reads as alpha 1.
    EXPECT_EQ(alphaNull.value().alpha, 1);
}

TEST_F(PersistentShapes, ArtColoursStoreTheirKindChannelsAndSpotMembers) {
    struct Case {
        const char* name;
        zel::aip::ArtColor color;
        const char* stored;
    };
    // Each colour kind stores its channels in __c1 to __c4 and its kind code in __type. Without a
    // spot colour, the custom members hold their defaults.
    const Case cases[] = {
        {"gray", zel::aip::ArtColor(0.25),
         R"({"__c1":0.25,"__c2":0,"__c3":0,"__c4":0,"__customFlags":1,"__customName":"","__customTint":1,)"
         R"("__customType":0,"__type":0})"},
        {"rgb", zel::aip::ArtColor::fromRGB(1, 0.5, 0),
         R"({"__c1":1,"__c2":0.5,"__c3":0,"__c4":0,"__customFlags":1,"__customName":"","__customTint":1,)"
         R"("__customType":0,"__type":5})"},
        {"none", zel::aip::ArtColor(),
         R"({"__c1":0,"__c2":0,"__c3":0,"__c4":0,"__customFlags":1,"__customName":"","__customTint":1,)"
         R"("__customType":0,"__type":6})"},
        {"lab", zel::aip::ArtColor::fromLab(50, 10, -20),
         R"({"__c1":50,"__c2":10,"__c3":-20,"__c4":0,"__customFlags":1,"__customName":"","__customTint":1,)"
         R"("__customType":0,"__type":64217})"},
    };
    for (const Case& c : cases) {
        zel::aip::PersistentArtColor shape(c.color, "k");
        EXPECT_EQ(text(shape), c.stored) << c.name;
        // Rebuilt from the taken node, the colour reads back as the same kind.
        zel::aip::PersistentArtColor reread(HeldNode(shape.node()).take());
        EXPECT_EQ(reread.value().colorType(), c.color.colorType()) << c.name;
    }
    zel::aip::PersistentArtColor unknownSpot(zel::json::parse(
        R"({"__c1":0,"__c2":0,"__c3":0,"__c4":0,"__type":3,"__customFlags":1,"__customName":"X",)"
        R"("__customTint":1,"__customType":7})"));
    // A spot entry whose custom type the reader does not know reads back as no colour.
    EXPECT_EQ(unknownSpot.value().colorType(), zel::aip::ArtColor::NoneColorType);
}

TEST_F(PersistentShapes, AFontOfAMissingNameWorksWithTheDefaultFontAndKeepsTheName) {
    // The host lacks this face name, so the shape works with the default font but keeps the stored
    // name.
    zel::aip::PersistentFont missing(zel::json::parse(R"({"__face":"No Such Face","__size":9})"));
    ASSERT_NE(missing.font(), nullptr);
    EXPECT_EQ(missing.font()->fontName(), "DejaVu Sans");
    EXPECT_EQ(text(missing), R"({"__face":"No Such Face","__size":9})");
    // A null font is refused.
    EXPECT_FALSE(missing.setFont(nullptr));
    EXPECT_TRUE(missing.setFontByName("DejaVu Serif"));
    EXPECT_EQ(missing.font()->fontName(), "DejaVu Serif");
    // An unknown name still succeeds by falling back to the default font, and the default's face
    // is then stored in place of the kept name.
    EXPECT_TRUE(missing.setFontByName("Nothing"));
    EXPECT_EQ(text(missing), R"({"__face":"DejaVu Sans","__size":9})");
    // With no font given, the default face is stored with size 10.
    zel::aip::PersistentFont fresh(nullptr, 10, "f");
    EXPECT_EQ(text(fresh), R"({"__face":"DejaVu Sans","__size":10})");
}

TEST_F(PersistentShapes, WithoutADefaultFontAFontShapeHoldsNoFont) {
    // Emptying the host's font list leaves no default font.
    host.settings().fonts = {};
    zel::aip::PersistentFont empty(zel::json::parse("{}"));
    EXPECT_EQ(empty.font(), nullptr);
    // The face is stored empty, and the size defaults to 12.
    EXPECT_EQ(text(empty), R"({"__face":"","__size":12})");
    // With no fonts available, setting any name fails.
    EXPECT_FALSE(empty.setFontByName("DejaVu Sans"));
}

}  // namespace
