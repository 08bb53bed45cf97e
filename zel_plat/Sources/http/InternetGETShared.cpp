/*
 * Holds process-wide GET state as free functions over file-scope variables: a reference-counted
 * WinINet internet handle and a shutdown flag. Each retain is matched by a release on the main
 * thread. The handle and the flag are atomic so that workers can read them. resetGETShutdown
 * clears the flag for tests.
 */
#include "zel_plat/Sources/http/InternetGETShared.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "core/detail/ProcessState.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/http/InternetAgent.h"

namespace zel::plat {

namespace {

std::atomic<HINTERNET> sharedHandle{nullptr};
// A plain integer, because only the main thread changes it.
std::int32_t liveRequests = 0;
std::atomic<bool> shutdownBegun{false};

}  // namespace

void retainGETInternetHandle() {
    ++liveRequests;
    // The count rises even if the open below fails. The handle then stays null and the next retain
    // tries again.
    if (sharedHandle != nullptr) return;
    const std::wstring agent = utils::utf8ToWide("ZIRuvivazar GET/" + winInetAgentSuffix());
    sharedHandle = InternetOpenW(agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
}

void releaseGETInternetHandle() {
    // The post-decrement compares the old value, so only the release that takes the count from 1
    // goes on to close the handle.
    if (liveRequests-- != 1) return;
    liveRequests = 0;
    // exchange clears the shared value first, so getInternetHandle returns null from then on.
    if (const HINTERNET handle = sharedHandle.exchange(nullptr)) InternetCloseHandle(handle);
}

HINTERNET getInternetHandle() { return sharedHandle; }

void beginGETShutdown() { shutdownBegun = true; }

bool getShutdownBegun() { return shutdownBegun; }

}  // namespace zel::plat

namespace zel::core::testing {

void resetGETShutdown() { plat::shutdownBegun = false; }

}  // namespace zel::core::testing
