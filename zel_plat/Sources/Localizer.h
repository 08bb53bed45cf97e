// zel::plat::Localizer: user-visible texts by key, one text per locale; a look-up for a
// locale without a text falls back to the default locale's text.
#pragma once
#include <cstdint>
#include <string>

#include "core/utils/Map.h"

namespace zel::plat {

// A locale code from 100 to 480 in steps of 10. The codes carry no names: they are what
// the host's language codes map to.
enum Locale : std::int32_t {};

using LocaleTexts = utils::Map<Locale, std::string>;

class Localizer {
public:
    explicit Localizer(Locale defaultLocale);
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;
    virtual ~Localizer();

    virtual Locale defaultLocale() const;
    // Changes the fallback of every later look-up.
    virtual void setDefaultLocale(Locale locale);
    // Adds the text, replacing an earlier one of the same key and locale.
    virtual void set(const std::string& key, Locale locale, const std::string& text);
    // True when a text was removed. A key keeps its (possibly empty) texts once set.
    virtual bool remove(const std::string& key, Locale locale);
    // The texts of a key, or null when it was never set.
    virtual const LocaleTexts* findKey(const std::string& key) const;
    // The text for the locale, else the default locale's, else empty.
    virtual std::string get(const std::string& key, Locale locale) const;

private:
    utils::Map<std::string, LocaleTexts*>* table_;  // owned, with the per-key maps
    Locale defaultLocale_;
};

}  // namespace zel::plat
