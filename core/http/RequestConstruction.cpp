/*
 * Reads and raises the construct-async flags in the globals block through member pointers, and
 * narrows platform error codes.
 */
#include "core/http/detail/RequestConstruction.h"

#include "aip/PluginGlobals.h"

namespace zel::core {

bool constructAsync(ConstructAsyncFlag flag) {
    const PluginGlobals* globals = aip::coreGlobals();
    return globals != nullptr && globals->*flag;
}

AsyncConstruction::AsyncConstruction(ConstructAsyncFlag flag) : globals_(aip::coreGlobals()), flag_(flag) {
    if (globals_ != nullptr) globals_->*flag_ = true;
}

AsyncConstruction::~AsyncConstruction() {
    if (globals_ != nullptr) globals_->*flag_ = false;
}

std::int32_t publicErrorCode(std::int32_t platformCode) {
    // For example, 0 and 190 pass unchanged, while 25, 200 and -5 all become -1.
    const bool frameworkCode =
        platformCode == 0 || (platformCode >= 10 && platformCode <= 190 && platformCode % 10 == 0);
    return frameworkCode ? platformCode : -1;
}

}  // namespace zel::core
