// A client's subscription to one kind of host event: a notifier type, a callback and
// an enabled flag. Building one subscribes nothing; the dispatcher's registration keeps
// a copy. Copies share one record, so enabling, disabling or a new callback through
// any copy acts on the registered one too.
#pragma once
#include <cstdint>

#include "core/Callback.h"

namespace zel::core {

enum NotifierType : std::int32_t;
struct __NotifierImpl;
struct __IntNotifierContainer;

class Notifier {
public:
    Notifier();
    Notifier(NotifierType type, const Callback& callback);
    Notifier(const Notifier& other);
    virtual ~Notifier();

    virtual Notifier& operator=(const Notifier& other);
    virtual bool operator==(const Notifier& other) const;
    virtual bool operator!=(const Notifier& other) const { return !(*this == other); }
    virtual bool isEmpty() const;
    virtual NotifierType type() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual void enable();
    virtual void disable();
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

private:
    __NotifierImpl* impl() const;
    void release();

    __IntNotifierContainer* container_;
};

}  // namespace zel::core
