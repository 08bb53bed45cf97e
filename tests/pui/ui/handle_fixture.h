// Public widget handles over the probe widget, on the widgets fixture: a handle class as
// the framework's own are written (creating constructor, clone, duplicate, assignment)
// and readers of the registry the handles keep.
#pragma once
#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/Widget.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "pui/widgets/widget_fixture.h"

namespace widgettest {

class ProbeHandle : public zel::core::Widget {
public:
    ProbeHandle() = default;
    explicit ProbeHandle(const zel::core::Rect& frame, std::int32_t platformType = zel::pui::kButtonType,
                         const std::string& text = "") {
        if (pluginGlobalsExist()) adopt(new Probe(*frame.impl(), text, platformType));
    }
    ProbeHandle(const ProbeHandle& other) = default;
    ProbeHandle& operator=(const ProbeHandle& other) {
        assign(other);
        return *this;
    }

    Widget* clone() const override { return cloneAs<ProbeHandle>(); }
    Widget* duplicate() const override { return duplicateAs<ProbeHandle, Probe>(); }

    Probe* probe() const { return dynamic_cast<Probe*>(impl(this)); }
    std::int32_t uses() const { return container_ != nullptr ? container_->useCount : 0; }
    zel::core::__IntWidgetContainer* container() const { return container_; }
};

// The container registered under a widget id, or null.
inline zel::core::__IntWidgetContainer* registeredWidget(std::uint32_t id) {
    zel::core::__IntWidgetContainer* found = nullptr;
    zel::core::PluginGlobals* globals = zel::aip::coreGlobals();
    return globals != nullptr && globals->widgets.find(id, found) ? found : nullptr;
}

}  // namespace widgettest
