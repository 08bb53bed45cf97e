// Notifications that carry a payload of their own. A notify message of one of these
// notifier types makes the matching notification from the host's notify data and owns
// it; the notification copies what it needs, so it stays valid after the host call.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/events/NotifierType.h"

namespace zel::core {

struct __IntNotifData;

class Notification {
public:
    virtual ~Notification();
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    // The notifier type of a valid notification, else 0.
    virtual NotifierType type() const;

protected:
    // Takes ownership of the record.
    explicit Notification(__IntNotifData* data);
    template <class T>
    T& own() const;

private:
    __IntNotifData* data_;
};

// "AI Art Objects Changed Notifier": the UUID texts (36 lower-case characters each) of
// the art the host inserted, removed and modified, in the host's order.
class ArtObjectsChangedNotification : public Notification {
public:
    // Valid for type 11 and non-null notify data.
    ArtObjectsChangedNotification(NotifierType type, const void* notifyData);
    const std::vector<std::string>& insertedUUIDs() const;
    const std::vector<std::string>& removedUUIDs() const;
    const std::vector<std::string>& modifiedUUIDs() const;
};

// "AI Art Symbol Set Detailed Change Notifier": one change code per symbol, in the
// host's order; the two lists have equal length.
class ArtSymbolSetChangedNotification : public Notification {
public:
    // Valid for type 90 and non-null notify data.
    ArtSymbolSetChangedNotification(NotifierType type, const void* notifyData);
    const std::vector<std::int32_t>& changeCodes() const;
    // The host's symbol handles.
    const std::vector<void*>& symbols() const;
};

}  // namespace zel::core
