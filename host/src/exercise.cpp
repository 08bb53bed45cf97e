#include <aihost/exercise.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sdk/ai_menu.h>
#include <sdk/ai_notifier.h>

#include <aihost/menus.h>
#include <aihost/notifiers.h>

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

}  // namespace

void exercise(Application& app) {
    app.newDocument();
    fireEverySubscribedNotifier(app);
    app.updateMenus();
    chooseEveryMenuItem(app);
    app.invalidateAnnotations();
    app.drawAnnotations();
    app.advanceTime(kExerciseMilliseconds);
}

}  // namespace aihost
