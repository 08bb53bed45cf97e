// Art names in their stored XML-id form: the escape table both ways, and that decoding
// undoes encoding for every name the host can store.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <aihost/art_names.h>

namespace {

using aihost::decodeArtName;
using aihost::encodeArtName;

struct NameCase {
    std::string readable;
    std::string stored;
};

TEST(ArtNames, EncodeEscapesWhatAnIdCannotHold) {
    const NameCase cases[] = {
        {"Plaqet Save Date", "Plaqet_Save_Date"},
        {"a_b", "a_x005F_b"},              // '_' stored escaped, so a lone '_' can be a space
        {" lead", "_lead"},
        {"1st", "_x0031_st"},              // a digit cannot start an id
        {"x1-2.3", "x1-2.3"},              // but may follow
        {"-a", "_x002D_a"},
        {"a:b", "a_x003A_b"},              // an id holds no ':'
        {"100%", "_x0031_00_x0025_"},
        {"Café", "Café"},                  // letters of the BMP stay as they are
        {"a\tb", "a_x0009_b"},
        {"\xF0\x9F\x98\x80", "_xD83D__xDE00_"},  // U+1F600 as its surrogate pair
        {"a x0041_", "a_x0020_x0041_x005F_"},     // a space before what would read as an escape
        {"a x0041:", "a_x0020_x0041_x003A_"},
        {"a x0041b", "a_x0041b"},                 // no '_' to close it: the space stays '_'
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(encodeArtName(c.readable), std::optional<std::string>(c.stored)) << c.readable;
        EXPECT_EQ(decodeArtName(c.stored), c.readable) << c.stored;
    }
}

TEST(ArtNames, SomeNamesCannotBeStored) {
    for (const std::string& bad : {std::string(), std::string("a\0b", 3), std::string("a\x01"), std::string("\xEF\xBF\xBE"),
                                  std::string("\xC3\x28") /* not UTF-8 */})
        EXPECT_EQ(encodeArtName(bad), std::nullopt) << bad;
}

TEST(ArtNames, DecodeTakesAnyText) {
    const NameCase cases[] = {
        {"a b", "a_b"},
        {"A", "_x0041_"},
        {"\xC3\xA9", "_x00e9_"},           // lower-case hex too
        {"Save Date 2", "Save_Date__x32_"}, // plug-ins write the code point without leading zeros
        {"a_5", "a_x5F__x35_"},
        {"#1 Tag", "_x23__x31__Tag"},
        {" x1234567 ", "_x1234567_"},       // seven digits: not an escape, the '_' are spaces
        {" x12 ", "_x12_"},                 // a control character is no escape either
        {" xZZZZ ", "_xZZZZ_"},
        {"\xEF\xBF\xBD" "a", "_xD83D_a"},  // a lone surrogate
        {"\xEF\xBF\xBD", "_xDE00_"},
        {"  ", "__"},
        {"", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(decodeArtName(c.stored), c.readable) << c.stored;
}

TEST(ArtNames, DecodeUndoesEncode) {
    for (const std::string name : {"Plaqet Save Date", "_x0041_", "__", " _ ", "a__b", "日本語の名前", "Ωmega 2",
                                   "\xF0\x9F\x98\x80 smile", "x\xF0\x90\x80\x80y", "tab\there", "line\nfeed",
                                   "#1 (final)", "_xD83D_", "·middle", "Plaqet_Save_Date x005F_",
                                   " x0041_", "a  x00e9:"}) {
        const std::optional<std::string> stored = encodeArtName(name);
        ASSERT_TRUE(stored) << name;
        EXPECT_EQ(decodeArtName(*stored), name) << *stored;
    }
}

}  // namespace
