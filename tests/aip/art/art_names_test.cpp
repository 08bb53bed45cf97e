/*
 * Tests the two-way conversion between readable art names and the host's escaped form, which
 * relies on the plugin globals being in place. Each case gives the readable text, what
 * encodeArtName must make of it, and what decodeArtName gives back from that escaped form; the
 * last two differ where encoding loses information. A second test checks the shared escape table
 * kept in the plugin globals, built once and left alone by later builds. A third shows both
 * conversions giving an empty string when no globals exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "aip/PluginGlobals.h"
#include "aip/art/ArtNames.h"
#include "support/fixtures/globals_chain.h"

using zel::aip::decodeArtName;
using zel::aip::encodeArtName;

TEST(ArtNames, EncodeAndDecodeFollowTheHostsEscapedForm) {
    // GlobalsChain sets up the plugin globals the conversions read; without it both return an
    // empty string, as the last test shows.
    zel_test::GlobalsChain globals;
    struct Case {
        const char* readable;
        const char* escaped;
        const char* readBack;  // spaces come back as "_"
    };
    const Case cases[] = {
        {"", "", ""},
        {"a b", "a_b", "a_b"},
        {"a_5", "a_x5F__x35_", "a_5"},
        {"Save Date 2", "Save_Date__x32_", "Save_Date_2"},
        {"#1 Tag", "_x23__x31__Tag", "#1_Tag"},
        {"100%", "_x31__x30__x30__x25_", "100%"},
        {"0123456789", "_x30__x31__x32__x33__x34__x35__x36__x37__x38__x39_", "0123456789"},
        {"__5F", "_x5F__x5F__x35_F", "__5F"},
        {"x33", "x_x33__x33_", "x33"},
        // Text that reads as an escape only across two escapes stays as it is.
        {"_xBF_", "_x5F_xBF_x5F_", "_xBF_"},
        {"a_xD7_b", "a_x5F_xD_x37__x5F_b", "a_xD7_b"},
        {"_5x5F_", "_x5F__x35_x_x35_F_x5F_", "_5x5F_"},  // "x5F" of the name stays text
        {"a–b€ﬂ°", "a_x2013_b_x20AC__xFB02__xB0_", "a–b€ﬂ°"},
        {"{~}\\`^", "_x7B__x7E__x7D__x5C__x60__x5E_", "{~}\\`^"},
        // Letters, accents, the colon, the soft hyphen and the no-break space stay.
        {"Café:\u00AD\u00A0é", "Café:\u00AD\u00A0é", "Café:\u00AD\u00A0é"},
    };
    // Encoding and decoding are checked separately for each case, so a lossless round trip is
    // never assumed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readable);
        EXPECT_EQ(encodeArtName(c.readable), c.escaped);
        EXPECT_EQ(decodeArtName(c.escaped), c.readBack);
    }
}

TEST(ArtNames, TheTableHoldsEveryEscapedCharacterOnce) {
    zel_test::GlobalsChain globals;
    // The table has to be built before its pointer is read; the second build further down must
    // leave that same pointer in place.
    zel::aip::buildArtNameEscapes();
    const auto* table = zel::aip::PluginGlobals::existing()->artNameEscapes;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 103u);
    std::string value;
    EXPECT_TRUE(table->find("\xEF\xA3\xBF", value));  // U+F8FF
    EXPECT_EQ(value, "_xF8FF_");
    EXPECT_TRUE(table->find("\xCB\x86", value));  // U+02C6
    EXPECT_EQ(value, "_x2C6_");
    EXPECT_FALSE(table->contains(":"));
    EXPECT_FALSE(table->contains("_"));
    zel::aip::buildArtNameEscapes();  // built once: the same table stays
    EXPECT_EQ(zel::aip::PluginGlobals::existing()->artNameEscapes, table);
}

TEST(ArtNames, WithoutTheGlobalsBothConversionsGiveNothing) {
    // This test runs without a GlobalsChain, and the two conversions must not create the globals
    // as a side effect either.
    ASSERT_EQ(zel::aip::PluginGlobals::existing(), nullptr);
    EXPECT_EQ(encodeArtName("a b"), "");
    EXPECT_EQ(decodeArtName("a_b"), "");
    EXPECT_EQ(zel::aip::PluginGlobals::existing(), nullptr);
}
