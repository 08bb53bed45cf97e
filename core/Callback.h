// The public callback classes clients hand to the framework: a local value bound to
// `this` and a member function, passed by reference; the framework keeps a clone.
#pragma once
#include "core/utils/BoundCallback.h"

namespace zel::core {

class Callback {
public:
    virtual void execute() = 0;
    virtual Callback* clone() const = 0;  // a new heap copy owned by the caller
    virtual ~Callback() = default;
};

template <class T>
class __Callback : public zel::utils::BoundCallback<Callback, T, __Callback<T>> {
public:
    using zel::utils::BoundCallback<Callback, T, __Callback<T>>::BoundCallback;
};

// A new heap copy of the callback, made by its own clone; the caller owns it.
inline Callback* cloneCallback(const Callback& callback) { return callback.clone(); }

}  // namespace zel::core
