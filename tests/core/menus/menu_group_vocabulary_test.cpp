/*
 * Checks the built-in menu group vocabulary only through menuGroupNameFor, where an empty name
 * marks a value that names no group. A sweep over a wide integer range collects every code with a
 * non-empty name. Spot checks then pin chosen codes to their exact names and values, and a short
 * list of gaps must map to the empty string.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/menus/BuiltinMenuGroup.h"

using zel::core::BuiltinMenuGroup;
using zel::core::menuGroupNameFor;

// The expected codes are the multiples of ten from 10 to 960 without 880, which is 96 minus 1, or
// 95 codes. The name set must also hold 95 entries, so no two codes share a name.
TEST(MenuGroupVocabulary, NinetyFiveCodesInStepsOfTenEachNameOneDistinctGroup) {
    std::set<int> expectedCodes;
    for (int code = 10; code <= 960; code += 10) {
        if (code != 880) expectedCodes.insert(code);
    }
    std::set<int> codes;
    std::set<std::string> names;
    // Stepping one by one through -100..2000 catches any stray code that is not a multiple of ten
    // or lies outside 10..960.
    for (int code = -100; code <= 2000; ++code) {
        const std::string name = menuGroupNameFor(static_cast<BuiltinMenuGroup>(code));
        if (name.empty()) continue;
        codes.insert(code);
        names.insert(name);
    }
    EXPECT_EQ(codes, expectedCodes);
    EXPECT_EQ(names.size(), 95u);
}

TEST(MenuGroupVocabulary, TellingCodesHaveTheHostsNames) {
    const struct {
        BuiltinMenuGroup code;
        const char* name;
    } rows[] = {
        {zel::core::AboutMenuGroup, "About"},
        {zel::core::PresetsMenuGroup, "Presets Group"},
        {zel::core::HelpMenuGroup, "Help Menu"},
        {zel::core::ToolPalettesMenuGroup, "Tool Palettes"},
        {zel::core::LabsMenuGroup, "Adobe Labs Menu Group"},
        {zel::core::EditColorsSubmenuMenuGroup, "AIEdit Colors SubMenu Group"},
        {zel::core::ColorHarmonyEditorMenuGroup, "Adobe Color Harmony Editor Menu Group"},
        {zel::core::WorkspacesPresetsMenuGroup, "WorkspacesPresetsMenuGroup"},
    };
    // Streaming row.code makes a failure report say which code's name differed.
    for (const auto& row : rows) EXPECT_EQ(menuGroupNameFor(row.code), row.name) << row.code;
    EXPECT_EQ(zel::core::AboutMenuGroup, 10);
    EXPECT_EQ(zel::core::ToolPalettesMenuGroup, 790);
    EXPECT_EQ(zel::core::EditColorsSubmenuMenuGroup, 870);
    EXPECT_EQ(zel::core::ColorHarmonyEditorMenuGroup, 890);
    EXPECT_EQ(zel::core::WorkspacesPresetsMenuGroup, 960);
}

TEST(MenuGroupVocabulary, OtherValuesNameNoGroup) {
    // These cover zero, the skipped 880, values just past the top, a negative value and a value
    // that is not a multiple of ten.
    for (int code : {0, 880, 965, 970, -10, 15}) {
        EXPECT_EQ(menuGroupNameFor(static_cast<BuiltinMenuGroup>(code)), "") << code;
    }
}
