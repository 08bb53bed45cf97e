/*
 * Pairs panel controls with settings members: the refresh writes each setting into its control and
 * the actions read each control back, so a row added here is shown and read without further code.
 * Radio groups, the truncate length and the every-document box are handled by hand elsewhere.
 */
#include "plugin/PanelSettings.h"

namespace tag {

const std::vector<BoxSetting>& boxSettings() {
    using P = TagPanel;
    using G = krvGlobals;
    // Built on the first call and kept; every later call returns the same table, in the order its
    // controls are read and written.
    static const std::vector<BoxSetting> table = {
        {&P::docNameBox, &G::docName},
        {&P::truncateBox, &G::docNameTruncate},
        {&P::hideExtensionBox, &G::docHideExtension},
        {&P::docPathBox, &G::docPath},
        {&P::userNameBox, &G::userName},
        {&P::saveDateBox, &G::saveDate},
        {&P::printDateBox, &G::printDate},
        {&P::showTimeBox, &G::showTime},
        {&P::spotNamesBox, &G::spotColorNames},
        {&P::spotsInColorBox, &G::spotNamesInColor},
        {&P::swatchesBox, &G::showSwatches},
        {&P::listFontsBox, &G::listDocFonts},
        {&P::fontBreaksBox, &G::breaksInFonts},
        {&P::runScriptsBox, &G::runScripts},
    };
    return table;
}

const std::vector<FieldSetting>& labelFieldSettings() {
    using P = TagPanel;
    using G = krvGlobals;
    static const std::vector<FieldSetting> table = {
        {&P::docNameField, &G::docNamePrefix},       {&P::docPathField, &G::docPathPrefix},
        {&P::userNameField, &G::userNamePrefix},     {&P::saveDateField, &G::saveDatePrefix},
        {&P::printDateField, &G::printDatePrefix},   {&P::spotColorsField, &G::spotColorPrefix},
        {&P::omittedColorsField, &G::omittedColors}, {&P::fontsField, &G::fontsPrefix},
    };
    return table;
}

}  // namespace tag
