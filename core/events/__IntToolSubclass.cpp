/*
 * Registers host tools and ties them to the core registry. The constructor asks the host for a
 * tool and files itself in the implementation globals' tool map under the new handle. addTool then
 * wraps a tool that got a handle in a private record, filed in the core registry under that same
 * handle, and returns a public Tool for it. The record owns the implementation, so deleting the
 * record runs the destructor's unregistering.
 */
#include "core/events/detail/__IntToolSubclass.h"

#include <sdk/ai_tool.h>

#include "aip/BasePlugin.h"
#include "aip/PluginGlobals.h"
#include "aip/SuiteList.h"
#include "aip/art/HitData.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/Tool.h"
#include "core/events/detail/__IntToolData.h"
#include "core/ui/ModalDialog.h"

namespace zel::core {

// Deleting the implementation also takes its handle out of the implementation tool map.
__IntToolData::~__IntToolData() { delete impl; }

__IntToolSubclass::__IntToolSubclass(const std::string& name, const std::string& title, const std::string& tooltip,
                                     std::int32_t number)
    : title(title), tooltip(tooltip), number_(number) {
    zel::aip::ensureSuites({{kAIToolSuite, kAIToolSuiteVersion, &sAITool}});
    zel::aip::BasePlugin* plugin = zel::aip::BasePlugin::instance();
    zel::aip::PluginGlobals* globals = zel::aip::PluginGlobals::existing();
    // With no tool suite, plugin or globals, handle_ stays null, and addTool then discards the
    // object.
    if (sAITool == nullptr || plugin == nullptr || globals == nullptr) return;
    AIToolHandle handle = nullptr;
    if (sAITool->AddTool(plugin->pluginRef(), name.c_str(), title.c_str(), tooltip.c_str(), &handle) != kNoErr) return;
    handle_ = handle;
    // Only a tool the host accepted is entered in the map, so the destructor removes just what was
    // inserted.
    if (handle_ != nullptr) globals->tools.insert(handle_, this);
}

__IntToolSubclass::~__IntToolSubclass() {
    // A tool the host refused was never filed anywhere, so only its owned callbacks and dialogs
    // are freed.
    if (handle_ != nullptr) {
        if (zel::aip::PluginGlobals* globals = zel::aip::PluginGlobals::existing()) globals->tools.remove(handle_);
        if (zel::aip::BasePlugin* plugin = zel::aip::BasePlugin::instance()) plugin->forgetTool(this);
    }
    // Each of the ten event slots is deleted, and empty slots hold null.
    for (Callback*& callback : callbacks_) delete callback;
    delete dialog;
    delete secondDialog;
}

std::int32_t __IntToolSubclass::options() const {
    ASInt32 options = 0;
    // A missing suite, missing handle or host error all read as 0, the same as no option bits set.
    if (sAITool == nullptr || handle_ == nullptr || sAITool->GetToolOptions(handle_, &options) != kNoErr) return 0;
    return options;
}

void __IntToolSubclass::setOptions(std::int32_t options) {
    if (sAITool != nullptr && handle_ != nullptr) sAITool->SetToolOptions(handle_, options);
}

void __IntToolSubclass::runCallback(ToolEvent event) const {
    if (Callback* stored = callback(event)) stored->execute();
}

zel::aip::HitData* __IntToolSubclass::hitTestAt(const zel::aip::ArtboardPoint& point, std::int32_t hostRequest,
                                                double tolerance) const {
    // Each call allocates a fresh HitData and hands it to the caller.
    return new zel::aip::HitData(nullptr, point, hostRequest, tolerance, true);
}

Tool addTool(const std::string& name, const std::string& title, const std::string& tooltip) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return Tool();
    // The number is the core tool count before this tool is added: with two tools already filed,
    // the new one gets 2.
    auto* impl = new __IntToolSubclass(name, title, tooltip, static_cast<std::int32_t>(globals->tools.size()));
    // A null handle means the host refused the tool or a suite was missing; an empty Tool is
    // returned and nothing stays registered.
    if (impl->handle() == nullptr) {
        delete impl;
        return Tool();
    }
    // No use yet: the handle made from the host handle takes the first.
    auto* record = new __IntToolData;
    record->handle = impl->handle();
    record->impl = impl;
    globals->tools.insert(record->handle, record);
    return Tool(record->handle);
}

}  // namespace zel::core
