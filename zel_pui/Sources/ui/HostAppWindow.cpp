/*
 * Gets the host's main window through the context suite, acquiring the suite on first use.
 */
#include "zel_pui/Sources/ui/HostAppWindow.h"

#include <sdk/ai_context.h>

#include "aip/Suite.h"

namespace zel::pui {

bool holdContextSuite() { return zel::aip::Suite::ensure(kAIContextSuite, kAIContextSuiteVersion, &sAIContext); }

HWND hostAppWindow() {
    AIWindowRef window = nullptr;
    if (!holdContextSuite()) return nullptr;
    // Any nonzero error from the host yields null.
    if (sAIContext->GetAppWindow(&window) != 0) return nullptr;
    return window;
}

}  // namespace zel::pui
