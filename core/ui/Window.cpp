#include "core/ui/Window.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/detail/__IntWindowData.h"
#include "zel_pui/Sources/widgets/ControlBar.h"
#include "zel_pui/Sources/widgets/FloatingDialog.h"
#include "zel_pui/Sources/ui/ModalDialog.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace zel::core {

namespace {
std::uint32_t lastWindowId = 0;  // ids are never reused, empty handles take one too
}  // namespace

__IntWindowData::~__IntWindowData() {
    switch (kind) {
        case WindowKind::Panel: delete static_cast<zel::pui::Panel*>(platformWindow); break;
        case WindowKind::ModalDialog: delete static_cast<zel::pui::ModalDialog*>(platformWindow); break;
        case WindowKind::ControlBar: delete static_cast<zel::pui::ControlBar*>(platformWindow); break;
        case WindowKind::FloatingDialog: delete static_cast<zel::pui::FloatingDialog*>(platformWindow); break;
        case WindowKind::None: break;
    }
    platformWindow = nullptr;
}

__IntWindowContainer::__IntWindowContainer() : id(++lastWindowId) {}

__IntWindowContainer::~__IntWindowContainer() {
    delete data;
    data = nullptr;
}

Window::Window() : container_(new __IntWindowContainer) {}

Window::Window(const Window& other) : container_(other.container_) { ++container_->useCount; }

Window::~Window() {
    // Once the UI layer has gone, handles release nothing.
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    if (container_ != nullptr && --container_->useCount < 1) {
        globals->windows.remove(container_->id);
        delete container_;
    }
    container_ = nullptr;
}

}  // namespace zel::core
