// Modeless dialogs from a classic template: the program's template 20 (font, dialog
// units, the order of WM_SETFONT and WM_INITDIALOG) and the dialog's default procedure.
#include "window_fixture.h"

#include "platform/dialog_template_resource.h"

#include <cstring>
#include <string>

using namespace winmgr_test;

namespace {

// A plain dialog procedure has no context pointer, so what it sees goes into this global, which
// SetUp resets before each test.
struct DialogSeen {
    std::vector<UINT> messages;
    LPARAM initParam = 0;
    std::vector<WPARAM> commands;
};
DialogSeen seen;

// Only three messages are recorded. TRUE is returned for WM_COMMAND alone, marking it handled so
// the default procedure does nothing more with it; everything else, WM_INITDIALOG included,
// returns FALSE.
INT_PTR CALLBACK recordingDialog(HWND, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_SETFONT || m == WM_INITDIALOG || m == WM_COMMAND) seen.messages.push_back(m);
    if (m == WM_INITDIALOG) seen.initParam = lp;
    if (m == WM_COMMAND) {
        seen.commands.push_back(wp);
        return TRUE;
    }
    return FALSE;
}

HMODULE thisModule() {
    HMODULE module = nullptr;
    // The module is looked up by the address of this very function; the unchanged-refcount flag
    // means there is no handle to free. On failure `module` stays nullptr.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

const DLGTEMPLATE* template20() {
    const HMODULE module = thisModule();
    // Resource id 20 of type 5, the standard dialog type. The result is nullptr when it is
    // missing; only the size test asserts that it was found.
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(20), MAKEINTRESOURCEW(5));
    return found ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, found))) : nullptr;
}

// The average character width and height of 9-point Tahoma on the screen.
SIZE tahomaUnits() {
    const HDC screen = GetDC(nullptr);
    LOGFONTW lf{};
    // A negative height asks for the character height: 9 points at 96 dpi is MulDiv(9, 96, 72) =
    // 12 pixels, so -12.
    lf.lfHeight = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    wcscpy(lf.lfFaceName, L"Tahoma");
    const HFONT font = CreateFontIndirectW(&lf);
    const HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(screen, &tm);
    SIZE extent{};
    GetTextExtentPoint32W(screen, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
    // The old font is put back before deleting, since a font still selected cannot be deleted.
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    // The width is the average of the 52 letters, rounded: (cx / 26 + 1) / 2 is cx / 52 to the
    // nearest. An extent of 312 gives (12 + 1) / 2 = 6. The height is the font's full height.
    return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

class DialogTemplate : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        seen = {};
        // Each test gets a fresh owner window and an empty `seen`.
        owner = topLevel({0, 0, 300, 300});
    }
    platform_test::DialogTemplateResource resource;
    HWND owner = nullptr;
};

TEST_F(DialogTemplate, Template20IsTheFiftyTwoBytes) {
    const HMODULE module = thisModule();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(20), MAKEINTRESOURCEW(5));
    ASSERT_NE(found, nullptr);
    // Asserting on `found` first keeps the field checks below from reading a null template.
    EXPECT_EQ(SizeofResource(module, found), 52u);
    const DLGTEMPLATE* t = template20();
    EXPECT_EQ(t->style, 0x00C00040u);
    EXPECT_EQ(t->dwExtendedStyle, 0x00010000u);
    EXPECT_EQ(t->cdit, 0);
    EXPECT_EQ(t->cx, 100);
    EXPECT_EQ(t->cy, 100);
}

