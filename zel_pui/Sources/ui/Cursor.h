// A mouse cursor drawn from the plug-in's PNG pictures, one Windows cursor per screen
// scale that has a picture; setting it shows the one that suits the active window.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "aip/geo/Point.h"

namespace zel::pui {

// PNG resource ids of one picture for the screen scales 1, 1.5, 2, 3 and 4; 0: none.
using ImageSet = std::array<std::uint16_t, 5>;

class Cursor {
public:
    // Builds the steps in order up to the first without a picture or whose picture
    // cannot be read or decoded. The hot spot is in pixels at scale 1.
    Cursor(const ImageSet& images, const zel::aip::Point& hotSpot);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    virtual ~Cursor();

    // Makes the cursor for the active window's scale current; nothing without a scale-1 cursor.
    virtual void set();

private:
    ImageSet images_;
    zel::aip::Point hotSpot_;
    std::array<HCURSOR, 5> cursors_{};  // null where not built
};

}  // namespace zel::pui
