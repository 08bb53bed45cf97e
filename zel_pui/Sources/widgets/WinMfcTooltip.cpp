#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace zel::pui {

WinMfcTooltip* WinMfcTooltip::shared_ = nullptr;

WinMfcTooltip* WinMfcTooltip::shared() { return shared_; }

void WinMfcTooltip::destroyShared() {
    if (shared_ == nullptr) return;
    shared_->DestroyWindow();
    delete shared_;
    shared_ = nullptr;
}

}  // namespace zel::pui