TEST_F(DialogTemplate, HiddenDialogWithTemplateFontAndDialogUnits) {
    // The last argument, 1234, comes back as WM_INITDIALOG's lParam. The font is set before
    // WM_INITDIALOG is sent.
    const HWND dialog = CreateDialogIndirectParamW(nullptr, template20(), owner, recordingDialog, 1234);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(seen.messages, (std::vector<UINT>{WM_SETFONT, WM_INITDIALOG}));
    EXPECT_EQ(seen.initParam, 1234);
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(win32::testing::windowText(dialog), "Dialog");
    EXPECT_EQ(GetParent(dialog), nullptr);  // an owned overlapped window, not a child
    // The owner is kept as GWLP_HWNDPARENT even though GetParent answers null.
    EXPECT_EQ(GetWindowLongPtrW(dialog, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(owner));
    wchar_t cls[16]{};
    GetClassNameW(dialog, cls, 16);
    EXPECT_EQ(std::wstring(cls), L"#32770");

    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    // Cleared, so the log's first line is the SelectObject below. Selecting the dialog's font
    // writes a line naming its face, height and weight, with 400 as FW_NORMAL.
    win32::testing::clearDrawLog();
    const HDC dc = GetDC(dialog);
    const HGDIOBJ old = SelectObject(dc, font);
    // Put back at once; only the record line is wanted.
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    ASSERT_FALSE(win32::testing::drawLog().empty());
    const HDC screen = GetDC(nullptr);
    const int height = MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);  // 9 points, normal weight
    ReleaseDC(nullptr, screen);
    const std::string expected = "SelectObject font Tahoma/-" + std::to_string(height) + "/400";
    EXPECT_NE(win32::testing::drawLog().front().find(expected), std::string::npos) << win32::testing::drawLog().front();

    const SIZE units = tahomaUnits();
    EXPECT_GE(units.cx, 4);
    EXPECT_GT(units.cy, units.cx);
    // One horizontal dialog unit is a quarter of the base width and one vertical unit an eighth of
    // the base height. Base units of 6 x 16 map 100 x 100 units to 150 x 200 pixels.
    RECT mapped{0, 0, 100, 100};
    ASSERT_TRUE(MapDialogRect(dialog, &mapped));
    EXPECT_EQ(mapped.right, MulDiv(100, units.cx, 4));
    EXPECT_EQ(mapped.bottom, MulDiv(100, units.cy, 8));
    RECT client{};
    GetClientRect(dialog, &client);
    // The template's size gives the client area and not the outer frame.
    EXPECT_EQ(client.right, mapped.right);
    EXPECT_EQ(client.bottom, mapped.bottom);
    EXPECT_TRUE(DestroyWindow(dialog));
}

TEST_F(DialogTemplate, DefaultProcedureCloseEraseAndDefaultId) {
    const HWND dialog = CreateDialogIndirectParamW(nullptr, template20(), owner, recordingDialog, 0);
    ASSERT_NE(dialog, nullptr);
    // A template without controls has no default button id.
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), 0);

    // The click is refused while the style lacks WS_SYSMENU; once it is added and the dialog
    // shown, the click lands.
    EXPECT_FALSE(win32::testing::clickCloseBox(dialog));  // the template has no close box
    SetWindowLongPtrW(dialog, GWL_STYLE, GetWindowLongPtrW(dialog, GWL_STYLE) | WS_SYSMENU);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_TRUE(win32::testing::clickCloseBox(dialog));
    // The close box arrives as IDCANCEL with BN_CLICKED. recordingDialog returns TRUE, so nothing
    // destroys the dialog.
    EXPECT_EQ(seen.commands, (std::vector<WPARAM>{MAKEWPARAM(IDCANCEL, BN_CLICKED)}));
    EXPECT_TRUE(IsWindow(dialog));  // closing only asks; the dialog decides

    // Repainted without children. The erase is found as a FillRect from the dialog's origin in
    // #f0f0f0, the colour the record writes for COLOR_BTNFACE.
    const std::vector<std::string> lines = win32::testing::repaint(dialog, false);
    const std::string face = "#32770#0 FillRect (0,0,";
    bool erased = false;
    for (const std::string& l : lines) erased |= l.rfind(face, 0) == 0 && l.find("#f0f0f0") != std::string::npos;
    EXPECT_TRUE(erased) << ::testing::PrintToString(lines);
    EXPECT_TRUE(DestroyWindow(dialog));
}

TEST_F(DialogTemplate, TemplatesWithControlsOrExtendedFormAreRefused) {
    // The 52 bytes are copied, so the edits below do not touch the module's own resource.
    std::vector<BYTE> bytes(static_cast<const BYTE*>(static_cast<const void*>(template20())),
                            static_cast<const BYTE*>(static_cast<const void*>(template20())) + 52);
    std::vector<BYTE> withItem = bytes;
    // style and dwExtendedStyle take four bytes each, so offset 8 is cdit.
    withItem[8] = 1;  // cdit
    std::vector<BYTE> extended = bytes;
    // The first two words become 1 and 0xFFFF, the header of the extended template form.
    extended[0] = 1, extended[1] = 0, extended[2] = 0xFF, extended[3] = 0xFF;
    for (const std::vector<BYTE>* t : {&withItem, &extended}) {
        SetLastError(0);
        EXPECT_EQ(CreateDialogIndirectParamW(nullptr, reinterpret_cast<const DLGTEMPLATE*>(t->data()), owner,
                                             recordingDialog, 0),
                  nullptr);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
    // Neither refused template ever reached the dialog procedure.
    EXPECT_TRUE(seen.messages.empty());
}

}  // namespace
