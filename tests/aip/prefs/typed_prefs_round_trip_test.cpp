// Every typed pref class through the preferences object: a get-or-add on a missing key
// adds the default, the file keeps it across a save and a reload, and the get of the
// same class finds it again with the same value.
#include <functional>
#include <memory>
#include <string>

#include "core/json/HeldNode.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/Preferences.h"
#include "prefs_fixture.h"

using namespace zel::core;

namespace {

using TypedPrefsRoundTrip = PrefsFixture;

// A get-or-add under the key, and the get of the same class, each on a fresh handle;
// both give the handle's JSON text, empty when they fail.
struct ClassCase {
    // Used both as the pref key and as the label on failure messages, so each case needs a
    // distinct name.
    const char* name;
    // The dataType the handle must report. Otherwise the lambdas return an empty string, as on
    // failure.
    std::int32_t prefType;
    std::function<std::string(Preferences&, const std::string&)> getOrAdd;
    std::function<std::string(Preferences&, const std::string&)> get;
};

// Builds one case from a pref class, its value and a pair of member pointers. Value is given
// explicitly because it selects the overload: "Integer" and "Real" both name
// &P::getOrAddNumberPref, and std::int64_t or double picks which one binds. The [=] captures copy
// the object behind a reference-typed Value, such as the temporary ArtboardPoint(1, 2), so it
// outlives everyClass. For a pointer Value only the pointer is copied.
template <class Pref, class Value>
ClassCase valueCase(const char* name, std::int32_t prefType, Value value,
                    bool (Preferences::*getOrAdd)(const std::string&, Value, Pref&),
                    bool (Preferences::*get)(const std::string&, Pref&)) {
    return {name, prefType,
            [=](Preferences& p, const std::string& key) {
                Pref out;
                // A call that succeeds but yields a handle of another kind still counts as a
                // failure. The empty string then fails the EXPECT_NE in the first test.
                return (p.*getOrAdd)(key, value, out) && out.dataType() == prefType ? out.toJSON() : std::string();
            },
            [=](Preferences& p, const std::string& key) {
                Pref out;
                // The get has no value to pass. It must find the key the get-or-add stored, with
                // the same kind.
                return (p.*get)(key, out) && out.dataType() == prefType ? out.toJSON() : std::string();
            }};
}

// Fills every one of the kMaxValues slots with i + 0.5 (0.5, 1.5, 2.5, ...), but count says how
// many are meaningful. With count 4, values[3] is 3.5, and the second test expects values[4] to
// read back as 0.
DashStyle dashOf(std::int16_t count) {
    DashStyle dash;
    dash.count = count;
    for (int i = 0; i < DashStyle::kMaxValues; ++i) dash.values[i] = i + 0.5;
    dash.offset = 2;
    return dash;
}

// Every member is set away from what a default StrokeStyle would likely hold, so a member lost in
// the round trip changes the stored JSON.
StrokeStyle strokeStyle() {
    StrokeStyle stroke;
    stroke.color = ArtColor(0.25);
    stroke.width = 1.5;
    stroke.dash = dashOf(4);
    stroke.cap = StrokeStyle::kRoundCap;
    stroke.join = StrokeStyle::kBevelJoin;
    stroke.miterLimit = 4;
    return stroke;
}

// Shared by both tests. The second test checks its members one by one after a reload.
PathStyle pathStyle() {
    PathStyle path;
    path.fillPaint = true;
    path.fill.color = ArtColor(0.5);
    path.fill.overprint = true;
    path.strokePaint = true;
    path.stroke = strokeStyle();
    path.resolution = 1200;
    return path;
}

// One case per pref class, with the number class listed twice, once for each form of value it
// takes. Every call builds fresh values.
std::vector<ClassCase> everyClass() {
    using P = Preferences;
    using K = const std::string&;
    // Each map is built from a constructor flag and then has single members changed, so the stored
    // map is not uniform.
    StrokeStyle::Map strokeMap(false);
    strokeMap.dash.values[1] = true;
    strokeMap.join = true;
    PathStyle::Map pathMap(true);
    pathMap.fill.overprint = false;
    // Static so the pointer captured by the Dictionary case stays valid after this function
    // returns. The Array case passes nullptr instead.
    static const PrefList noMembers;
    return {
        valueCase<ArtboardPointPref, const ArtboardPoint&>("ArtboardPoint", PrefTypeArtboardPoint, ArtboardPoint(1, 2),
                                                           &P::getOrAddArtboardPointPref, &P::getArtboardPointPref),
        valueCase<ArtboardRectPref, const ArtboardRect&>("ArtboardRect", PrefTypeArtboardRect,
                                                         ArtboardRect(1, 2, 3, 4), &P::getOrAddArtboardRectPref,
                                                         &P::getArtboardRectPref),
        valueCase<ArtColorPref, const ArtColor&>("ArtColor", PrefTypeArtColor, ArtColor(0.25), &P::getOrAddArtColorPref,
                                                 &P::getArtColorPref),
        valueCase<BoolPref, bool>("Bool", PrefTypeBool, true, &P::getOrAddBoolPref, &P::getBoolPref),
        valueCase<ColorPref, const Color&>("Color", PrefTypeColor, Color(0.25, 0.5, 0.75, 1), &P::getOrAddColorPref,
                                           &P::getColorPref),
        valueCase<DashStylePref, const DashStyle&>("DashStyle", PrefTypeDashStyle, dashOf(3),
                                                   &P::getOrAddDashStylePref, &P::getDashStylePref),
        valueCase<DashStyleMapPref, const DashStyle::Map&>("DashStyleMap", PrefTypeDashStyleMap, DashStyle::Map(true),
                                                           &P::getOrAddDashStyleMapPref, &P::getDashStyleMapPref),
        valueCase<FillStylePref, const FillStyle&>("FillStyle", PrefTypeFillStyle, pathStyle().fill,
                                                   &P::getOrAddFillStylePref, &P::getFillStylePref),
        valueCase<FillStyleMapPref, const FillStyle::Map&>("FillStyleMap", PrefTypeFillStyleMap, FillStyle::Map(true),
                                                           &P::getOrAddFillStyleMapPref, &P::getFillStyleMapPref),
        valueCase<TransformMatrixPref, const TransformMatrix&>("TransformMatrix", PrefTypeTransformMatrix,
                                                               TransformMatrix(), &P::getOrAddTransformMatrixPref,
                                                               &P::getTransformMatrixPref),
        valueCase<NumberPref, std::int64_t>("Integer", PrefTypeNumber, 9007199254740993, &P::getOrAddNumberPref,
                                            &P::getNumberPref),
        valueCase<NumberPref, double>("Real", PrefTypeNumber, 0.1, &P::getOrAddNumberPref, &P::getNumberPref),
        valueCase<PathStylePref, const PathStyle&>("PathStyle", PrefTypePathStyle, pathStyle(), &P::getOrAddPathStylePref,
                                                   &P::getPathStylePref),
        valueCase<PathStyleMapPref, const PathStyle::Map&>("PathStyleMap", PrefTypePathStyleMap, pathMap,
                                                           &P::getOrAddPathStyleMapPref, &P::getPathStyleMapPref),
        valueCase<PointPref, const Point&>("Point", PrefTypePoint, Point(-1, 2.5), &P::getOrAddPointPref,
                                           &P::getPointPref),
        valueCase<RectPref, const Rect&>("Rect", PrefTypeRect, Rect(1, 2, 3, 4), &P::getOrAddRectPref, &P::getRectPref),
        valueCase<SizePref, const Size&>("Size", PrefTypeSize, Size(3, 4), &P::getOrAddSizePref, &P::getSizePref),
        valueCase<StringPref, const std::string&>("String", PrefTypeString, std::string("a \"quoted\" path\\"),
                                                  &P::getOrAddStringPref, &P::getStringPref),
        valueCase<StrokeStylePref, const StrokeStyle&>("StrokeStyle", PrefTypeStrokeStyle, strokeStyle(),
                                                       &P::getOrAddStrokeStylePref, &P::getStrokeStylePref),
        valueCase<StrokeStyleMapPref, const StrokeStyle::Map&>("StrokeStyleMap", PrefTypeStrokeStyleMap, strokeMap,
                                                               &P::getOrAddStrokeStyleMapPref,
                                                               &P::getStrokeStyleMapPref),
        valueCase<ArrayPref, const PrefList*>("Array", PrefTypeArray, nullptr, &P::getOrAddArrayPref, &P::getArrayPref),
        valueCase<DictionaryPref, const PrefList*>("Dictionary", PrefTypeDictionary, &noMembers,
                                                   &P::getOrAddDictionaryPref, &P::getDictionaryPref),
        {"Font", PrefTypeFont,
         [](P& p, K key) {
             // getOrAddFontPref takes a font and a size, so this case cannot go through valueCase.
             // Its get checks the size instead of the dataType.
             FontPref out;
             return p.getOrAddFontPref(key, Font(), 12.5, out) ? out.toJSON() : std::string();
         },
         [](P& p, K key) {
             FontPref out;
             // The reloaded pref must keep the size given to the get-or-add, 12.5.
             return p.getFontPref(key, out) && out.size() == 12.5 ? out.toJSON() : std::string();
         }},
    };
}

// Adds every class under its own key, saves, reloads into a second object, and compares JSON text.
// The comparison includes a get-or-add on the reloaded object, which must find the stored value
// rather than add a new one.
TEST_F(TypedPrefsRoundTrip, EveryClassSurvivesASaveAndAReload) {
    const std::vector<ClassCase> cases = everyClass();
    std::vector<std::string> added;
    {
        // Scoped so this object is gone before the reload, so the second object sees only what the
        // file holds.
        Preferences preferences;
        ASSERT_TRUE(preferences.load(path_));
        for (const ClassCase& c : cases) {
            // added[i] lines up with cases[i]; the loop after the reload relies on that order.
            added.push_back(c.getOrAdd(preferences, c.name));
            EXPECT_NE(added.back(), "") << c.name;
        }
        ASSERT_TRUE(preferences.save(path_));
    }
    Preferences reloaded;
    ASSERT_TRUE(reloaded.load(path_));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].get(reloaded, cases[i].name), added[i]) << cases[i].name;
        // A second get-or-add keeps what is stored.
        EXPECT_EQ(cases[i].getOrAdd(reloaded, cases[i].name), added[i]) << cases[i].name;
    }
}

