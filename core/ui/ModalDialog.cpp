#include "core/ui/ModalDialog.h"

#include "core/ui/detail/__IntWindowData.h"

namespace zel::core {

void ModalDialog::destroy() {
    destroyPlatform();
}

}  // namespace zel::core
