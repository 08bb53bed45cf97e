// A plug-in module that shows windows for the snapshot tests: from start-up to shutdown a
// 120 x 80 red pop-up titled "Snap/Test" and, owned by it, a small visible pop-up (as a
// tooltip would be). The file ends in .cc so the test executable's *.cpp glob leaves it out.
#include <cstring>

#include <windows.h>

#include <sdk/sp_interface.h>

namespace {

constexpr const wchar_t* kClass = L"snap test window";
HWND frame = nullptr;
HBRUSH red = nullptr;

void show() {
    red = CreateSolidBrush(RGB(255, 0, 0));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hbrBackground = red;
    windowClass.lpszClassName = kClass;
    RegisterClassExW(&windowClass);
    frame = CreateWindowExW(0, kClass, L"Snap/Test", WS_POPUP | WS_VISIBLE, 10, 10, 120, 80, nullptr, nullptr, nullptr,
                            nullptr);
    CreateWindowExW(0, kClass, L"Owned", WS_POPUP | WS_VISIBLE, 20, 20, 30, 10, frame, nullptr, nullptr, nullptr);
}

void hide() {
    DestroyWindow(frame);  // and the pop-up it owns
    UnregisterClassW(kClass, nullptr);
    DeleteObject(red);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t PluginMain(const char* caller, const char* selector,
                                                                          void* message) {
    if (!caller || !selector || !message || std::strcmp(caller, kSPInterfaceCaller) != 0) return 0;
    if (std::strcmp(selector, kSPInterfaceStartupSelector) == 0) show();
    if (std::strcmp(selector, kSPInterfaceShutdownSelector) == 0) hide();
    return 0;
}
