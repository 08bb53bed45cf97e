// The public handles of a titled group box and of a divider, a thin separating line. Both
// show a platform box; its title is the box's text, and it is always enabled.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Box : public Widget {
public:
    Box();  // an empty handle
    // The frame clients read back is the one given.
    Box(const Rect& frame, const std::string& title);
    Box(const Box& other);  // shares the other's box
    ~Box() override;

    Widget* clone() const override;
    // A new, unplaced box with its own id.
    Widget* duplicate() const override;
    virtual Box& operator=(const Box& other);

    // 10, also for an empty handle.
    std::int32_t type() const override { return kBoxWidget; }
    std::string text() const override;
    void setText(const std::string& text) override;
    // True for a box; false for an empty handle.
    bool enabled() const override;
    // A box stays enabled.
    void setEnabled(bool enabled) override;
};

class Divider : public Widget {
public:
    enum Orientation : std::int32_t { Horizontal = 10, Vertical = 20 };

    Divider();  // an empty handle
    // 2 points thick; any orientation but 20 is horizontal.
    Divider(const Point& origin, double length, std::int32_t orientation);
    Divider(const Divider& other);  // shares the other's divider
    ~Divider() override;

    Widget* clone() const override;
    Widget* duplicate() const override;
    virtual Divider& operator=(const Divider& other);

    // 80, also for an empty handle.
    std::int32_t type() const override { return kDividerWidget; }
    std::string text() const override;
    void setText(const std::string& text) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    // 10 or 20; 0 for an empty handle.
    virtual std::int32_t orientation() const;
};

}  // namespace zel::core
