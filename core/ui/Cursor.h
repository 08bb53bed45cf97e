// A client's handle on one of the framework's predefined mouse cursors, chosen by type
// code. Copies share one record, registered under a process-wide id; the last handle
// frees the Windows cursors.
#pragma once
#include <cstdint>

#include "core/geo/Point.h"

namespace zel::core {

struct __IntCursorContainer;

class Cursor {
public:
    // Empty without the framework's globals or for a type that names no cursor.
    explicit Cursor(std::int32_t type);
    Cursor(const Cursor& other);
    Cursor& operator=(const Cursor&) = delete;
    virtual ~Cursor();

    virtual bool isEmpty() const;
    // Makes this the current mouse cursor, at the active window's scale; nothing when empty.
    virtual void set() const;
    // (0, 0) when empty.
    virtual Point hotSpot() const;
    virtual bool operator==(const Cursor& other) const;
    virtual bool operator!=(const Cursor& other) const { return !(*this == other); }

private:
    __IntCursorContainer* container_;
};

}  // namespace zel::core
