// The document window map of the core globals: for each document opened while the
// plug-in runs, the one new document window that appeared under the host's main window.
#include <sdk/ai_context.h>
#include <sdk/ai_unicode_string_class.h>

#include <set>
#include <string>
#include <vector>

#include "aip/text/HostText.h"
#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/CurrentDocument.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/__IntPluginSubclass.h"

namespace zel::core {

namespace {

// GetClassName truncates longer class names to fit this many characters, and the buffers are
// zero-filled, so the result is always terminated.
constexpr int kClassNameCapacity = 256;

// The document windows found, each once, in the order first met.
struct WindowCollector {
    // A nested window is reached more than once: once by the EnumChildWindows walk of each
    // ancestor, and again by the recursion in findDocumentWindowProc. `taken` keeps each window in
    // `windows` only once.
    std::set<HWND> taken;
    std::vector<HWND> windows;
};

// Reads the class name through the wide or narrow API to match the window, then converts it to
// UTF-8 so it can be compared with a plain string literal.
std::string classNameOf(HWND window) {
    if (IsWindowUnicode(window)) {
        WCHAR name[kClassNameCapacity] = {};
        GetClassNameW(window, name, kClassNameCapacity);
        return zel::aip::wideToUtf8(name);
    }
    char name[kClassNameCapacity] = {};
    GetClassNameA(window, name, kClassNameCapacity);
    return zel::aip::unicodeStringToUtf8(ai::UnicodeString(name, -1, kAIPlatformCharacterEncoding));
}

// GWLP_HWNDPARENT gives the parent of a child window and the owner of a top-level window. Zero
// ends the chain.
HWND parentOrOwner(HWND window) {
    const LONG_PTR link =
        IsWindowUnicode(window) ? GetWindowLongPtrW(window, GWLP_HWNDPARENT) : GetWindowLongPtrA(window, GWLP_HWNDPARENT);
    return reinterpret_cast<HWND>(link);
}

// The last window reached by following parent-or-owner links; a chain that comes back
// on itself ends where it would repeat.
HWND outermostOf(HWND window) {
    // `seen` stops the walk when a link repeats. For example, with A linked to B and B linked back
    // to A, the walk from A moves to B, fails to re-insert A and returns B.
    std::set<HWND> seen{window};
    for (HWND next = parentOrOwner(window); next != nullptr && seen.insert(next).second; next = parentOrOwner(next)) {
        window = next;
    }
    return window;
}

}  // namespace

// Walks visible windows depth first and records matching ones after their children. An invisible
// window is skipped together with its whole subtree. Returning TRUE keeps the enumeration going.
BOOL CALLBACK __IntPluginSubclass::findDocumentWindowProc(HWND window, LPARAM collector) {
    auto* found = reinterpret_cast<WindowCollector*>(collector);
    if (window == nullptr || found == nullptr || !IsWindowVisible(window)) return TRUE;
    EnumChildWindows(window, &findDocumentWindowProc, collector);
    if (classNameOf(window) == "OWL.Document" && found->taken.insert(window).second) found->windows.push_back(window);
    return TRUE;
}

// Shared start of both document handlers. It fills `globals` and returns the current document, or
// null after a log line. When it returns null, `globals` may be null too, so callers must stop.
zel::aip::CurrentDocument* __IntPluginSubclass::currentDocumentForHandler(PluginGlobals*& globals) const {
    globals = zel::aip::coreGlobals();
    if (globals == nullptr) {
        log("zel_core globals appear to be missing\n");
        return nullptr;
    }
    log("Getting current document\n");
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    zel::aip::CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    if (document == nullptr) log("Current document acquisition failed\n");
    return document;
}

void __IntPluginSubclass::documentOpened() {
    log("Starting intermediate plugin doc opened handler\n");
    // sAIContext must be loaded before GetAppWindow is used below.
    zel::aip::Suite::ensure(kAIContextSuite, kAIContextSuiteVersion, &sAIContext);
    PluginGlobals* globals = nullptr;
    zel::aip::CurrentDocument* document = currentDocumentForHandler(globals);
    if (document == nullptr) return;
    log("Checking for current document HWND\n");
    // A document that is already mapped keeps the window found first, and no new scan is made.
    if (globals->documentWindows.count(document->document()) != 0) {
        log("HWND already acquired for current document\n");
        return;
    }
    log("Getting main Illustrator HWND\n");
    AIWindowRef mainWindow = nullptr;
    if (sAIContext == nullptr || sAIContext->GetAppWindow(&mainWindow) != kNoErr || mainWindow == nullptr) {
        log("Main Illustrator HWND acquisition failed\n");
        return;
    }
    log("Enumerating all open windows\n");
    WindowCollector collector;
    EnumWindows(&findDocumentWindowProc, reinterpret_cast<LPARAM>(&collector));
    log("Finished enumerating\n");
    if (collector.windows.empty()) {
        log("No data returned from enumerator\n");
        return;
    }
    log("Looking for descendants of main AI window\n");
    // Windows already mapped to other documents are excluded, so that one of them is not taken
    // again for the new document.
    std::set<HWND> known;
    for (const auto& [handle, window] : globals->documentWindows) {
        if (window != nullptr) known.insert(window);
    }
    std::vector<HWND> fresh;
    for (HWND window : collector.windows) {
        // Only document windows whose outermost ancestor is the host main window count. For
        // example, with two documents mapped and three windows found under it, one candidate
        // remains.
        if (outermostOf(window) == mainWindow && known.count(window) == 0) fresh.push_back(window);
    }
    // When there is no candidate, or more than one, the document stays unmapped rather than being
    // given a guessed window.
    if (fresh.size() != 1) {
        log("Number of found new document windows doesn't fit assumptions\n");
        return;
    }
    log("New document window found\n");
    globals->documentWindows.emplace(document->document(), fresh.front());
    log("Ending intermediate plugin doc opened handler\n");
}

void __IntPluginSubclass::documentClosed() {
    log("Starting intermediate plugin doc closed handler\n");
    PluginGlobals* globals = nullptr;
    zel::aip::CurrentDocument* document = currentDocumentForHandler(globals);
    if (document == nullptr) return;
    log("Forgetting document HWND, if applicable\n");
    const AIDocumentHandle closing = document->document();
    // Erasing a document that was never mapped does nothing.
    globals->documentWindows.erase(closing);
    // The application's cached document must not outlive it.
    zel::aip::Illustrator::instance()->documentClosing(closing);
    log("Ending intermediate plugin doc closed handler\n");
}

}  // namespace zel::core
