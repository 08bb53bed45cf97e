#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

Widget::~Widget() { delete platformWindow_; }

void Widget::invalidate() {
    if (platformWindow_ != nullptr) InvalidateRect(platformWindow_->GetSafeHwnd(), nullptr, FALSE);
}

}  // namespace zel::pui
