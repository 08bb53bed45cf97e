// zel::aip::Localizer: the plug-in's table of user-visible texts, looked up for the host's
// current user-interface language. The host plug-in layer makes it (create), fills in the
// built-in button captions and deletes it at shutdown (destroy).
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/Localizer.h"

namespace zel::aip {

// The locale of every host language the table does not name.
constexpr plat::Locale kDefaultLocale = plat::Locale(210);

// The locale code of a host language code.
plat::Locale localeForHostLanguage(std::int32_t hostLanguage);

class Localizer : public plat::Localizer {
public:
    Localizer();  // empty, default locale 210
    ~Localizer() override;

    // The text for the host's language, asked of the host on every call; the default
    // locale's text when there is none for it, else empty.
    virtual std::string getForHostLanguage(const std::string& key) const;

    // Makes the plug-in's localizer when there is none.
    static void create();
    // Deletes the plug-in's localizer and clears the pointer.
    static void destroy();
};

// The plug-in's localizer, or null before create and after destroy.
Localizer* currentLocalizer();

}  // namespace zel::aip
