// WinINet's handle tree: a session (InternetOpenW), its connections (InternetConnectW)
// and requests (InternetOpenUrlW, HttpOpenRequestW). Handle values are keys of one
// process-wide table and are never reused, so a closed or made-up handle fails instead of
// reaching freed memory. A thread working on a handle keeps it alive while another
// thread closes it; the work then ends as cancelled.
#pragma once

#include <wininet.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "transfer.h"

namespace wininet_impl {

class InternetHandle {
public:
    explicit InternetHandle(std::shared_ptr<InternetHandle> parent) : parent_(std::move(parent)) {}
    virtual ~InternetHandle() = default;
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;

    // True once this handle, or one it was made from, has been closed.
    bool closed() const;
    void markClosed() { closed_ = true; }

private:
    std::shared_ptr<InternetHandle> parent_;
    std::atomic<bool> closed_{false};
};

struct Session : InternetHandle {
    Session(std::string agent, bool direct) : InternetHandle(nullptr), agent(std::move(agent)), direct(direct) {}
    const std::string agent;
    const bool direct;  // no proxy at all
};

struct Connection : InternetHandle {
    Connection(std::shared_ptr<Session> session, std::string server, INTERNET_PORT port)
        : InternetHandle(session), session(std::move(session)), server(std::move(server)), port(port) {}
    const std::shared_ptr<Session> session;
    const std::string server;
    const INTERNET_PORT port;
};

// One HTTP exchange: set up, then sent once, then read.
class Request : public InternetHandle {
public:
    Request(std::shared_ptr<InternetHandle> parent, TransferSetup setup)
        : InternetHandle(std::move(parent)), setup_(std::move(setup)) {}

    // 0, or the WinINet error. Adds header lines before the request is sent.
    DWORD addHeaders(const std::vector<std::string>& lines);
    // Sends the request with these extra lines and body; returns once the answer's body
    // begins or the exchange ended. 0, or the WinINet error.
    DWORD send(const std::vector<std::string>& extraHeaders, std::string body);
    DWORD read(void* buffer, DWORD size, DWORD& copied);
    // The text curl gave for the last failure of this request.
    std::string failureText();

private:
    std::mutex lock_;  // one call at a time; closing from another thread only raises the flag
    TransferSetup setup_;
    std::unique_ptr<Transfer> transfer_;
};

HINTERNET addHandle(std::shared_ptr<InternetHandle> handle);

// The live handle of that value and kind; null with the WinINet error otherwise.
std::shared_ptr<InternetHandle> findAnyHandle(HINTERNET value, DWORD& error);
template <class Kind>
std::shared_ptr<Kind> findHandle(HINTERNET value, DWORD& error) {
    std::shared_ptr<InternetHandle> handle = findAnyHandle(value, error);
    if (handle == nullptr) return nullptr;
    auto typed = std::dynamic_pointer_cast<Kind>(handle);
    if (typed == nullptr) error = ERROR_INTERNET_INCORRECT_HANDLE_TYPE;
    return typed;
}

// Takes the handle out of the table and cancels what runs on it and on handles made from it.
bool closeHandle(HINTERNET value);
int handleCount();

}  // namespace wininet_impl
