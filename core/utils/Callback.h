// Callbacks the framework stores, clones, runs and deletes. A holder always keeps its
// own clone; the target is never deleted by its callback.
#pragma once
#include "core/utils/BoundCallback.h"

namespace zel::utils {

class Callback {
public:
    virtual void execute() = 0;
    virtual Callback* clone() const = 0;  // a new heap copy owned by the caller
    virtual ~Callback() = default;
};

template <class T>
class __Callback : public BoundCallback<Callback, T, __Callback<T>> {
public:
    using BoundCallback<Callback, T, __Callback<T>>::BoundCallback;
};

}  // namespace zel::utils
