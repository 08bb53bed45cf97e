#include "core/http/detail/InternetGetCallbackHelper.h"

#include "aip/Illustrator.h"

namespace zel::core {

void __InternetGetCallbackHelper::run() {
    if (callback_ == nullptr) return;
    // The context is pushed on the application object of the moment and popped only while
    // that object still exists: the callback may end the application object, or this helper.
    aip::Illustrator* application = aip::Illustrator::instance();
    if (application != nullptr) application->pushAppContext();
    callback_->execute();
    if (application != nullptr && aip::Illustrator::instance() == application) application->popAppContext();
}

}  // namespace zel::core
