// The few template classes of the runtime library this system uses with the web view:
// ComPtr, a counted reference to a COM interface, and Callback, which makes a handler
// object of a handler interface from a function object or an object and its member
// function. Handler objects answer QueryInterface for IUnknown only, and count themselves
// among the stand-in's live objects. See platform/webview2/MANIFEST.md.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <ole/com_object.h>
#include <webview2/object_count.h>

#include <typeinfo>
#include <utility>

namespace Microsoft::WRL {

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(T* pointer) : pointer_(pointer) { addRef(); }
    ComPtr(const ComPtr& other) : pointer_(other.pointer_) { addRef(); }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ~ComPtr() { release(); }

    ComPtr& operator=(const ComPtr& other) {
        ComPtr(other).Swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& other) noexcept {
        ComPtr(std::move(other)).Swap(*this);
        return *this;
    }
    ComPtr& operator=(T* pointer) {
        ComPtr(pointer).Swap(*this);
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    T* Get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // The address to receive a new reference; whatever was held is released first.
    T** ReleaseAndGetAddressOf() {
        release();
        return &pointer_;
    }
    T** GetAddressOf() { return &pointer_; }
    // Takes over a reference without adding one.
    void Attach(T* pointer) {
        release();
        pointer_ = pointer;
    }
    // Gives up the reference without releasing it.
    T* Detach() { return std::exchange(pointer_, nullptr); }
    unsigned long Reset() {
        T* old = std::exchange(pointer_, nullptr);
        return old != nullptr ? old->Release() : 0;
    }
    void Swap(ComPtr& other) noexcept { std::swap(pointer_, other.pointer_); }

private:
    void addRef() {
        if (pointer_ != nullptr) pointer_->AddRef();
    }
    void release() {
        if (T* old = std::exchange(pointer_, nullptr)) old->Release();
    }

    T* pointer_ = nullptr;
};

namespace Details {

template <class Interface, class Function, class Method>
class CallbackObject;

// A handler object whose Invoke calls the function object with Invoke's arguments.
template <class Interface, class Function, class... Args>
class CallbackObject<Interface, Function, HRESULT (STDMETHODCALLTYPE Interface::*)(Args...)> final
    : public win32::detail::ComObject<Interface> {
public:
    explicit CallbackObject(Function function) : function_(std::move(function)) {
        webview2::detail::countObject(typeid(Interface).name(), +1);
    }

    HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return function_(args...); }

private:
    ~CallbackObject() override { webview2::detail::countObject(typeid(Interface).name(), -1); }

    Function function_;
};

}  // namespace Details

// A new handler object, held by the returned pointer alone.
template <class Interface, class Function>
ComPtr<Interface> Callback(Function function) {
    ComPtr<Interface> made;
    made.Attach(new Details::CallbackObject<Interface, Function, decltype(&Interface::Invoke)>(std::move(function)));
    return made;
}

// A handler object that calls the member function on the object; it holds no reference to
// the object.
template <class Interface, class Object, class... Args>
ComPtr<Interface> Callback(Object* object, HRESULT (Object::*method)(Args...)) {
    return Callback<Interface>([object, method](Args... args) { return (object->*method)(args...); });
}

}  // namespace Microsoft::WRL
