#include "aip/AppContextScope.h"

#include "aip/Illustrator.h"

namespace zel::aip {

AppContextScope::AppContextScope() : AppContextScope(Illustrator::instance()) {}

// Noted only once pushed: a push that throws leaves nothing to pop.
AppContextScope::AppContextScope(Illustrator* application) {
    if (application != nullptr) application->pushAppContext();
    pushedOn_ = application;
}

AppContextScope::~AppContextScope() {
    if (pushedOn_ != nullptr && Illustrator::instance() == pushedOn_) pushedOn_->popAppContext();
}

}  // namespace zel::aip
