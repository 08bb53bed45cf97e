/*
 * Runs the About controller's user interface. installMenu finds the maker's shared submenu among
 * the host's menu groups or makes it, and adds an item that calls showDialog; buildDialog makes
 * the modal dialog and then the help panel, whose web view shows the maker's pages. The dialog's
 * page buttons all go through showPage, which dismisses the dialog before showing the panel, and
 * layoutButtons refits the panel once at build time and again whenever the panel's third event
 * callback fires. removeMenu and destroyDialogs tear down what installMenu and buildDialog made.
 */
#include "plugin/About.h"

#include <cstdint>
#include <memory>

#include "core/Callback.h"
#include "core/Illustrator.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/Alerts.h"
#include "core/ui/ImageIDs.h"
#include "core/utils/Strings.h"
#include "plugin/krv/Maker.h"
#include "plugin/krv/Prefs.h"
#include "plugin/krv/Text.h"

namespace krv {

About* gAbout = nullptr;

namespace {

constexpr char kSubmenuText[] = "About Kestrov Plugins";
constexpr std::uint8_t kSubmenuOptions = 1;
constexpr std::uint16_t kBannerImage = 16500;
// Bit of Illustrator::modifierKeys() that makes goHome also reload the page.
constexpr std::int32_t kAltKey = 2;
constexpr double kDialogWidth = 300;
// Below the web view: the buttons' band, and the buttons' top above the bottom edge.
constexpr double kButtonBand = 36;
constexpr double kButtonsAboveBottom = 30;
// The Close button's left edge, measured back from the panel's right edge.
constexpr double kCloseFromRight = 86;

const std::string kHomePage = kMakerServer;
const std::string kDocumentationPage = std::string(kMakerServer) + "/documentation/plaqet-documentation/";
const std::string kSupportPage = std::string(kMakerServer) + "/support/";
const std::string kAcknowledgement =
    "Plaqet is built on the zel plug-in framework.\nzel is the work of Kestrov and its contributors.";

using Action = void (About::*)();

// Makes a button whose click calls the given member function on about, so each button's action is
// one About method.
zel::core::Button button(About* about, const zel::core::Point& origin, const std::string& caption, double width,
                         std::int32_t style, Action action) {
    zel::core::Button made(origin, caption, width);
    made.setStyle(style);
    made.setClickCallback(zel::core::__Callback<About>(about, action));
    return made;
}

// Only a web page goes to the system browser: any other scheme would be handed to
// whatever program claims it.
bool isWebAddress(const std::string& address) {
    const std::string scheme = zel::utils::toLowerUtf8(address.substr(0, address.find(':') + 1));
    return scheme == "http:" || scheme == "https:";
}

}  // namespace

void About::installMenu() {
    const zel::core::Illustrator& host = *zel::core::Illustrator::instance();
    const std::int32_t count = host.menuGroupCount();
    // Only a group with a host handle can be joined; the first one whose text matches is copied
    // and the search stops.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::unique_ptr<zel::core::MenuGroup> group = host.menuGroupAtIndex(i);
        if (group == nullptr || group->aiMenuGroupHandle() == nullptr) continue;
        if (group->text() == kSubmenuText) {
            menuGroup = *group;
            break;
        }
    }
    if (menuGroup.isEmpty()) {
        menuGroup = zel::core::MenuGroup(zel::core::AboutMenuGroup, kSubmenuText, kSubmenuOptions, false, false, false);
    }
    menuItem = zel::core::MenuItem(menuGroup, "Plaqet...", zel::core::__Callback<About>(this, &About::showDialog));
}

void About::removeMenu() {
    menuGroup.destroy();
    menuItem.destroy();
}

void About::buildDialog() {
    using zel::core::Button;
    using zel::core::Point;
    dialog = zel::core::ModalDialog("About Plaqet", zel::core::Size(kDialogWidth, 264));
    // Outside the dialog's width: only Escape reaches it.
    dialog.addWidget(button(this, Point(310, 0), "", 0, Button::CancelStyle, &About::closeDialog));

    zel::core::Label banner(zel::core::Rect(0, 0, kDialogWidth, 104),
                            zel::core::ImageWithRolloverIDs(kBannerImage, 0, kBannerImage, 0));
    banner.setClickCallback(zel::core::__Callback<About>(this, &About::openHomePage));
    dialog.addWidget(banner);

    versionText = "Version 25.1.1";
    versionLabel = zel::core::Label(Point(20, 116), versionText, 270);
    versionLabel.setEnabled(true);
    dialog.addWidget(versionLabel);
    noticeText = "\xC2\xA9 Kestrov. All rights reserved.";
    noticeLabel = zel::core::Label(Point(20, 130), noticeText, 270);
    noticeLabel.setEnabled(true);
    dialog.addWidget(noticeLabel);

    // The buttons sit in two columns, x 20 at width 155 and x 185 at width 95, on rows 196, 224
    // and 252.
    dialog.addWidget(
        button(this, Point(20, 196), "Check for updates", 155, Button::NormalStyle, &About::onCheckForUpdates));
    documentationButton =
        button(this, Point(20, 224), "Documentation", 155, Button::NormalStyle, &About::openDocumentation);
    documentationButton.setTooltip("Open online documentation in your browser");
    dialog.addWidget(documentationButton);
    supportButton = button(this, Point(185, 224), "Support", 95, Button::NormalStyle, &About::openSupport);
    supportButton.setTooltip("Open online support in your browser");
    dialog.addWidget(supportButton);
    acknowledgementsButton =
        button(this, Point(20, 252), "Acknowledgements", 155, Button::NormalStyle, &About::showAcknowledgements);
    dialog.addWidget(acknowledgementsButton);
    dialog.addWidget(button(this, Point(185, 252), "OK", 95, Button::DefaultStyle, &About::closeDialog));
    dialog.setSize(zel::core::Size(kDialogWidth, 288));

    // layoutButtons runs right away, so the web view and the buttons fit the panel's 600 by 800
    // size rather than the fixed places buildHelpWindow gave them.
    buildHelpWindow();
    layoutButtons();
}

