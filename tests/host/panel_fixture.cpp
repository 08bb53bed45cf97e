/*
 * Records calls to panel procedures for the panel tests. The free procedures below each append
 * "<what> <panel label><tail>" to one file-level list, and makePanel installs all four on each new
 * panel. A test reads the list with takeCalls, which also empties it. Each PanelTest clears the
 * list and the onOpening hook when constructed, and on destruction frees its strings, checks the
 * ledger and resets the screen DPI to 96.
 */
#include "host/panel_fixture.h"

#include <win32/testing_gdi.h>

#include <aihost/handles.h>
#include <aihost/unicode_strings.h>

namespace hosttest {

namespace {

// Shared by every panel in the process and emptied only by the PanelTest constructor and by
// takeCalls.
std::vector<std::string> calls;

void note(const std::string& what, AIPanelRef panel, const std::string& tail = {}) {
    calls.push_back(what + " " + aihost::handles::label(panel) + tail);
}

// The visible flag is appended through std::to_string, giving for example "visibility <label> 1".
void visibility(AIPanelRef panel, AIBoolean visible) { note("visibility", panel, " " + std::to_string(visible)); }
void size(AIPanelRef panel) { note("size", panel); }
void opening(AIPanelRef panel) {
    note("opening", panel);
    // The call is recorded before the test's hook runs, so a hook that throws still leaves
    // "opening" in the list.
    if (PanelTest::onOpening()) PanelTest::onOpening()(panel);
}
void item(AIPanelRef panel, ASUInt32 n) { note("item", panel, " " + std::to_string(n)); }

}  // namespace

PanelTest::PanelTest() {
    calls.clear();
    // The hook is static, so it is reset here; otherwise a previous test's lambda, with its
    // captured locals, could run again.
    onOpening() = nullptr;
}

PanelTest::~PanelTest() {
    // Strings are destroyed before the ledger check, since they would otherwise count as
    // outstanding.
    for (AIUnicodeStringRef s : strings_) aihost::UnicodeStrings::of(app).destroy(s);
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
    win32::testing::setScreenDpi(96);
}

std::function<void(AIPanelRef)>& PanelTest::onOpening() {
    // A function-local static, so every fixture instance and the free opening() share one hook.
    static std::function<void(AIPanelRef)> run;
    return run;
}

std::vector<std::string> PanelTest::takeCalls() {
    std::vector<std::string> out;
    // Swapping hands back everything recorded and leaves the list empty.
    out.swap(calls);
    return out;
}

AIUnicodeStringRef PanelTest::text(const std::string& utf8) {
    strings_.push_back(aihost::UnicodeStrings::of(app).createUtf8(utf8));
    return strings_.back();
}

AIPanelRef PanelTest::makePanel(const std::string& title, AIRealPoint size_, bool resizable) {
    AIPanelRef panel = nullptr;
    // EXPECT rather than ASSERT, so on failure the test carries on and the returned panel may
    // still be null.
    EXPECT_EQ(panels.Create(a, text(title), text(title), 1, size_, resizable, nullptr, this, &panel), 0);
    EXPECT_EQ(panels.SetVisibilityChangedProc(panel, visibility), 0);
    EXPECT_EQ(panels.SetSizeChangedProc(panel, size), 0);
    EXPECT_EQ(panels.SetFlyoutMenuProc(panel, item), 0);
    EXPECT_EQ(panels.SetFlyoutMenuPreOpenProc(panel, opening), 0);
    return panel;
}

// Numbers the entries 1, 2, 3, and so on, in order, and a separator takes a number too. For
// example, {"Alpha", "-", "Gamma"} gives item 2 as the separator.
AIPanelFlyoutMenuRef PanelTest::makeMenu(const std::vector<std::string>& items) {
    AIPanelFlyoutMenuRef menu = nullptr;
    EXPECT_EQ(menus.Create(&menu), 0);
    ASUInt32 n = 0;
    for (const std::string& entry : items) {
        ++n;
        EXPECT_EQ(entry == "-" ? menus.AppendSeparator(menu, n) : menus.AppendItem(menu, n, text(entry)), 0) << entry;
    }
    return menu;
}

}  // namespace hosttest
