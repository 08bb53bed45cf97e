// What tests have set through wininet/testing.h, as the rest of the stand-in reads it.
#pragma once

#include "transfer.h"

namespace wininet_impl {

bool internetOpenRefused();
// Adds the authorities tests trust, the names that fail to resolve and the routes to a
// request about to be sent.
void addTestSettings(TransferSetup& setup);

}  // namespace wininet_impl
