/*
 * Stores texts as a map from key to a per-key map from locale to text, and owns both levels; a
 * look-up tries the asked locale and then the default one.
 */
#include "zel_plat/Sources/Localizer.h"

namespace zel::plat {

Localizer::Localizer(Locale defaultLocale)
    : table_(new utils::Map<std::string, LocaleTexts*>), defaultLocale_(defaultLocale) {}

Localizer::~Localizer() {
    // Every per-key map is deleted before the table that holds it.
    for (auto& [key, texts] : *table_) delete texts;
    delete table_;
}

Locale Localizer::defaultLocale() const { return defaultLocale_; }

void Localizer::setDefaultLocale(Locale locale) { defaultLocale_ = locale; }

void Localizer::set(const std::string& key, Locale locale, const std::string& text) {
    LocaleTexts* texts = nullptr;
    if (!table_->find(key, texts)) {
        texts = new LocaleTexts;
        table_->insert(key, texts);
    }
    // Removing first lets the new text replace any earlier one for this locale.
    texts->remove(locale);
    texts->insert(locale, text);
}

bool Localizer::remove(const std::string& key, Locale locale) {
    LocaleTexts* texts = nullptr;
    return table_->find(key, texts) && texts->remove(locale);
}

const LocaleTexts* Localizer::findKey(const std::string& key) const {
    LocaleTexts* texts = nullptr;
    return table_->find(key, texts) ? texts : nullptr;
}

std::string Localizer::get(const std::string& key, Locale locale) const {
    const LocaleTexts* texts = findKey(key);
    std::string text;
    // An unknown key gives empty without trying the default; a known key that lacks both locales
    // also gives empty.
    if (texts != nullptr && !texts->find(locale, text)) texts->find(defaultLocale_, text);
    return text;
}

}  // namespace zel::plat
