// The localizer's table: texts by key and locale, with the default locale as fallback.
#include <gtest/gtest.h>

#include "zel_plat/Sources/Localizer.h"

using zel::plat::Locale;
using zel::plat::Localizer;

namespace {

// Three distinct locales; both tables below start with English as the default.
constexpr Locale kEnglish = Locale(210);
constexpr Locale kGerman = Locale(140);
constexpr Locale kJapanese = Locale(300);

}  // namespace

// A look-up tries the asked locale, then the default locale, and then gives an empty string; a key
// never set has no entry at all.
TEST(Localizer, ALookUpFallsBackToTheDefaultLocaleThenToNothing) {
    Localizer texts(kEnglish);
    texts.set("OK", kEnglish, "OK");
    texts.set("OK", kJapanese, "はい");
    texts.set("Only German", kGerman, "Nur Deutsch");

    EXPECT_EQ(texts.get("OK", kJapanese), "はい");
    EXPECT_EQ(texts.get("OK", kGerman), "OK");
    EXPECT_EQ(texts.get("Only German", kJapanese), "");
    EXPECT_EQ(texts.get("Missing", kEnglish), "");
    EXPECT_EQ(texts.findKey("Missing"), nullptr);

    // Changing the default changes the fallback at once for texts already set.
    texts.setDefaultLocale(kGerman);
    EXPECT_EQ(texts.defaultLocale(), kGerman);
    EXPECT_EQ(texts.get("Only German", kJapanese), "Nur Deutsch");
    EXPECT_EQ(texts.get("OK", kEnglish), "OK");
}

// Setting a key and locale again replaces the text, and remove is true only when that pair held a
// text; removing the last one keeps the key with an empty table.
TEST(Localizer, SettingAgainReplacesAndRemovingLeavesTheKeyKnown) {
    Localizer texts(kEnglish);
    texts.set("Cancel", kGerman, "Abbrechen");
    texts.set("Cancel", kGerman, "Stornieren");
    EXPECT_EQ(texts.get("Cancel", kGerman), "Stornieren");
    ASSERT_NE(texts.findKey("Cancel"), nullptr);
    EXPECT_EQ(texts.findKey("Cancel")->size(), 1u);

    EXPECT_FALSE(texts.remove("Cancel", kJapanese));
    EXPECT_FALSE(texts.remove("Missing", kGerman));
    EXPECT_TRUE(texts.remove("Cancel", kGerman));
    EXPECT_FALSE(texts.remove("Cancel", kGerman));
    ASSERT_NE(texts.findKey("Cancel"), nullptr);
    EXPECT_TRUE(texts.findKey("Cancel")->isEmpty());
    EXPECT_EQ(texts.get("Cancel", kGerman), "");
}
