// The host's panels ("AI Panel Suite" 4) and their flyout menus ("AI Panel Flyout Menu
// Suite" 2). A panel is a top-level frame window of class "aihost panel", hidden at
// creation, which draws the title bar and border, around a client child window that the
// plug-in fills. The frame is the client plus round(2 s) pixels wide and round(30 s)
// pixels high, s being the window scale (the screen's dots per inch over 96 times the
// user interface's scale, in quarter steps). Panels (kind `panel`) and flyout menus (kind
// `flyout menu`) are counted in the ledger from creation to Destroy; the windows of
// panels left at the end go with the application.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ai_panel.h>
#include <sdk/ai_panel_flyout_menu.h>

#include <aihost/application.h>
#include <aihost/handles.h>
#include <aihost/panel_views.h>

namespace aihost {

// The largest width or height of a panel in points: beyond it pixel sizes would not fit
// the window manager's integers.
constexpr AIReal kMaxPanelExtent = 100000;

struct HostFlyoutItem {
    std::u32string text;
    bool separator = false;
    bool enabled = true;
    ASInt32 mark = kAIPanelFlyoutMenuItemMark_NONE;
};

struct HostFlyoutMenu {
    std::vector<HostFlyoutItem> items;  // item n at n - 1
};

struct HostPanel {
    SPPluginRef plugin = nullptr;
    std::u32string title;
    bool resizable = false;
    AIPanelUserData userData = nullptr;
    AIPanelFlyoutMenuRef flyout = nullptr;
    AIPanelIconIDs lightIcons{};
    AIPanelIconIDs darkIcons{};
    // The client window's size in pixels; the frame follows it.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::optional<AIRealPoint> minimum;      // points
    std::optional<AIRealPoint> maximum;      // points
    std::optional<AIRealPoint> pendingSize;  // asked for by SetSize, applied at the next pump
    bool shown = false;
    void* frame = nullptr;   // HWND
    void* client = nullptr;  // HWND, child of the frame
    AIPanelFlyoutMenuPreOpenProc preOpenProc = nullptr;
    AIPanelFlyoutMenuProc itemProc = nullptr;
    AIPanelVisibilityChangedProc visibilityProc = nullptr;
    AIPanelSizeChangedProc sizeProc = nullptr;
};

class Panels : public Application::Component {
public:
    explicit Panels(Application& app) : app_(app) {}
    ~Panels() override;
    static Panels& of(Application& app) { return app.component<Panels>(); }

    // A hidden panel with its two windows, counted in the ledger; size in points.
    AIPanelRef create(HostPanel panel, AIRealPoint size);
    // Ends the panel and its windows and takes it off the ledger; false for a dead handle.
    bool destroy(AIPanelRef panel);
    HostPanel* find(AIPanelRef panel) { return panels_.find(panel); }
    // The live panels in the order created.
    std::vector<AIPanelRef> all() const;
    // The live panel whose title is `title` (the first made), or null.
    AIPanelRef findByTitle(std::u32string_view title) const;

    // The window scale the frames are drawn at.
    static double windowScale(const Application& app);
    // Client size in points (pixels / s).
    AIRealPoint pointSize(const HostPanel& panel) const;
    // Shows or hides the frame; the visibility procedure runs when that changes it.
    void setShown(AIPanelRef panel, bool shown);
    // Clamps a size in points to the panel's minimum and maximum, sizes both windows and
    // runs the size procedure.
    void applySize(AIPanelRef panel, AIRealPoint size);
    // Posts the size to the frame, to be applied when the loop dispatches it.
    void requestSize(AIPanelRef panel, AIRealPoint size);
    // The frame's message for a posted size.
    void applyPendingSize(AIPanelRef panel);
    void move(AIPanelRef panel, AIPoint origin);
    // The procedures of the panel's plug-in, each traced; none runs once the plug-in has
    // shut down.
    void runFlyoutOpening(AIPanelRef panel);
    void runFlyoutItem(AIPanelRef panel, ASUInt32 item);

    // Flyout menus.
    AIPanelFlyoutMenuRef createMenu();
    // Ends the menu and detaches it from every panel; false for a dead handle.
    bool destroyMenu(AIPanelFlyoutMenuRef menu);
    HostFlyoutMenu* findMenu(AIPanelFlyoutMenuRef menu) { return menus_.find(menu); }

    // The user's view of a panel.
    PanelView view(AIPanelRef panel);

private:
    // Runs one of the panel's procedures when it is set and the plug-in reachable.
    template <class Run>
    void runProcedure(AIPanelRef panel, const void* proc, const std::string& what, Run run);
    void placeWindows(const HostPanel& panel);

    Application& app_;
    HandleTable<HostPanel> panels_{"panel"};
    HandleTable<HostFlyoutMenu> menus_{"flyout menu"};
};

}  // namespace aihost