void About::buildHelpWindow() {
    using zel::core::Button;
    using zel::core::Point;
    helpWindow = zel::core::Panel("Plaqet Help", zel::core::Size(600, 800), true, true,
                                  zel::core::ImageIDs(20000, 20002, 20001, 20005, 20007, 20006));
    helpView = zel::core::WebView(zel::core::Rect(0, 0, 500, 470));
    // Not placed yet, so this does nothing: every action that shows the window navigates.
    helpView.navigate(kDocumentationPage);
    helpWindow.addWidget(helpView);
    // At the 336 minimum width, layoutButtons puts Close at x 250 and Open in browser at (336 - 86
    // - 138 - 100) / 2 + 138 = 144, so that 100-wide button ends at 244, before Close.
    helpWindow.setMinimumSize(zel::core::Size(336, 200));
    helpWindow.setThirdEventCallback(zel::core::__Callback<About>(this, &About::layoutButtons));

    backButton = button(this, Point(6, 476), "<", 20, Button::NormalStyle, &About::goBack);
    homeButton = button(this, Point(32, 476), "Home", 80, Button::NormalStyle, &About::goHome);
    // Goes home too, not forward.
    forwardButton = button(this, Point(118, 476), ">", 20, Button::NormalStyle, &About::goHome);
    openInBrowserButton =
        button(this, Point(92, 476), "Open in browser", 100, Button::NormalStyle, &About::openInBrowser);
    closeButton = button(this, Point(420, 476), "Close", 80, Button::NormalStyle, &About::hideHelp);
    for (const Button* each : {&backButton, &homeButton, &forwardButton, &openInBrowserButton, &closeButton})
        helpWindow.addWidget(*each);
    if (helpWindow.visible()) helpView.navigate(kDocumentationPage);
}

void About::destroyDialogs() {
    dialog.destroy();
    helpWindow.destroy();
}

void About::showDialog() { dialog.show(); }

void About::closeDialog() { dialog.dismiss(); }

void About::showPage(const std::string& address) {
    dialog.dismiss();
    helpView.navigate(address);
    helpWindow.show();
}

void About::openHomePage() { showPage(kHomePage); }

void About::openDocumentation() { showPage(kDocumentationPage); }

void About::openSupport() { showPage(kSupportPage); }

// prefs_ stays null until setPrefs is called; until then this button only dismisses the dialog.
void About::onCheckForUpdates() {
    dialog.dismiss();
    if (prefs_ != nullptr) prefs_->checkForUpdate(true);
}

void About::showAcknowledgements() {
    // The alert gets a single line: "framework.\nzel" becomes "framework.; zel".
    zel::core::alerts::message(replaceAll(kAcknowledgement, "\n", "; "));
    acknowledgementsButton.blur();
}

void About::goBack() {
    backButton.blur();
    helpView.goBack();
}

void About::goHome() {
    homeButton.blur();
    helpView.navigate(kDocumentationPage);
    // With the modifier bit set, the page is also reloaded after navigating home.
    if ((zel::core::Illustrator::modifierKeys() & kAltKey) != 0) helpView.reload();
}

// The panel's current URL goes to the host's browser only when it is http or https; the panel is
// hidden either way.
void About::openInBrowser() {
    openInBrowserButton.blur();
    const std::string address = helpView.url();
    if (isWebAddress(address)) zel::core::Illustrator::instance()->openUrl(address);
    helpWindow.hide();
}

void About::hideHelp() { helpWindow.hide(); }

// The web view takes the full width and all but kButtonBand of the height, and the button row sits
// kButtonsAboveBottom above the bottom. Open in browser is centred between x 138, the forward
// button's right edge (118 + 20), and Close. For a 600 by 800 panel: the web view is 600 by 764,
// the buttons are at y 770, Close is at 514, and Open in browser is at (600 - 86 - 138 - 100) / 2
// + 138 = 276.
void About::layoutButtons() {
    const zel::core::Size size = helpWindow.size();
    const double w = size.width;
    const double h = size.height;
    helpView.setSize(zel::core::Size(w, h - kButtonBand));
    const double y = h - kButtonsAboveBottom;
    backButton.setOrigin(zel::core::Point(6, y));
    homeButton.setOrigin(zel::core::Point(32, y));
    forwardButton.setOrigin(zel::core::Point(118, y));
    openInBrowserButton.setOrigin(zel::core::Point((w - kCloseFromRight - 138 - 100) / 2 + 138, y));
    closeButton.setOrigin(zel::core::Point(w - kCloseFromRight, y));
}

}  // namespace krv
