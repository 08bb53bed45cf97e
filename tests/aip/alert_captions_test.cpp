// The alert-button captions the host layer enters into the plug-in's localizer.
#include <string>

#include "aip/Localizer.h"
#include "support/fixtures/direct_plugin.h"

namespace {

// One expected look-up: a localizer key, the locale code it is asked under, and the text that must
// come back.
struct Caption {
    const char* key;
    int locale;
    const char* text;
};

// Runs once per Caption listed below; DirectPlugin supplies make() and the plugin member used by
// the tests.
class AlertCaptions : public DirectPlugin, public ::testing::WithParamInterface<Caption> {};

// make() must run first, because the localizer exists only after the plug-in is constructed.
TEST_P(AlertCaptions, AreThereForEveryLocaleThatHasThemAndTheDefaultOtherwise) {
    make();
    ASSERT_NE(zel::aip::currentLocalizer(), nullptr);
    EXPECT_EQ(zel::aip::currentLocalizer()->get(GetParam().key, zel::plat::Locale(GetParam().locale)),
              GetParam().text);
}

// The same key gives different texts across locales, so each row pins one pair of key and locale.
INSTANTIATE_TEST_SUITE_P(
    Captions, AlertCaptions,
    ::testing::Values(Caption{"CancelBtnTextKey", 480, "取消"}, Caption{"CancelBtnTextKey", 470, "取消"},
                      Caption{"CancelBtnTextKey", 300, "キャンセル"}, Caption{"CancelBtnTextKey", 150, "Stornieren"},
                      Caption{"NoBtnTextKey", 240, "Non"}, Caption{"OKBtnTextKey", 470, "确定"},
                      Caption{"OKBtnTextKey", 480, "OK"}, Caption{"DontShowAgainBtnTextKey", 480, "Don't show again"},
                      Caption{"YesBtnTextKey", 460, "Yes"},
                      // No captions of their own: the default locale's.
                      Caption{"CancelBtnTextKey", 170, "Cancel"}, Caption{"CancelBtnTextKey", 999, "Cancel"}));

using PluginLocalizer = DirectPlugin;

// After shutdown() the localizer is reported as null, so code that runs after shutdown must not
// use it.
TEST_F(PluginLocalizer, LivesFromTheConstructionToTheShutdown) {
    make();
    ASSERT_NE(zel::aip::currentLocalizer(), nullptr);
    plugin->shutdown();
    EXPECT_EQ(zel::aip::currentLocalizer(), nullptr);
}

}  // namespace
