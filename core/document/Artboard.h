// zel::core::Artboard: the client's handle of one artboard (page area) of the current
// document, named by its index in the host's artboard list. Every handle of one index
// shares one private record, which owns the implementation artboard. The index is never
// updated: after artboards come and go a handle names whatever artboard has its index.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/color/ArtColor.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"

namespace zel::aip { class Artboard; }

namespace zel::core {

class Art;
struct __IntArtboardData;

class Artboard {
public:
    Artboard();                                 // empty, never registered
    explicit Artboard(zel::aip::Artboard** impl);  // ArtboardFromImpl
    Artboard(const Artboard& other);            // ArtboardCopy

    virtual ~Artboard();
    virtual Artboard& operator=(const Artboard& other);
    virtual bool isEmpty() const;
    // Whether the host has properties for the artboard.
    virtual bool hasProperties() const;
    // Deletes the artboard from the document; every handle of it is empty after.
    virtual bool dispose();
    virtual bool operator==(const Artboard& other) const;
    virtual bool operator!=(const Artboard& other) const;
    virtual ArtboardRect bounds() const;
    virtual void setBounds(const ArtboardRect& bounds);
    virtual ArtboardPoint rulerOrigin() const;
    virtual void setRulerOrigin(const ArtboardPoint& origin);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // Gray 0 for an empty handle.
    virtual ArtColor color() const;
    virtual void setColor(const ArtColor& color);
    // The host's two boolean properties of an artboard; the first is offered negated too.
    virtual bool notFlagA() const;
    virtual void setNotFlagA(bool value);
    virtual bool flagA() const;
    virtual void setFlagA(bool value);
    virtual bool flagB() const;
    virtual void setFlagB(bool value);
    virtual bool isActive() const;
    // The art whose bounds overlap or touch the artboard, in layer order and depth first
    // within a layer; groups are entered, never listed.
    virtual std::vector<std::shared_ptr<Art>> art() const;

    // The implementation artboard of the shared record, or null.
    zel::aip::Artboard* impl() const;

private:
    __IntArtboardData* data_;
};

}  // namespace zel::core
