/*
 * Defines the two process-wide InternetSession objects, one for GET and one for POST, each with
 * its own agent text, handle, count and shutdown flag. Requests call retain and release on the
 * main thread, so the shared handle lives exactly as long as some request of that kind does. The
 * testing helpers clear a session's shutdown flag.
 */
#include "zel_plat/Sources/http/InternetSession.h"

#include "core/detail/ProcessState.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/http/InternetAgent.h"

namespace zel::plat {

namespace {

// constinit, through the constexpr constructor, makes both sessions usable before any dynamic
// initialization runs.
constinit InternetSession getRequests("ZIRuvivazar GET/");
constinit InternetSession postRequests("ZIRuvivazar POST/");

}  // namespace

// The suffix is appended afresh on each call.
std::string InternetSession::agent() const { return agentPiece_ + winInetAgentSuffix(); }

void InternetSession::retain() {
    ++liveRequests_;
    // The count rises even after a failed open; a null handle makes this retain try again.
    if (handle_ != nullptr) return;
    const std::wstring wideAgent = utils::utf8ToWide(agent());
    handle_ = InternetOpenW(wideAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
}

void InternetSession::release() {
    // The post-decrement tests the old value, so only the drop from 1 to 0 closes the handle.
    if (liveRequests_-- != 1) return;
    liveRequests_ = 0;
    // exchange leaves handle() returning null before the close happens.
    if (const HINTERNET handle = handle_.exchange(nullptr)) InternetCloseHandle(handle);
}

InternetSession& getSession() { return getRequests; }

InternetSession& postSession() { return postRequests; }

}  // namespace zel::plat

namespace zel::core::testing {

void resetGETShutdown() { plat::getSession().resetShutdown(); }

void resetPOSTShutdown() { plat::postSession().resetShutdown(); }

}  // namespace zel::core::testing
