#include <aihost/exercise.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sdk/ai_menu.h>
#include <sdk/ai_notifier.h>

#include <aihost/documents.h>
#include <aihost/menus.h>
#include <aihost/notifiers.h>

#include "temporary_folder.h"

namespace aihost {

namespace {

// The session itself sends these; a second one would restart or end the plug-in.
bool sentBySession(const std::string& type) {
    return type == kAIApplicationStartedNotifier || type == kAIApplicationShutdownNotifier;
}

void fireEverySubscribedNotifier(Application& app) {
    std::vector<std::string> fired;
    for (;;) {
        const std::vector<std::string> types = Notifiers::of(app).types();
        const auto next = std::find_if(types.begin(), types.end(), [&](const std::string& type) {
            return !sentBySession(type) && std::find(fired.begin(), fired.end(), type) == fired.end();
        });
        if (next == types.end()) return;
        fired.push_back(*next);
        app.fireNotifier(*next);
    }
}

void chooseEveryMenuItem(Application& app) {
    Menus& menus = Menus::of(app);
    for (AIMenuItemHandle handle : menus.items()) {
        app.updateMenus();
        const HostMenuItem* item = menus.item(handle);  // an earlier choice may have removed it
        if (!item || !item->enabled || (item->options & kAIMenuItemIsSeparatorOption)) continue;
        app.chooseMenuItem(handle);
    }
}

// The document actions on a document with a file, its files written into a folder of the
// exercise's own. A plug-in may close the document on the way; what is left is skipped.
void runDocumentActions(Application& app, AIDocumentHandle document) {
    const TemporaryFolder folder("aihost-exercise");
    const std::string base = folder.path() + "/";
    const auto open = [&] { return Documents::of(app).find(document) != nullptr; };
    if (open()) app.saveDocumentAs(document, base + "exercised.json");
    if (open()) app.saveDocument(document);
    if (open()) app.saveDocumentCopy(document, base + "copy.json");
    if (open()) app.printDocument(document, base + "printed.png");
    if (open()) app.closeDocument(document);
}

}  // namespace

void exercise(Application& app) {
    // A document opened from a file before the exercise is the one the user works on.
    const AIDocumentHandle given = app.currentDocument();
    const bool fromFile = given && !Documents::of(app).find(given)->path.empty();
    if (!fromFile) app.newDocument();
    fireEverySubscribedNotifier(app);
    app.updateMenus();
    chooseEveryMenuItem(app);
    app.invalidateAnnotations();
    app.drawAnnotations();
    app.advanceTime(kExerciseMilliseconds);
    if (fromFile) runDocumentActions(app, given);
}

}  // namespace aihost
