#include "core/ui/Window.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/__IntWindowData.h"
#include "zel_pui/Sources/widgets/ControlBar.h"
#include "zel_pui/Sources/widgets/FloatingDialog.h"
#include "zel_pui/Sources/ui/ModalDialog.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace zel::core {

namespace {

std::uint32_t lastWindowId = 0;  // ids are never reused, empty handles take one too

using WindowRecords = SharedRecord<__IntWindowContainer, &PluginGlobals::windows, &__IntWindowContainer::id>;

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

Window::Window() : container_(WindowRecords::fresh()) {}

Window::Window(const Window& other) : container_(WindowRecords::share(other.container_)) {}

Window::~Window() {
    // Once the UI layer has gone, handles release nothing.
    if (zel::aip::coreGlobals() == nullptr) return;
    WindowRecords::release(container_);
}

}  // namespace zel::core
