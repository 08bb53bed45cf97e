// The plug-in's localizer: host language codes to locales, and look-ups for the language
// the host shows, as the alerts look up their button captions.
#include <gtest/gtest.h>

#include <set>

#include "aip/Localizer.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::localeForHostLanguage;
using zel::aip::Localizer;
using zel::plat::Locale;

// Scans host codes -5 to 60: every locale from 100 to 480 in steps of 10 except the default 210
// must be reached exactly once, 38 in all (39 locales less the default).
TEST(HostLanguages, EveryLocaleButTheDefaultHasExactlyOneHostLanguage) {
    std::multiset<std::int32_t> reached;
    for (std::int32_t language = -5; language <= 60; ++language) {
        const Locale locale = localeForHostLanguage(language);
        if (locale != zel::aip::kDefaultLocale) reached.insert(locale);
    }
    for (std::int32_t locale = 100; locale <= 480; locale += 10)
        EXPECT_EQ(reached.count(locale), locale == 210 ? 0u : 1u) << locale;
    EXPECT_EQ(reached.size(), 38u);
}

TEST(HostLanguages, SomeLanguagesAndTheDefault) {
    const struct {
        std::int32_t language, locale;
    } rows[] = {{4, 190}, {22, 140}, {41, 260}, {3, 210}, {2, 210}, {0, 210}, {42, 210}, {-1, 210}};
    for (const auto& row : rows) EXPECT_EQ(localeForHostLanguage(row.language), row.locale) << row.language;
}

TEST(HostLanguages, ThePluginsLocalizerLivesFromCreateToDestroy) {
    EXPECT_EQ(zel::aip::currentLocalizer(), nullptr);
    Localizer::create();
    Localizer* made = zel::aip::currentLocalizer();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->defaultLocale(), 210);
    // A second create() keeps the existing localizer instead of replacing it.
    Localizer::create();
    EXPECT_EQ(zel::aip::currentLocalizer(), made);
    Localizer::destroy();
    EXPECT_EQ(zel::aip::currentLocalizer(), nullptr);
}

namespace {

// Captions for a few locales, as the host plug-in layer enters them.
class HostLanguageLookUp : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        // 140 and 150 get the same caption, so de_DE and de_CH both find "Ja"; the OK key has only
        // a 470 entry and no default one.
        for (std::int32_t locale : {140, 150}) captions.set("YesBtnTextKey", Locale(locale), "Ja");
        captions.set("YesBtnTextKey", Locale(210), "Yes");
        captions.set("YesBtnTextKey", Locale(300), "はい");
        captions.set("OKBtnTextKey", Locale(470), "确定");
    }

    Localizer captions;
};

}  // namespace

TEST_F(HostLanguageLookUp, CaptionsFollowTheHostsLanguageOnEveryLookUp) {
    const struct {
        const char* locale;
        const char* yes;
    } rows[] = {{"de_DE", "Ja"},  {"de_CH", "Ja"},  {"ja_JP", "はい"},
                {"fr_FR", "Yes"}, {"en_US", "Yes"}, {"xx_XX", "Yes"}};
    // Each look-up reads the host's current locale, so changing the setting between calls changes
    // the answer; fr_FR and xx_XX have no entry of their own and get the 210 caption.
    for (const auto& row : rows) {
        host.settings().locale = row.locale;
        EXPECT_EQ(captions.getForHostLanguage("YesBtnTextKey"), row.yes) << row.locale;
    }
    host.settings().locale = "zh_CN";
    EXPECT_EQ(captions.getForHostLanguage("OKBtnTextKey"), "确定");
    host.settings().locale = "de_DE";
    // OK has no default entry, so a locale without its own entry gets the empty string.
    EXPECT_EQ(captions.getForHostLanguage("OKBtnTextKey"), "");
}

TEST_F(HostLanguageLookUp, WithoutTheApplicationObjectTheDefaultLocaleAnswers) {
    host.settings().locale = "de_DE";
    host.shutdown();
    // After the host shuts down its locale is not consulted, so de_DE is ignored and the default
    // 210 caption answers.
    EXPECT_EQ(captions.getForHostLanguage("YesBtnTextKey"), "Yes");
}
