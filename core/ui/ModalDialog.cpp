#include "core/ui/ModalDialog.h"

namespace zel::core {

void ModalDialog::destroy() {
    destroyPlatform();
}

}  // namespace zel::core
