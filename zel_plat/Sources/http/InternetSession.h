// The process-wide state of one kind of HTTP request: the WinINet internet handle its
// requests share, the number of live requests and the shutdown flag. GET and POST requests
// each have their own. The handle opens with the first live request and closes with the
// last; requests are made and destroyed on the main thread, so only the main thread changes
// the count and the handle. Workers only read them.
#pragma once
#include <wininet.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace zel::plat {

class InternetSession {
public:
    // `agentPiece` opens the agent text: "ZIRuvivazar GET/".
    explicit constexpr InternetSession(const char* agentPiece) : agentPiece_(agentPiece) {}
    InternetSession(const InternetSession&) = delete;
    InternetSession& operator=(const InternetSession&) = delete;

    // The agent the handle is opened with and every request of this kind names.
    std::string agent() const;

    // One live request more; opens the handle when none is open (a failed open is tried
    // again by the next request).
    void retain();
    // One live request fewer; the last one closes the handle.
    void release();
    // The shared handle, or null when none is open.
    HINTERNET handle() const { return handle_; }

    // From now on no report of this kind reaches the main thread.
    void beginShutdown() { shutdownBegun_ = true; }
    bool shutdownBegun() const { return shutdownBegun_; }
    // Testing only: as a freshly loaded module has it.
    void resetShutdown() { shutdownBegun_ = false; }

private:
    const char* agentPiece_;
    std::atomic<HINTERNET> handle_{nullptr};
    std::int32_t liveRequests_ = 0;
    std::atomic<bool> shutdownBegun_{false};
};

InternetSession& getSession();
InternetSession& postSession();

}  // namespace zel::plat
