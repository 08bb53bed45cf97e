// The colour shapes. Both answer `value` from a cache set at binding and after each
// `setValue` through the same object, so writes made through other wrappers of the node
// are not seen by an existing shape.
#pragma once
#include <string>

#include "aip/color/ArtColor.h"
#include "aip/prefs/PersistentNumberShape.h"
#include "aip/ui/Color.h"

namespace zel::plat {
class PersistentString;
}

namespace zel::aip {

// "__r", "__g", "__b", "__o" (alpha, 1 by default).
class PersistentColor : public PersistentNumberShape {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::Color;
    explicit PersistentColor(json::Node* node);
    PersistentColor(const Color& value, const std::string& key);
    virtual Color value() const;
    virtual bool setValue(const Color& value);

private:
    void rebuildColor();
    Color cached_;
};

// An art colour as the kind of its host record ("__type", with 64217 for Lab and 64231
// for HSB), up to four channels and, for a spot colour, its custom colour's name, tint,
// flags and model ("__customType": 0 CMYK, 1 RGB, 2 Lab). Pattern and gradient colours
// keep only their kind and read back as the none colour.
class PersistentArtColor : public plat::PersistentData {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::ArtColor;
    explicit PersistentArtColor(json::Node* node);
    PersistentArtColor(const ArtColor& value, const std::string& key);
    ~PersistentArtColor() override;
    virtual ArtColor value() const;
    virtual bool setValue(const ArtColor& value);

private:
    enum Member { C1, C2, C3, C4, Kind, CustomFlags, CustomTint, CustomType, NumberCount };
    void bind();
    void rebuildColor();
    double real(Member member) const;
    std::int64_t integer(Member member) const;

    ArtColor cached_;
    plat::PersistentDictionary* inner_ = nullptr;
    plat::PersistentNumber* numbers_[NumberCount] = {};
    plat::PersistentString* customName_ = nullptr;
};

}  // namespace zel::aip
