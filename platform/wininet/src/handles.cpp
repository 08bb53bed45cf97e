/*
 * Keeps every live handle in one process-wide map, keyed by growing numbers and guarded by a
 * single mutex, and runs each Request's calls under that request's own lock. Lookups hand out
 * shared_ptrs, so a handle that closeHandle removes stays alive until the last caller holding it
 * returns. Closing only raises a flag. closed() walks up the parent chain, so closing a session or
 * connection cancels any transfer on a request made from it through the hook given to
 * openTransfer.
 */
#include "handles.h"

#include <wininet/testing.h>

#include <cstdint>
#include <map>

#include "test_hooks.h"

namespace wininet_impl {

namespace {

struct HandleTable {
    std::mutex lock;
    // The first handle is 0xCC0004, the next 0xCC0008, and so on; last only grows, so no value is
    // handed out twice.
    std::uintptr_t last = 0xCC0000;  // values apart from the kernel's handles, stepping by 4
    std::map<std::uintptr_t, std::shared_ptr<InternetHandle>> live;
};

HandleTable& table() {
    static HandleTable theTable;
    return theTable;
}

std::uintptr_t key(HINTERNET value) { return reinterpret_cast<std::uintptr_t>(value); }

}  // namespace

bool InternetHandle::closed() const {
    for (const InternetHandle* handle = this; handle != nullptr; handle = handle->parent_.get())
        if (handle->closed_) return true;
    return false;
}

DWORD Request::addHeaders(const std::vector<std::string>& lines) {
    std::lock_guard guard(lock_);
    // Once sent, the setup is fixed.
    if (transfer_ != nullptr) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
    setup_.headers.insert(setup_.headers.end(), lines.begin(), lines.end());
    return 0;
}

DWORD Request::send(const std::vector<std::string>& extraHeaders, std::string body) {
    std::lock_guard guard(lock_);
    // Works on a copy, so the extra headers and body of this send do not stay in setup_.
    TransferSetup setup = setup_;
    setup.headers.insert(setup.headers.end(), extraHeaders.begin(), extraHeaders.end());
    setup.body = std::move(body);
    addTestSettings(setup);
    // The cancel hook reads closed() for this request and its parents each time the transfer
    // steps; a second send replaces the earlier transfer.
    transfer_ = openTransfer(setup, [this] { return closed(); });
    // start() runs under lock_, so other calls on this request wait until the answer begins;
    // closing does not take lock_, so it can still cancel.
    return transfer_->start();
}

DWORD Request::read(void* buffer, DWORD size, DWORD& copied) {
    std::lock_guard guard(lock_);
    copied = 0;
    if (transfer_ == nullptr) return ERROR_INTERNET_INCORRECT_HANDLE_STATE;
    return transfer_->read(buffer, size, copied);
}

std::string Request::failureText() {
    std::lock_guard guard(lock_);
    return transfer_ != nullptr ? transfer_->failureText() : std::string();
}

HINTERNET addHandle(std::shared_ptr<InternetHandle> handle) {
    HandleTable& t = table();
    std::lock_guard guard(t.lock);
    t.last += 4;
    t.live.emplace(t.last, std::move(handle));
    return reinterpret_cast<HINTERNET>(t.last);
}

std::shared_ptr<InternetHandle> findAnyHandle(HINTERNET value, DWORD& error) {
    HandleTable& t = table();
    std::lock_guard guard(t.lock);
    const auto found = t.live.find(key(value));
    if (found == t.live.end()) {
        error = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    return found->second;
}

bool closeHandle(HINTERNET value) {
    std::shared_ptr<InternetHandle> handle;
    {
        HandleTable& t = table();
        std::lock_guard guard(t.lock);
        const auto found = t.live.find(key(value));
        if (found == t.live.end()) return false;
        // The entry is taken out under the table lock, so a lookup running at the same time either
        // finds the whole handle or none at all; markClosed then runs outside that lock.
        handle = std::move(found->second);
        t.live.erase(found);
    }
    handle->markClosed();
    return true;  // the handle goes when the last thread working on it lets go
}

int handleCount() {
    HandleTable& t = table();
    std::lock_guard guard(t.lock);
    return static_cast<int>(t.live.size());
}

}  // namespace wininet_impl

namespace wininet::testing {

int openHandleCount() { return wininet_impl::handleCount(); }

}  // namespace wininet::testing
