// The style prefs and their field maps: the dictionaries they write, what they read back
// from stored dictionaries (missing and mistyped members, the dash count's range, the
// cap and join texts), null prefs, and setValue replacing nested styles.
#include <memory>
#include <string>

#include "aip/prefs/PersistentDictionary.h"
#include "core/prefs/StylePrefs.h"
#include "core/prefs/detail/PrefFactory.h"
#include "prefs_fixture.h"

using namespace zel::core;

namespace {

using StylePrefs = PrefsFixture;

// A pref of class P over a dictionary read from JSON text.
template <class P>
P prefOf(const std::string& json) {
    // A text the factory rejects gives a null P; otherwise P is built from the made pref.
    const std::unique_ptr<PrefData> made = makePrefFromJSON(json);
    return made != nullptr ? P(*made) : P();
}

// Slot i holds i + 1 whatever the count, so the written lengths show exactly where the count cut
// them off.
DashStyle dashOf(std::int16_t count) {
    DashStyle dash;
    dash.count = count;
    for (int i = 0; i < DashStyle::kMaxValues; ++i) dash.values[i] = i + 1;
    return dash;
}

TEST_F(StylePrefs, ADashStyleIsWrittenWithItsCountMadeNonNegativeAndCapped) {
    DashStyle example;
    example.count = 2;
    example.values[0] = 3;
    example.values[1] = 1.5;
    // Two lengths, 3 and 1.5, write exactly kDashMembers.
    EXPECT_EQ(DashStylePref(example, "d").toJSON(), prefs_text::kDashMembers);
    struct Case {
        std::int16_t count;
        const char* json;
    };
    // Worked cases: -3 writes 3 lengths [1,2,3]; 9 is capped at 6 lengths [1..6]; 0 writes an
    // empty list. The offset is 0 each time.
    const Case cases[] = {
        {-3, R"({"__ct":3,"__lens":[1,2,3],"__off":0})"},
        {9, R"({"__ct":6,"__lens":[1,2,3,4,5,6],"__off":0})"},
        {-32768, R"({"__ct":6,"__lens":[1,2,3,4,5,6],"__off":0})"},  // no overflow taking the absolute value
        {0, R"({"__ct":0,"__lens":[],"__off":0})"},
    };
    for (const Case& c : cases) EXPECT_EQ(DashStylePref(dashOf(c.count), "d").toJSON(), c.json) << c.count;
}

// Each row gives a stored text, the count it must read as, and all six lengths, with slots past
// the count expected to be 0.
TEST_F(StylePrefs, AStoredDashCountReadsClampedIntoItsRange) {
    struct Case {
        const char* json;
        std::int16_t count;
        double lengths[DashStyle::kMaxValues];
    };
    // 8 clamps to 6, and the lengths not stored read 0. -2 reads 0 with no lengths. 65538 reads 6
    // and drops the seventh length. 2.5 reads 3, and "x" reads 0. A missing count reads 0.
    const Case cases[] = {
        {R"({"__ct":8,"__lens":[3,1.5],"__off":0})", 6, {3, 1.5, 0, 0, 0, 0}},
        {R"({"__ct":-2,"__lens":[3,1.5],"__off":0})", 0, {0, 0, 0, 0, 0, 0}},
        {R"({"__ct":65538,"__lens":[1,2,3,4,5,6,7],"__off":0})", 6, {1, 2, 3, 4, 5, 6}},
        {R"({"__ct":2.5,"__lens":[1,"x",3],"__off":0})", 3, {1, 0, 3, 0, 0, 0}},
        {R"({"__lens":[1,2],"__off":4})", 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const DashStyle dash = prefOf<DashStylePref>(c.json).value();
        EXPECT_EQ(dash.count, c.count);
        for (int i = 0; i < DashStyle::kMaxValues; ++i) EXPECT_EQ(dash.values[i], c.lengths[i]) << i;
    }
    // The offset still reads from a dictionary with no count.
    EXPECT_EQ(prefOf<DashStylePref>(R"({"__lens":[1,2],"__off":4})").value().offset, 4);
}

TEST_F(StylePrefs, CapAndJoinCodesGoThroughTheirTextsCaseSensitively) {
    struct Case {
        std::int32_t code;
        const char* cap;
        const char* join;
        std::int32_t readBack;
    };
    const Case cases[] = {
        {100, "butt", "miter", 100}, {110, "round", "round", 110}, {120, "proj", "bevel", 120}, {5, "", "", 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(strokeCapText(c.code), c.cap);
        EXPECT_EQ(strokeJoinText(c.code), c.join);
        StrokeStyle stroke;
        stroke.cap = c.code;
        stroke.join = c.code;
        // Constructing the pref writes the cap and join as texts, and value() reads them back into
        // codes.
        const StrokeStylePref pref(stroke, "s");
        EXPECT_EQ(pref.value().cap, c.readBack) << c.code;
        EXPECT_EQ(pref.value().join, c.readBack) << c.code;
    }
    StrokeStylePref stored(StrokeStyle(), "s");
    const std::unique_ptr<PrefData> text = makePrefFromJSON(R"("Round")");
    text->setKey("__cap");
    // remove hands back the removed object, which the caller deletes.
    delete dynamic_cast<zel::aip::PersistentDictionary*>(stored.impl())->remove("__cap");
    // text carries the key "__cap" set above, so its platform object goes in under that key.
    ASSERT_TRUE(dynamic_cast<zel::aip::PersistentDictionary*>(stored.impl())->add(text->impl()));
    // "Round" differs in case from "round", so the cap reads the default 100.
    EXPECT_EQ(stored.value().cap, 100);
}

TEST_F(StylePrefs, MissingMembersReadAsTheDefaults) {
    // Only the width is stored, so cap and join take the default 100.
    const StrokeStyle stroke = prefOf<StrokeStylePref>(R"({"__w":2})").value();
    EXPECT_EQ(stroke.width, 2);
    EXPECT_EQ(stroke.cap, 100);
    EXPECT_EQ(stroke.join, 100);
    // A null path style reads entirely as defaults, with a resolution of 800.
    const PathStyle path = PathStylePref().value();
    EXPECT_FALSE(path.fillPaint);
    EXPECT_FALSE(path.strokePaint);
    EXPECT_EQ(path.stroke.cap, 100);
    EXPECT_EQ(path.stroke.join, 100);
    EXPECT_EQ(path.resolution, 800.0);
    // A default stroke map has every flag false, including the nested dash flags.
    const StrokeStyle::Map map = StrokeStyleMapPref().value();
    EXPECT_FALSE(map.color || map.width || map.dash.count || map.dash.values[0] || map.miterLimit);
}

TEST_F(StylePrefs, NullStylePrefsKeepTheirCodeAndRefuseWrites) {
    struct Case {
        std::unique_ptr<PrefData> pref;
        std::int32_t code;
    };
    // Each null style class has its own fixed code.
    Case cases[] = {{std::make_unique<DashStylePref>(), 70},       {std::make_unique<DashStyleMapPref>(), 80},
                    {std::make_unique<FillStylePref>(), 100},      {std::make_unique<FillStyleMapPref>(), 110},
                    {std::make_unique<PathStylePref>(), 150},      {std::make_unique<PathStyleMapPref>(), 160},
                    {std::make_unique<StrokeStylePref>(), 210},    {std::make_unique<StrokeStyleMapPref>(), 220}};
    for (const Case& c : cases) {
        EXPECT_TRUE(c.pref->isNull());
        EXPECT_EQ(c.pref->dataType(), c.code);
        // A clone of a null style pref keeps the class and its code.
        EXPECT_EQ(std::unique_ptr<PrefData>(c.pref->clone())->dataType(), c.code);
    }
    // A null style pref refuses writes.
    EXPECT_FALSE(StrokeStylePref().setValue(StrokeStyle()));
    EXPECT_FALSE(PathStyleMapPref().setValue(PathStyle::Map(true)));
}

TEST_F(StylePrefs, SetValueReplacesANestedStyleAndOldHandlesKeepTheOldOne) {
    StrokeStylePref stroke(StrokeStyle(), "s");
    // The stroke's nested dash dictionary, wrapped so oldDash can watch it.
    zel::plat::PersistentData* dash = dynamic_cast<zel::aip::PersistentDictionary*>(stroke.impl())->getDictionary("__dash");
    const DashStylePref oldDash(dash);
    StrokeStyle changed;
    changed.dash = dashOf(2);
    // setValue puts a new dash dictionary in place, so oldDash still sees the old count 0 and only
    // the stroke sees 2.
    ASSERT_TRUE(stroke.setValue(changed));
    EXPECT_EQ(oldDash.value().count, 0);
    EXPECT_EQ(stroke.value().dash.count, 2);

    // A member of another kind is kept, and the write still answers true.
    StrokeStylePref odd = prefOf<StrokeStylePref>(R"({"__w":"wide"})");
    ASSERT_TRUE(odd.setValue(changed));
    // The mistyped width reads 0 but stays stored as text.
    EXPECT_EQ(odd.value().width, 0);
    EXPECT_NE(odd.toJSON().find(R"("__w":"wide")"), std::string::npos);
}

TEST_F(StylePrefs, APathStyleListsItsMembersInKeyOrder) {
    // The loop looks for each key only after the previous one, so the keys must appear in exactly
    // this order.
    const std::string json = PathStylePref(PathStyle(), "p").toJSON();
    std::size_t at = 0;
    for (const char* key : {"\"__eo\"", "\"__f\"", "\"__res\"", "\"__s\"", "\"__uf\"", "\"__us\""}) {
        const std::size_t found = json.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // The written text must be recognised as a path style again.
    const std::unique_ptr<PrefData> again = makePrefFromJSON(json);
    EXPECT_EQ(again->dataType(), PrefTypePathStyle);
}

TEST_F(StylePrefs, FieldMapsAreStoredUnderKnKeysWithSixLengthFlags) {
    // Map(false) starts with every flag false. Only the count and the first two lengths are set.
    DashStyle::Map dash(false);
    dash.count = true;
    dash.values[0] = dash.values[1] = true;
    // The length flags are always written as six entries.
    EXPECT_EQ(DashStyleMapPref(dash, "m").toJSON(),
              R"({"__ctKn":true,"__lensKn":[true,true,false,false,false,false],"__offKn":false})");
    struct Case {
        const char* json;
        bool flags[DashStyle::kMaxValues];
        bool count;
    };
    // A "__ctKn" of 1 is not a bool and reads false, and missing array entries read false. A
    // "__lensKn" of true, which is not an array, leaves all six flags false.
    const Case cases[] = {
        {R"({"__ctKn":1,"__lensKn":[true,false,true],"__offKn":false})", {true, false, true}, false},
        {R"({"__ctKn":true,"__lensKn":true,"__offKn":false})", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const DashStyle::Map read = prefOf<DashStyleMapPref>(c.json).value();
        EXPECT_EQ(read.count, c.count);
        for (int i = 0; i < DashStyle::kMaxValues; ++i) EXPECT_EQ(read.values[i], c.flags[i]) << i;
    }
}

TEST_F(StylePrefs, PathMapSetValueReplacesItsNestedMaps) {
    PathStyleMapPref path(PathStyle::Map(false), "p");
    EXPECT_EQ(path.dataType(), PrefTypePathStyleMap);
    // The nested fill map, wrapped so oldFill can watch it.
    zel::plat::PersistentData* fill = dynamic_cast<zel::aip::PersistentDictionary*>(path.impl())->getDictionary("__fKn");
    const FillStyleMapPref oldFill(fill);
    // setValue replaces the nested maps, so oldFill still reads the old false flags.
    ASSERT_TRUE(path.setValue(PathStyle::Map(true)));
    EXPECT_FALSE(oldFill.value().color);
    const PathStyle::Map read = path.value();
    EXPECT_TRUE(read.fill.color && read.stroke.dash.values[5] && read.stroke.miterLimit && read.resolution);
}

}  // namespace
