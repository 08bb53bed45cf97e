/*
 * Maps host language codes to framework locales through a fixed table, and keeps the plug-in's
 * single localizer behind a file-level pointer. getForHostLanguage asks the application object for
 * the language on every call and uses language 0 when there is no application object.
 */
#include "aip/Localizer.h"

#include "aip/Illustrator.h"

namespace zel::aip {

namespace {

Localizer* theLocalizer = nullptr;

struct LanguageLocale {
    std::int32_t hostLanguage;
    std::int32_t locale;
};

// Every locale from 100 to 480 but the default stands here exactly once.
constexpr LanguageLocale kLanguageLocales[] = {
    {4, 190},  {5, 150},  {6, 250},  {7, 290},  {8, 300},  {9, 470},  {10, 480}, {11, 310}, {12, 100},
    {13, 180}, {14, 240}, {15, 400}, {16, 420}, {17, 370}, {18, 360}, {19, 350}, {20, 320}, {21, 130},
    {22, 140}, {23, 340}, {24, 330}, {25, 230}, {26, 120}, {27, 280}, {28, 160}, {29, 390}, {30, 380},
    {31, 440}, {32, 430}, {33, 460}, {34, 110}, {35, 270}, {36, 450}, {37, 410}, {38, 220}, {39, 170},
    {40, 200}, {41, 260},
};

}  // namespace

// A linear scan of the table: host language 12 gives locale 100, while 0, or any code not listed,
// gives kDefaultLocale.
plat::Locale localeForHostLanguage(std::int32_t hostLanguage) {
    for (const LanguageLocale& entry : kLanguageLocales)
        if (entry.hostLanguage == hostLanguage) return plat::Locale(entry.locale);
    return kDefaultLocale;
}

Localizer::Localizer() : plat::Localizer(kDefaultLocale) {}

Localizer::~Localizer() = default;

std::string Localizer::getForHostLanguage(const std::string& key) const {
    const Illustrator* application = Illustrator::instance();
    const std::int32_t language = application != nullptr ? application->uiLanguage() : 0;
    return get(key, localeForHostLanguage(language));
}

void Localizer::create() {
    // A repeated create keeps the first object.
    if (theLocalizer == nullptr) theLocalizer = new Localizer;
}

void Localizer::destroy() {
    delete theLocalizer;
    theLocalizer = nullptr;
}

Localizer* currentLocalizer() { return theLocalizer; }

}  // namespace zel::aip
