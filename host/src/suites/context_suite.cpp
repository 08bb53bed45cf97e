// "AI Context Suite" 10: the application's main window and the application contexts a
// plug-in opens around work it does outside a call from the host.
#include <windows.h>

#include <sdk/ai_context.h>

#include <aihost/application.h>
#include <aihost/color_picker.h>
#include <aihost/suite.h>

#include "../window_classes.h"

namespace aihost {
namespace {

constexpr const wchar_t* kMainWindowClass = L"aihost main window";

// The main window is made on the first request, by the thread that asks (the one running
// the host's message loop), and goes with the application.
struct AppContexts : Application::Component {
    HandleTable<SPPluginRef> contexts{"context"};
    HWND mainWindow = nullptr;

    ~AppContexts() override {
        if (mainWindow) DestroyWindow(mainWindow);
    }
};

HWND createMainWindow() {
    if (!ensureWindowClass(kMainWindowClass, DefWindowProcW)) return nullptr;
    return CreateWindowExW(0, kMainWindowClass, L"aihost", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

AIErr GetAppWindow(HostCall& call, AIWindowRef* window) {
    if (!window) return kBadParameterErr;
    *window = applicationWindow(call.app());
    if (!*window) return kSPOutOfMemoryError;
    call.outHandle(*window);
    return kNoErr;
}

AIErr PushAppContext(HostCall& call, SPPluginRef plugin, AIAppContextHandle* context) {
    Application& app = call.app();
    if (!app.plugin(plugin) || !context) return kBadParameterErr;
    AIAppContextHandle made = app.component<AppContexts>().contexts.add<AIAppContextHandle>(plugin);
    app.ledger().add(ledger_kind::kAppContext, handles::label(made), handles::label(plugin));
    *context = made;
    call.outHandle(made);
    return kNoErr;
}

AIErr PopAppContext(HostCall& call, AIAppContextHandle context) {
    Application& app = call.app();
    if (!app.component<AppContexts>().contexts.remove(context)) return kBadParameterErr;
    app.ledger().remove(ledger_kind::kAppContext, handles::label(context));
    return kNoErr;
}

}  // namespace

HWND applicationWindow(Application& app) {
    AppContexts& state = app.component<AppContexts>();
    if (!IsWindow(state.mainWindow)) state.mainWindow = createMainWindow();
    return state.mainWindow;
}

namespace suites {
const SuiteDef& contextSuite() {
    static AIContextSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIContextSuite, kAIContextSuiteVersion)
                                    .fn<&AIContextSuite::GetAppWindow, &GetAppWindow>("GetAppWindow")
                                    .fn<&AIContextSuite::PushAppContext, &PushAppContext>("PushAppContext")
                                    .fn<&AIContextSuite::PopAppContext, &PopAppContext>("PopAppContext")
                                    .releases(ledger_kind::kAppContext)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
