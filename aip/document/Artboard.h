// One artboard of the current document, named by its index in the host's artboard
// list. Every property is read through the host, in document units (host units times
// the document scale factor, y axis down).
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"

namespace zel::aip {

class Artboard {
public:
    explicit Artboard(std::int32_t index);
    virtual ~Artboard() = default;

    virtual std::int32_t index() const { return index_; }
    // An empty rectangle at (0, 0) when the host cannot say.
    virtual ArtboardRect bounds() const;
    // The ruler origin is not flipped: the host's v becomes y unchanged.
    virtual ArtboardPoint rulerOrigin() const;
    virtual std::string name() const;
    virtual bool isActive() const;

private:
    bool valid_ = true;
    std::int32_t index_;
};

}  // namespace zel::aip
