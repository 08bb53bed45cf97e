#include "core/ui/detail/WidgetFactory.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/Box.h"
#include "core/ui/Button.h"
#include "core/ui/Checkbox.h"
#include "core/ui/ComboBox.h"
#include "core/ui/HierarchicalView.h"
#include "core/ui/Label.h"
#include "core/ui/ListView.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/RadioButton.h"
#include "core/ui/Slider.h"
#include "core/ui/TextField.h"
#include "core/ui/TextView.h"
#include "core/ui/WebView.h"
#include "core/ui/Widget.h"
#include "core/ui/detail/__IntTreeViewData.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "zel_pui/Sources/widgets/Box.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::core {

namespace {

// List views and tree views share the platform tree view; a list view's handles keep
// their entries in a list of their own, which tells them apart.
Widget* treeViewHandleFor(zel::pui::Widget& platform) {
    __IntWidgetContainer* registered = nullptr;
    PluginGlobals* globals = zel::aip::coreGlobals();
    const bool listView = globals->widgets.find(static_cast<std::uint16_t>(platform.id()), registered) &&
                          registered != nullptr && registered->data != nullptr &&
                          dynamic_cast<__IntListViewData*>(registered->data->extra) != nullptr;
    if (listView) return new ListView;
    return new HierarchicalView;
}

// An empty handle of the class behind a platform type code; null for a code whose
// handle class does not exist. Each handle class adds its row here.
Widget* emptyHandleFor(zel::pui::Widget& platform) {
    switch (platform.type()) {
        case zel::pui::kButtonType: return new Button;
        case zel::pui::kCheckboxType: return new Checkbox;
        case zel::pui::kRadioButtonType: return new RadioButton;
        case zel::pui::kPopupMenuType: return new PopupMenu;
        case zel::pui::kLabelType: return new Label;
        case zel::pui::kTextFieldType: return new TextField;
        case zel::pui::kTextViewType: return new TextView;
        case zel::pui::kComboBoxType: return new ComboBox;
        case zel::pui::kBoxType: {
            const auto* box = dynamic_cast<zel::pui::Box*>(&platform);
            return box != nullptr && box->isDivider() ? static_cast<Widget*>(new Divider) : new Box;
        }
        case zel::pui::kHierarchicalViewType: return treeViewHandleFor(platform);
        case zel::pui::kWebViewType: return new WebView;
        case zel::pui::kSliderType: return new Slider;
        default: return nullptr;
    }
}

}  // namespace

bool widgetImplByType(zel::pui::Widget* platform, Widget** handle, __IntWidgetContainer** container) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || platform == nullptr || handle == nullptr || container == nullptr) return false;
    Widget* made = emptyHandleFor(*platform);
    if (made == nullptr) return false;
    *handle = made;
    *container = widgetContainerFor(*globals, *platform);
    return true;
}

__IntWidgetContainer* widgetContainerFor(PluginGlobals& globals, zel::pui::Widget& platform) {
    __IntWidgetContainer* registered = nullptr;
    if (globals.widgets.find(static_cast<std::uint16_t>(platform.id()), registered) && registered != nullptr) {
        return registered;
    }
    // The framework reached this widget without a handle: whoever made it keeps it.
    auto* found = new __IntWidgetContainer;
    found->useCount = 0;
    found->data = new __IntWidgetData(&platform, false);
    return found;
}

void attachContainer(Widget& handle, __IntWidgetContainer* container) {
    if (container == nullptr || container == handle.container_) return;
    delete handle.container_;
    handle.container_ = container;
    ++container->useCount;
}

}  // namespace zel::core
