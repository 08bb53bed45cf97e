// The maker's About controller: this plug-in's item in the "About Kestrov Plugins" submenu
// the maker's plug-ins share, the modal About dialog, and the help window, a host panel
// whose web view shows the maker's online pages.
#pragma once

#include <string>

#include "core/menus/MenuGroup.h"
#include "core/menus/MenuItem.h"
#include "core/ui/Button.h"
#include "core/ui/Label.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/Panel.h"
#include "core/ui/WebView.h"

namespace krv {

class krvPrefs;

class About {
public:
    void setPrefs(krvPrefs* prefs) { prefs_ = prefs; }

    // Start-up: joins the maker's submenu, or makes it when no plug-in of the maker has.
    void installMenu();
    void removeMenu();
    // Post-start-up: the dialog and the help window, both hidden.
    void buildDialog();
    void destroyDialogs();

    void showDialog();
    // The dialog's actions.
    void closeDialog();
    void openHomePage();
    void openDocumentation();
    void openSupport();
    void onCheckForUpdates();
    void showAcknowledgements();
    // The help window's actions.
    void goBack();
    void goHome();
    void openInBrowser();
    void hideHelp();
    // Fits the web view and the buttons to the help window's size.
    void layoutButtons();

    // The help window's web view.
    zel::core::WebView& helpPage() { return helpView; }

private:
    void buildHelpWindow();
    // Dismisses the dialog and shows the page in the help window.
    void showPage(const std::string& address);

    krvPrefs* prefs_ = nullptr;
    zel::core::Panel helpWindow;
    zel::core::WebView helpView;
    zel::core::Button openInBrowserButton, closeButton, homeButton, forwardButton, backButton;
    std::string versionText, noticeText;
    zel::core::MenuGroup menuGroup;
    zel::core::MenuItem menuItem;
    zel::core::Label versionLabel, noticeLabel;
    zel::core::Button acknowledgementsButton, documentationButton, supportButton;
    zel::core::ModalDialog dialog;
};

// The one controller, made by the tag plug-in object while it is enabled.
extern About* gAbout;

}  // namespace krv
