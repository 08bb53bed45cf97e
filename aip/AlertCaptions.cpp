/*
 * Fills the localizer with the alert-button captions from a table of caption sets, each shared by
 * a list of locale codes. It walks every key, then every set, then every locale of that set, and
 * enters that set's text for the key.
 */
#include "aip/AlertCaptions.h"

#include <initializer_list>
#include <iterator>

#include "aip/Localizer.h"

namespace zel::aip {

namespace {

// A key's index here is the index of its text in every row's texts array, so adding a key means
// adding a text to each row.
const char* const kKeys[] = {"YesBtnTextKey", "NoBtnTextKey", "OKBtnTextKey", "CancelBtnTextKey",
                             "DontShowAgainBtnTextKey"};

// One caption per key, in the order of kKeys.
struct Captions {
    std::initializer_list<int> locales;
    // Sized by the key count: a row that gives fewer texts has the rest value-initialized to null.
    const char* texts[std::size(kKeys)];
};

const Captions kCaptions[] = {
    {{100, 110, 120, 130, 160, 180, 190, 210, 220, 230, 270, 280, 290, 310, 320, 330, 340, 350, 360, 370, 380,
      390, 400, 410, 420, 430, 440, 450, 460},
     {"Yes", "No", "OK", "Cancel", "Don't show again"}},
    {{140, 150}, {"Ja", "Nein", "OK", "Stornieren", "Nicht mehr anzeigen"}},
    {{240, 250}, {"Oui", "Non", "OK", "Annuler", "Ne plus afficher"}},
    {{300}, {"はい", "なし", "OK", "キャンセル", "次から非表示"}},
    {{470}, {"是", "否", "确定", "取消", "不再显示"}},
    {{480}, {"是", "否", "OK", "取消", "Don't show again"}},
};

}  // namespace

void addAlertCaptions(Localizer& localizer) {
    for (std::size_t key = 0; key < std::size(kKeys); ++key) {
        for (const Captions& captions : kCaptions) {
            for (int locale : captions.locales) {
                // The set's text at the key's index goes in under each of its locale codes.
                localizer.set(kKeys[key], plat::Locale(locale), captions.texts[key]);
            }
        }
    }
}

}  // namespace zel::aip
