// The document window map and the platform font list, kept up to date from the host's
// notifications.
#include <windows.h>

#include <sdk/ai_context.h>

#include <sstream>
#include <string>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "support/fixtures/running_plugin.h"

namespace {

class DocumentWindows : public RunningPlugin {
protected:
    // The debug stream captures the handlers' log lines into log, and take() reads them back.
    void SetUp() override {
        RunningPlugin::SetUp();
        zel::core::Plugin::instance()->registerDebugStream("StartupLog", &log);
        ASSERT_EQ(sAIContext->GetAppWindow(&mainWindow), kNoErr);
        // The host's main window is shown, as a user sees it.
        ShowWindow(mainWindow, SW_SHOW);
        WNDCLASSW documentClass{};
        documentClass.lpfnWndProc = DefWindowProcW;
        documentClass.lpszClassName = L"OWL.Document";
        // Both classes use the default window procedure, so the windows only exist to be found by
        // their class name and parent.
        RegisterClassW(&documentClass);
        WNDCLASSW otherClass = documentClass;
        otherClass.lpszClassName = L"OWL.Palette";
        RegisterClassW(&otherClass);
    }

    // The default style makes a visible child window. Callers drop WS_VISIBLE or the parent to
    // build windows that must not be found.
    HWND openWindow(const WCHAR* className, HWND parent, DWORD style = WS_CHILD | WS_VISIBLE) {
        return CreateWindowExW(0, className, L"", style, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
    }

    // A document opened with its one window under the main window.
    AIDocumentHandle openDocument(HWND* window = nullptr) {
        const AIDocumentHandle document = host.newDocument();
        // The window is made after the host document and before the notifier fires, so the handler
        // sees it as new.
        const HWND made = openWindow(L"OWL.Document", mainWindow);
        if (window != nullptr) *window = made;
        host.fireNotifier("AI Document Opened Notifier");
        return document;
    }

    std::map<AIDocumentHandle, HWND>& windowMap() { return zel::aip::coreGlobals()->documentWindows; }

    // Returns the log collected so far and empties it, so the next check sees only later lines.
    std::string take() {
        std::string text = log.str();
        log.str({});
        return text;
    }

    std::ostringstream log;
    HWND mainWindow = nullptr;
};

TEST_F(DocumentWindows, ADocumentGetsTheOneNewDocumentWindowUnderTheMainWindow) {
    // Three decoys: a window of another class, an invisible document window, and a document window
    // with no parent. None of them may be mapped.
    openWindow(L"OWL.Palette", mainWindow);
    openWindow(L"OWL.Document", mainWindow, WS_CHILD);  // not visible
    openWindow(L"OWL.Document", nullptr, WS_VISIBLE);   // not under the main window
    HWND window = nullptr;
    const AIDocumentHandle document = openDocument(&window);
    EXPECT_EQ(windowMap(), (std::map<AIDocumentHandle, HWND>{{document, window}}));
    // The log records each step of the open handler, ending with the single new window that was
    // found.
    EXPECT_EQ(take(),
              "Starting intermediate plugin doc opened handler\n"
              "Getting current document\n"
              "Checking for current document HWND\n"
              "Getting main Illustrator HWND\n"
              "Enumerating all open windows\n"
              "Finished enumerating\n"
              "Looking for descendants of main AI window\n"
              "New document window found\n"
              "Ending intermediate plugin doc opened handler\n");
}

TEST_F(DocumentWindows, AWindowInsideAnotherWindowOfTheMainWindowCountsToo) {
    const HWND frame = openWindow(L"OWL.Palette", mainWindow);
    const AIDocumentHandle document = host.newDocument();
    // The document window sits under a palette that is under the main window, so descendants at
    // any depth count, not only direct children.
    const HWND window = openWindow(L"OWL.Document", frame);
    host.fireNotifier("AI Document Opened Notifier");
    EXPECT_EQ(windowMap(), (std::map<AIDocumentHandle, HWND>{{document, window}}));
}

TEST_F(DocumentWindows, EachLaterDocumentGetsOnlyItsOwnNewWindow) {
    HWND first = nullptr;
    HWND second = nullptr;
    const AIDocumentHandle firstDocument = openDocument(&first);
    // The first window is already mapped when the second document opens, so only the second window
    // is new for it.
    const AIDocumentHandle secondDocument = openDocument(&second);
    EXPECT_EQ(windowMap(), (std::map<AIDocumentHandle, HWND>{{firstDocument, first}, {secondDocument, second}}));
}

TEST_F(DocumentWindows, TwoNewWindowsLeaveTheDocumentWithout) {
    host.newDocument();
    openWindow(L"OWL.Document", mainWindow);
    openWindow(L"OWL.Document", mainWindow);
    host.fireNotifier("AI Document Opened Notifier");
    // Two new windows make the choice ambiguous, so the document gets no entry and the log says
    // why.
    EXPECT_TRUE(windowMap().empty());
    EXPECT_TRUE(take().find("Number of found new document windows doesn't fit assumptions\n") != std::string::npos);
}

TEST_F(DocumentWindows, ADocumentWithAWindowKeepsIt) {
    HWND window = nullptr;
    const AIDocumentHandle document = openDocument(&window);
    // The window opened here is left unmapped, because the document already has a window.
    openWindow(L"OWL.Document", mainWindow);
    host.fireNotifier("AI Document Opened Notifier");
    EXPECT_EQ(windowMap(), (std::map<AIDocumentHandle, HWND>{{document, window}}));
}

TEST_F(DocumentWindows, ClosingForgetsTheClosingDocumentsWindowOnly) {
    HWND first = nullptr;
    const AIDocumentHandle firstDocument = openDocument(&first);
    // The second document becomes active and has no window, so the first close notice removes
    // nothing.
    host.newDocument();  // no window of its own
    host.fireNotifier("AI Document About To Close Notifier");
    EXPECT_EQ(windowMap().size(), 1u);
    host.activateDocument(firstDocument);
    // Empties the log so the check below holds only the second close handler's lines.
    take();
    host.fireNotifier("AI Document About To Close Notifier");
    EXPECT_TRUE(windowMap().empty());
    EXPECT_EQ(take(),
              "Starting intermediate plugin doc closed handler\n"
              "Getting current document\n"
              "Forgetting document HWND, if applicable\n"
              "Ending intermediate plugin doc closed handler\n");
}

TEST_F(DocumentWindows, TheFontListIsRebuiltWhenTheHostsFontsChange) {
    std::map<std::string, tagLOGFONTW*>& fonts = zel::aip::coreGlobals()->platformFonts;
    // The made-up entry proves the notifier rebuilds the whole list instead of adding to it.
    fonts.emplace("Not A Font", new LOGFONTW{});
    host.fireNotifier("AI Font List Changed Notifier");
    EXPECT_EQ(fonts.count("Not A Font"), 0u);
    EXPECT_EQ(take(),
              "Starting intermediate plugin font list change handler\n"
              "Ending intermediate plugin font list change handler\n");
}

}  // namespace
