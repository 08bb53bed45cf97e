// The maker's About controller: its menu in the host's "About" group, the About dialog and
// its help window. The dialog and the menu come later; until then each step does nothing.
#pragma once

namespace krv {

class krvPrefs;

class About {
public:
    void setPrefs(krvPrefs* prefs) { prefs_ = prefs; }

    void installMenu();
    void removeMenu();
    void buildDialog();
    void destroyDialogs();

private:
    krvPrefs* prefs_ = nullptr;
};

// The one controller, made by the tag plug-in object while it is enabled.
extern About* gAbout;

}  // namespace krv
