// The panels' records, windows, sizes and procedures.
#include <aihost/panels.h>

#include <algorithm>
#include <cmath>

#include <windows.h>

#include <aihost/utf.h>

#include "panel_frame.h"

namespace aihost {

namespace {

// std::to_string writes six decimals, and the trailing zeros and then a bare point are cut:
// 12.500000 becomes "12.5" and 300.000000 becomes "300", so a size reads "12.5 x 300".
std::string sizeText(AIRealPoint size) {
    const auto number = [](AIReal v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return number(size.h) + " x " + number(size.v);
}

// A user's drag is not checked as a suite's arguments are: NaN and negative lengths are 0.
AIReal withinExtent(AIReal length) { return length >= 0 ? std::min(length, kMaxPanelExtent) : 0; }

// The record keeps both handles untyped; they are cast back here for the panel_frame calls.
panel_frame::Windows windowsOf(const HostPanel& panel) {
    return {static_cast<HWND>(panel.frame), static_cast<HWND>(panel.client)};
}

}  // namespace

// Only the frames are destroyed here; the table entries and the ledger's lines are left as they
// are.
Panels::~Panels() {
    for (const auto& [id, panel] : panels_.live())
        if (panel.frame != nullptr) DestroyWindow(static_cast<HWND>(panel.frame));
}

// The screen's vertical DPI over 96, times the configured UI scale (1 when unset), rounded to a
// quarter. For example 144 dpi and a scale of 1.1 give 1.5 * 1.1 = 1.65, times 4 is 6.6, which
// rounds to 7, so 1.75. Without a screen DC, 96 dpi is assumed.
double Panels::windowScale(const Application& app) {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return std::round(dpi / 96.0 * app.settings().uiScale.value_or(1.0) * 4) / 4;
}

// The size arrives in points and is stored in pixels: 200 x 100 at scale 1.5 becomes 300 x 150,
// and a negative length becomes 0.
AIPanelRef Panels::create(HostPanel panel, AIRealPoint size) {
    const double scale = windowScale(app_);
    panel.width = std::max(0, int(std::lround(size.h * scale)));
    panel.height = std::max(0, int(std::lround(size.v * scale)));
    // Read before the record is moved into the table.
    const std::string title = utf::encodeUtf8(panel.title);
    const AIPanelRef made = panels_.add<AIPanelRef>(std::move(panel));
    // The record was moved, so the stored copy is looked up again to receive the window handles.
    HostPanel& stored = *panels_.find(made);
    const panel_frame::Windows windows = panel_frame::create(made, title, stored.width, stored.height, scale);
    stored.frame = windows.frame;
    stored.client = windows.client;
    app_.ledger().add(ledger_kind::kPanel, handles::label(made), utf::quote(title));
    return made;
}

bool Panels::destroy(AIPanelRef panel) {
    HostPanel* found = panels_.find(panel);
    if (!found) return false;
    // Taken off the table first, so the frame's messages during its destruction find no panel.
    HWND frame = static_cast<HWND>(found->frame);
    panels_.remove(panel);
    if (frame != nullptr) DestroyWindow(frame);
    app_.ledger().remove(ledger_kind::kPanel, handles::label(panel));
    return true;
}

// Handles of every live panel, in the table's order.
std::vector<AIPanelRef> Panels::all() const {
    std::vector<AIPanelRef> out;
    for (const auto& [id, panel] : panels_.live()) out.push_back(panels_.handleOf<AIPanelRef>(id));
    return out;
}

// The first live panel whose title is exactly equal; null when none is.
AIPanelRef Panels::findByTitle(std::u32string_view title) const {
    for (const auto& [id, panel] : panels_.live())
        if (panel.title == title) return panels_.handleOf<AIPanelRef>(id);
    return nullptr;
}

// Pixels back to points at the current scale, which need not be the scale the pixels were made
// with.
AIRealPoint Panels::pointSize(const HostPanel& panel) const {
    const double scale = windowScale(app_);
    return {panel.width / scale, panel.height / scale};
}

// Does nothing when the panel is gone, the procedure is null, or its plug-in is unknown or shut
// down; otherwise the call is traced before it runs.
template <class Run>
void Panels::runProcedure(AIPanelRef panel, const void* proc, const std::string& what, Run run) {
    const HostPanel* found = panels_.find(panel);
    if (!found || proc == nullptr) return;
    const PluginInfo* plugin = app_.plugin(found->plugin);
    if (!plugin || plugin->state == PluginState::ShutDown) return;
    app_.trace("panel procedure " + handles::label(panel) + " " + what);
    run();
}

void Panels::setShown(AIPanelRef panel, bool shown) {
    HostPanel* found = panels_.find(panel);
    // An unchanged state returns here, so the visibility procedure hears only real changes.
    if (!found || found->shown == shown) return;
    found->shown = shown;
    // SW_SHOWNOACTIVATE shows the frame without taking the activation from another window.
    if (found->frame != nullptr) ShowWindow(static_cast<HWND>(found->frame), shown ? SW_SHOWNOACTIVATE : SW_HIDE);
    const AIPanelVisibilityChangedProc proc = found->visibilityProc;
    runProcedure(panel, reinterpret_cast<const void*>(proc), std::string("visibility ") + (shown ? "1" : "0"),
                 [&] { proc(panel, shown ? 1 : 0); });
}

void Panels::applySize(AIPanelRef panel, AIRealPoint size) {
    HostPanel* found = panels_.find(panel);
    if (!found) return;
    // The maximum is applied before the minimum, so the minimum wins when they conflict: maximum
    // 100, minimum 150 and a request of 120 give 100 and then 150.
    if (found->maximum) size = {std::min(size.h, found->maximum->h), std::min(size.v, found->maximum->v)};
    if (found->minimum) size = {std::max(size.h, found->minimum->h), std::max(size.v, found->minimum->v)};
    // withinExtent also turns NaN into 0, since NaN >= 0 is false.
    size = {withinExtent(size.h), withinExtent(size.v)};
    const double scale = windowScale(app_);
    found->width = std::max(0, int(std::lround(size.h * scale)));
    found->height = std::max(0, int(std::lround(size.v * scale)));
    placeWindows(*found);
    app_.trace("panel size " + handles::label(panel) + " " + sizeText(pointSize(*found)));
    const AIPanelSizeChangedProc proc = found->sizeProc;
    runProcedure(panel, reinterpret_cast<const void*>(proc), "size", [&] { proc(panel); });
}

void Panels::placeWindows(const HostPanel& panel) {
    if (panel.frame != nullptr) panel_frame::resize(windowsOf(panel), panel.width, panel.height, windowScale(app_));
}

// Only stored here; the frame's posted message leads to applyPendingSize. A panel without a frame
// keeps the size pending.
void Panels::requestSize(AIPanelRef panel, AIRealPoint size) {
    HostPanel* found = panels_.find(panel);
    if (!found) return;
    found->pendingSize = size;
    if (found->frame != nullptr) panel_frame::postPendingSize(static_cast<HWND>(found->frame));
}

void Panels::applyPendingSize(AIPanelRef panel) {
    HostPanel* found = panels_.find(panel);
    // Several requests before the loop ran: the last one counts, applied once.
    if (!found || !found->pendingSize) return;
    const AIRealPoint size = *found->pendingSize;
    found->pendingSize.reset();
    applySize(panel, size);
}

// The origin is taken as screen pixels and the size is kept; a panel without a frame is left
// alone.
void Panels::move(AIPanelRef panel, AIPoint origin) {
    HostPanel* found = panels_.find(panel);
    if (!found || found->frame == nullptr) return;
    SetWindowPos(static_cast<HWND>(found->frame), nullptr, origin.h, origin.v, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Panels::runFlyoutOpening(AIPanelRef panel) {
    const HostPanel* found = panels_.find(panel);
    if (!found) return;
    const AIPanelFlyoutMenuPreOpenProc proc = found->preOpenProc;
    runProcedure(panel, reinterpret_cast<const void*>(proc), "flyout opening", [&] { proc(panel); });
}

void Panels::runFlyoutItem(AIPanelRef panel, ASUInt32 item) {
    const HostPanel* found = panels_.find(panel);
    if (!found) return;
    const AIPanelFlyoutMenuProc proc = found->itemProc;
    runProcedure(panel, reinterpret_cast<const void*>(proc), "flyout item " + std::to_string(item),
                 [&] { proc(panel, item); });
}

AIPanelFlyoutMenuRef Panels::createMenu() {
    const AIPanelFlyoutMenuRef made = menus_.add<AIPanelFlyoutMenuRef>(HostFlyoutMenu{});
    app_.ledger().add(ledger_kind::kFlyoutMenu, handles::label(made));
    return made;
}

// False for a menu not in the table. Panels that use the menu get a null flyout, so none keeps a
// dead handle.
bool Panels::destroyMenu(AIPanelFlyoutMenuRef menu) {
    if (!menus_.remove(menu)) return false;
    for (auto& [id, panel] : panels_.live())
        if (panel.flyout == menu) panel.flyout = nullptr;
    app_.ledger().remove(ledger_kind::kFlyoutMenu, handles::label(menu));
    return true;
}

// An unknown panel gives an empty view. size is in points, pixelSize in the stored pixels.
PanelView Panels::view(AIPanelRef panel) {
    const HostPanel* found = panels_.find(panel);
    if (!found) return {};
    PanelView out;
    out.panel = panel;
    out.title = utf::encodeUtf8(found->title);
    out.shown = found->shown;
    out.size = pointSize(*found);
    out.pixelSize = {AIReal(found->width), AIReal(found->height)};
    out.frame = found->frame;
    return out;
}

}  // namespace aihost
