// What the public GET and POST requests share when they make their platform request: the
// callbacks it gets, whether it runs on a worker, and which error codes pass through.
#pragma once
#include <cstdint>

#include "core/Callback.h"
#include "core/detail/PluginGlobals.h"
#include "core/http/detail/InternetCallbackHelper.h"
#include "core/utils/Callback.h"

namespace zel::core {

// The platform request's hold on a helper. It owns the helper, so the helper lives as long
// as the request's state, which a worker may keep after the public request is gone.
template <class Helper>
class HelperCallback : public utils::__Callback<Helper> {
public:
    explicit HelperCallback(Helper* helper) : utils::__Callback<Helper>(helper, &Helper::run) {}
    ~HelperCallback() override { delete this->target(); }
};

// A helper holding a clone of `callback`, wrapped for the platform request.
template <class Helper>
utils::Callback* helperFor(const Callback& callback) {
    return new HelperCallback<Helper>(new Helper(callback.clone()));
}

// The construct-async flag of a request kind in the core globals block.
using ConstructAsyncFlag = bool PluginGlobals::*;

// The flag's value; false without the framework's globals.
bool constructAsync(ConstructAsyncFlag flag);

// Raises the flag for its lifetime, when the globals exist.
class AsyncConstruction {
public:
    explicit AsyncConstruction(ConstructAsyncFlag flag);
    ~AsyncConstruction();
    AsyncConstruction(const AsyncConstruction&) = delete;
    AsyncConstruction& operator=(const AsyncConstruction&) = delete;

private:
    PluginGlobals* globals_;
    ConstructAsyncFlag flag_;
};

// 0 and 10 to 190 in steps of 10 pass; anything else gives -1.
std::int32_t publicErrorCode(std::int32_t platformCode);

}  // namespace zel::core
