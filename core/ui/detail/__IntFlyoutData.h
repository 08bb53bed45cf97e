// The flyout handle's own state beside its menu: the entries (as a popup menu keeps
// them), the panel that took it and the marks set before that.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "core/ui/detail/__IntPopupData.h"

namespace zel::pui { class Panel; class PopupMenu; }

namespace zel::core {

class Flyout;

struct __IntFlyoutData : __IntPopupData {
    // The window id of the panel that took the flyout; 0 while detached. Ids are never
    // reused, so a panel that has gone is never mistaken for another.
    std::uint32_t panelWindowId = 0;
    // Marks by entry id, set while detached.
    std::map<std::string, bool> pendingMarks;
    // What `Flyout::panel` last handed out.
    std::unique_ptr<Panel> keptPanel;
};

// The flyout's own state and its menu; null for an empty handle.
__IntFlyoutData* flyoutData(const Flyout& flyout);
zel::pui::PopupMenu* flyoutMenu(const Flyout& flyout);

// The platform panel showing the flyout's menu: the panel of the recorded window while
// it lives and still shows this menu; null otherwise.
zel::pui::Panel* flyoutPlatformPanel(const __IntFlyoutData& data, const zel::pui::PopupMenu* menu);

}  // namespace zel::core
