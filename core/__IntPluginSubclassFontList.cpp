// Keeps the platform font list in step with the host's fonts.
#include "aip/PluginGlobals.h"
#include "aip/events/ScheduledCallbacks.h"
#include "core/fonts/PlatformFontList.h"
#include "core/detail/__IntPluginSubclass.h"

namespace zel::core {

void __IntPluginSubclass::fontListChanged() {
    log("Starting intermediate plugin font list change handler\n");
    // The fonts are enumerated on a device context of the hidden utility window.
    const HWND window = zel::aip::timerWindowHandle();
    if (window == nullptr) {
        log("zel_plat utility dialog appears to be missing\n");
        return;
    }
    if (!zel::aip::globalsExist()) {
        log("zel_core globals appear to be missing\n");
        return;
    }
    PAINTSTRUCT paint{};
    const HDC context = BeginPaint(window, &paint);
    if (context == nullptr) {
        log("Drawing context appears to be missing\n");
        return;
    }
    rebuildPlatformFontList(context);
    EndPaint(window, &paint);
    log("Ending intermediate plugin font list change handler\n");
}

}  // namespace zel::core