// The prefs are added with default values and only then changed through their handles. This shows
// a setValue reaches the stored pref and is what the save writes.
TEST_F(TypedPrefsRoundTrip, ValuesReadBackAsTheyWereWritten) {
    {
        Preferences preferences;
        ASSERT_TRUE(preferences.load(path_));
        PathStylePref path;
        ASSERT_TRUE(preferences.getOrAddPathStylePref("path", PathStyle(), path));
        ASSERT_TRUE(path.setValue(pathStyle()));
        ColorPref color;
        ASSERT_TRUE(preferences.getOrAddColorPref("color", Color(), color));
        ASSERT_TRUE(color.setValue(Color(0.25, 0.5, 0.75, 0.5)));
        ASSERT_TRUE(preferences.save(path_));
    }
    Preferences reloaded;
    ASSERT_TRUE(reloaded.load(path_));
    PathStylePref path;
    ASSERT_TRUE(reloaded.getPathStylePref("path", path));
    const PathStyle read = path.value();
    const PathStyle written = pathStyle();
    EXPECT_TRUE(read.fillPaint);
    EXPECT_TRUE(read.fill.overprint);
    // The color is compared only by its colorType.
    EXPECT_EQ(read.fill.color.colorType(), written.fill.color.colorType());
    EXPECT_EQ(read.stroke.width, 1.5);
    EXPECT_EQ(read.stroke.cap, StrokeStyle::kRoundCap);
    EXPECT_EQ(read.stroke.join, StrokeStyle::kBevelJoin);
    EXPECT_EQ(read.stroke.dash.count, 4);
    // 3.5 is slot 3 of dashOf(4), that is 3 + 0.5.
    EXPECT_EQ(read.stroke.dash.values[3], 3.5);
    EXPECT_EQ(read.stroke.dash.values[4], 0);  // only the counted lengths are stored
    EXPECT_EQ(read.stroke.dash.offset, 2);
    EXPECT_EQ(read.resolution, 1200);
    ColorPref color;
    ASSERT_TRUE(reloaded.getColorPref("color", color));
    // Alpha was set to 0.5 here, so a default alpha of 1 would show up as a failure.
    EXPECT_EQ(color.value().alpha, 0.5);
    EXPECT_EQ(color.value().green, 0.5);
}

}  // namespace
