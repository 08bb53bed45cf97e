// Tab stops and tab-stop sets: a set keeps its stops by ascending position and a stop of a
// position it holds replaces that one; items are copies; leaders keep at most 511 units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

using TabStopsTest = hosttest::TextFixture;

ATE::ITabStop stopAt(float position, ASInt32 type = 0) {
    ATE::ITabStop stop = ATE::ITabStop::Initialize();
    stop.SetPosition(position);
    stop.SetTabType(type);
    return stop;
}

std::vector<float> positions(const ATE::ITabStops& stops) {
    std::vector<float> found;
    for (ASInt32 i = 0; i < stops.GetSize(); ++i) found.push_back(stops.Item(i).GetPosition());
    return found;
}

TEST_F(TabStopsTest, ASetKeepsItsStopsInPositionOrder) {
    ATE::ITabStops stops = ATE::ITabStops::Initialize();
    for (const float at : {144.f, 36.f, 72.f, 0.f}) stops.ReplaceOrAdd(stopAt(at));
    EXPECT_EQ(positions(stops), (std::vector<float>{0, 36, 72, 144}));
    // The same position again replaces the stop there.
    stops.ReplaceOrAdd(stopAt(72, 2));
    EXPECT_EQ(stops.GetSize(), 4);
    EXPECT_EQ(stops.Item(2).GetTabType(), 2);
    // An item is a copy: changing it leaves the set alone.
    ATE::ITabStop copy = stops.Item(1);
    copy.SetPosition(500);
    EXPECT_EQ(positions(stops), (std::vector<float>{0, 36, 72, 144}));
    stops.Remove(0);
    EXPECT_EQ(positions(stops), (std::vector<float>{36, 72, 144}));
    for (const ASInt32 index : {-1, 3}) {
        try {
            stops.Item(index);
            ADD_FAILURE() << index;
        } catch (const ATE::Exception& e) {
            EXPECT_EQ(e.error, ATE::kOutOfRange) << index;
        }
        EXPECT_THROW(stops.Remove(index), ATE::Exception) << index;
    }
    stops.RemoveAll();
    EXPECT_EQ(stops.GetSize(), 0);
}

TEST_F(TabStopsTest, AStopKeepsItsTypeLeaderAndDecimalCharacter) {
    ATE::ITabStop stop = ATE::ITabStop::Initialize();
    EXPECT_EQ(stop.GetDecimalCharacter(), u'.');
    EXPECT_FALSE(stop.HasLeader());
    for (const ASInt32 type : {-1, 4}) EXPECT_THROW(stop.SetTabType(type), ATE::Exception) << type;
    stop.SetTabType(3);
    stop.SetDecimalCharacter(u',');
    EXPECT_EQ(stop.GetTabType(), 3);
    EXPECT_EQ(stop.GetDecimalCharacter(), u',');

    const struct {
        std::u16string set;
        std::size_t kept;
    } leaders[] = {{u"", 0}, {u". ", 2}, {std::u16string(511, u'-'), 511}, {std::u16string(600, u'-'), 511}};
    for (const auto& leader : leaders) {
        stop.SetLeader(hosttest::units(leader.set).data());
        EXPECT_EQ(stop.HasLeader(), leader.kept > 0);
        std::vector<ASUnicode> buffer(700, u'#');
        stop.GetLeader(buffer.data(), static_cast<ASInt32>(buffer.size()));
        EXPECT_EQ(std::u16string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(leader.kept)),
                  leader.set.substr(0, leader.kept));
        EXPECT_EQ(buffer[leader.kept], 0) << leader.kept;  // ended, room being left
    }
    // A buffer too short gets what fits and no end.
    stop.SetLeader(hosttest::units(u"abc").data());
    std::vector<ASUnicode> two(3, u'#');
    stop.GetLeader(two.data(), 2);
    EXPECT_EQ(std::u16string(two.begin(), two.end()), u"ab#");
}

}  // namespace
