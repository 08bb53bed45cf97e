#include "core/http/detail/InternetCallbackHelper.h"

#include "aip/events/PlatformEntry.h"

namespace zel::core {

// Inside a host application context, or the one of the entry that delivers the response.
// The callback may end the application object, or this helper; what it throws reaches the
// request, which reports it as an error.
void InternetCallbackHelper::run() {
    if (callback_ == nullptr) return;
    const aip::PlatformEntryContext context;
    callback_->execute();
}

}  // namespace zel::core
