#include "core/ui/ModalDialog.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/detail/__IntWindowData.h"
#include "zel_pui/Sources/ui/ModalDialog.h"

namespace zel::core {

void ModalDialog::destroy() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || container_ == nullptr || container_->data == nullptr) return;
    __IntWindowData& record = *container_->data;
    if (record.kind == WindowKind::ModalDialog) delete static_cast<zel::pui::ModalDialog*>(record.platformWindow);
    globals->windows.remove(container_->id);
    record.platformWindow = nullptr;
}

}  // namespace zel::core
