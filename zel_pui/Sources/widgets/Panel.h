// A host panel: a panel the host frames and docks through "AI Panel Suite", whose client
// window holds the content view with the client's widgets. It owns the host panel, the
// content view's window, the host flyout menu and the client callbacks of the host's
// panel events. The host resizes panels later, from its message loop, so every size
// request is followed by a short poll that fits the content view once the host has
// applied it. Every open panel is listed in the UI globals.
#pragma once
#include <sdk/ai_panel.h>
#include <sdk/ai_panel_flyout_menu.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "core/utils/List.h"

namespace zel::core { class Callback; }

namespace zel::pui {

class EntriesWidget;
class Widget;
class Window;

class Panel {
public:
    // `icons`: ten resource ids, light 1x, 1.5x, 2x, 3x, 4x then dark in the same order.
    Panel(const std::string& title, const zel::aip::Size& size, bool horizontallyResizable,
          bool verticallyResizable, const std::uint16_t (&icons)[10]);
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    virtual void show();
    virtual void hide();
    virtual bool isVisible() const;
    virtual void setVisible(bool visible);
    virtual void toggleVisible();
    virtual utils::List<Widget*>* widgets() const;
    // Check marks of the host flyout menu's items, by the entry id or the 0-based index.
    virtual bool isFlyoutItemChecked(const std::string& id) const;
    virtual bool isFlyoutItemCheckedAt(std::int32_t index) const;
    virtual bool setFlyoutItemChecked(const std::string& id, bool checked);
    virtual bool setFlyoutItemCheckedAt(std::int32_t index, bool checked);

    // The panel's platform window, or null while it has none.
    Window* window() const { return window_; }
    AIPanelRef hostPanel() const { return hostPanel_; }

    // The host frame's rectangle: origin in screen pixels, size in pixels less the frame
    // while shown, else the size last asked for (points times the scale).
    zel::aip::Rect platformFrame() const;
    // As platformFrame with the size in points.
    zel::aip::Rect frame() const;
    // The host's size of the client in points (size) or pixels (platformSize); the frame's
    // size when the host cannot say.
    zel::aip::Size size() const;
    zel::aip::Size platformSize() const;
    // A panel the user cannot resize takes each size its plug-in asks for: its host limits
    // move to the size first, so the host's clamp holds it there.
    void setSize(const zel::aip::Size& size);
    void setFrame(const zel::aip::Rect& frame);
    void setHeight(double height);
    // Only for a panel resizable in some direction.
    void setMinimumSize(const zel::aip::Size& size);
    void setMaximumSize(const zel::aip::Size& size);

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    // Repaints every widget.
    void update();
    double scaleFactor() const;

    // Builds the host flyout menu from the menu's entries ("-" a separator). The menu
    // stays its giver's: the panel only reads it, and forgets it when replaced or gone.
    void setFlyout(EntriesWidget* menu);
    EntriesWidget* flyoutMenu() const { return flyoutMenu_; }
    // Builds the host menu again from the flyout menu's entries, keeping marks by id.
    void rebuildFlyoutMenu();
    // Callback setters take ownership and delete the callback they replace. The two flyout
    // setters keep nothing (and delete what they are given) while there is no flyout menu.
    void setFlyoutCallback(zel::core::Callback* callback);
    void setFlyoutOpenCallback(zel::core::Callback* callback);
    zel::core::Callback* flyoutCallback() const { return flyoutCallback_; }
    zel::core::Callback* flyoutOpenCallback() const { return flyoutOpenCallback_; }
    // Run when the host reports the panel shown (first), hidden (second), resized (third).
    zel::core::Callback* firstEventCallback() const { return shownCallback_; }
    zel::core::Callback* secondEventCallback() const { return hiddenCallback_; }
    zel::core::Callback* thirdEventCallback() const { return resizedCallback_; }
    void setFirstEventCallback(zel::core::Callback* callback);
    void setSecondEventCallback(zel::core::Callback* callback);
    void setThirdEventCallback(zel::core::Callback* callback);

    // After a change of the host's theme: the widgets of every open panel follow it.
    static void refreshAll();

    // How many times a size request polls the host before it gives up.
    static constexpr int kMaxSizePolls = 50;

private:
    void createHostPanel(const std::string& title, const std::uint16_t (&icons)[10]);
    void createContentView();
    // The size requests' common part: keep the size, ask the host, poll when it differs.
    void requestSize(const zel::aip::Size& size, const zel::aip::Point* origin);
    void checkContentSize();
    void fitContentView();
    void appendFlyoutItems();
    void destroyHostFlyoutMenu();
    // The index of the first flyout entry with the id; -1 when none.
    std::int32_t flyoutIndexOf(const std::string& id) const;
    bool validFlyoutIndex(std::int32_t index) const;
    // Runs a client callback in a host application context; nothing for null.
    static void runClientCallback(zel::core::Callback* callback);
    static Panel* fromHost(AIPanelRef panel);

    static void onVisibilityChanged(AIPanelRef panel, AIBoolean visible);
    static void onSizeChanged(AIPanelRef panel);
    static void onFlyoutItem(AIPanelRef panel, ASUInt32 item);
    static void onFlyoutOpening(AIPanelRef panel);

    AIPanelRef hostPanel_ = nullptr;
    Window* window_ = nullptr;  // owned
    zel::core::Callback* flyoutOpenCallback_ = nullptr;  // owned
    zel::core::Callback* flyoutCallback_ = nullptr;      // owned
    EntriesWidget* flyoutMenu_ = nullptr;                // not owned
    AIPanelFlyoutMenuRef hostFlyoutMenu_ = nullptr;      // owned
    std::vector<std::string> hostItemIds_;               // the entry id of each host item, in order
    zel::core::Callback* shownCallback_ = nullptr;       // owned
    zel::core::Callback* hiddenCallback_ = nullptr;      // owned
    zel::core::Callback* resizedCallback_ = nullptr;     // owned
    bool horizontallyResizable_ = false;
    bool verticallyResizable_ = false;
    zel::aip::Size size_;         // points
    zel::aip::Size contentSize_;  // pixels, when the last request was made or applied
    zel::aip::Size requestedPixels_;
    std::uint64_t pendingPoll_ = 0;  // the scheduled poll's id; 0 when none
    int pollsLeft_ = 0;
};

}  // namespace zel::pui
