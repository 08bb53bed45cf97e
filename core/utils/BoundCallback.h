// The one implementation behind the framework's callback classes: a target object and
// one of its member functions (plain or const), executed on demand. The framework's
// internal and public callback classes are both built from it.
#pragma once

namespace zel::utils {

template <class Base, class T, class Self>
class BoundCallback : public Base {
public:
    using Method = void (T::*)();
    using ConstMethod = void (T::*)() const;

    BoundCallback(T* target, Method method) : target_(target), method_(method), constMethod_(nullptr) {}
    BoundCallback(T* target, ConstMethod method) : target_(target), method_(nullptr), constMethod_(method) {}

    // A null target or a callback without a member function does nothing.
    void execute() override {
        if (target_ == nullptr) return;
        if (method_ != nullptr) {
            (target_->*method_)();
        } else if (constMethod_ != nullptr) {
            (target_->*constMethod_)();
        }
    }

    Base* clone() const override { return new Self(static_cast<const Self&>(*this)); }

    T* target() const { return target_; }

private:
    T* target_;  // not owned
    Method method_;
    ConstMethod constMethod_;
};

}  // namespace zel::utils
