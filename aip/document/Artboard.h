// One artboard of the current document, named by its index in the host's artboard
// list. Every property is read and written through the host, in document units (host
// units times the document scale factor, y axis down). A successful dispose leaves the
// object not valid: every operation then answers its empty value without asking the host.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <memory>
#include <string>

#include "aip/color/ArtColor.h"
#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"

namespace zel::aip {

class Artboard {
public:
    explicit Artboard(std::int32_t index);
    virtual ~Artboard() = default;

    // A valid artboard of the same index, also for one that is not valid.
    virtual std::unique_ptr<Artboard> clone() const;
    virtual std::int32_t index() const { return index_; }
    // The host's properties of the artboard, which the caller disposes; null when not
    // valid or when the host has none for the index.
    virtual AIArtboardPropertiesRef properties() const;
    // Deletes the artboard from the document; true on success.
    virtual bool dispose();
    // Same index; false for null or when this one is not valid.
    virtual bool operator==(const Artboard* other) const;
    // An empty rectangle at (0, 0) when the host cannot say.
    virtual ArtboardRect bounds() const;
    virtual void setBounds(const ArtboardRect& bounds);
    // The ruler origin is not flipped: the host's v becomes y unchanged.
    virtual ArtboardPoint rulerOrigin() const;
    virtual void setRulerOrigin(const ArtboardPoint& origin);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual bool isActive() const;
    // The none colour when the host cannot say.
    virtual ArtColor color() const;
    // Gray, RGB, Lab, HSB and spot colours defined in RGB or Lab go to the host as RGB,
    // every other colour but none as CMYK; none as it is.
    virtual void setColor(const ArtColor& color);
    virtual bool notFlagA() const { return valid_ && !flagA(); }
    virtual void setNotFlagA(bool value) { setFlagA(!value); }
    virtual bool flagA() const;
    virtual void setFlagA(bool value);
    virtual bool flagB() const;
    virtual void setFlagB(bool value);

private:
    bool valid_ = true;
    std::int32_t index_;
};

}  // namespace zel::aip
