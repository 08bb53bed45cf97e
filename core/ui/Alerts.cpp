/*
 * Shows modal alerts through the platform alerts layer and turns each platform answer into a
 * Result; message returns nothing to the caller.
 */
#include "core/ui/Alerts.h"

#include "zel_pui/Sources/widgets/Alerts.h"

namespace zel::core::alerts {

namespace {

// A platform code of 1, 2 or 3 becomes the Result with that number; any other code becomes
// NoResult (0).
Result fromPlatform(int result) {
    switch (result) {
        case OtherResult:
        case CancelResult:
        case DefaultResult:
            return static_cast<Result>(result);
        default:
            return NoResult;
    }
}

}  // namespace

Result confirmWithButtons(const std::string& message, const std::string& defaultCaption,
                          const std::string& cancelCaption) {
    return fromPlatform(zel::pui::alerts::question(message, defaultCaption, cancelCaption));
}

Result confirm(const std::string& message) { return fromPlatform(zel::pui::alerts::confirm(message)); }

void message(const std::string& message) { zel::pui::alerts::alert(message); }

}  // namespace zel::core::alerts
