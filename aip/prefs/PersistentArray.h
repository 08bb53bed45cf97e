// zel::aip::PersistentArray: the host-side array. Its elements come back typed (value
// shapes recognised by their keys, arrays as host-side arrays) and it adds a typed get
// and get-or-insert for each shape and for host-side dictionaries. A get-or-insert puts
// its new value in at the index (the element there moves one place on); past the count
// the value is handed out detached.
#pragma once
#include <cstdint>

#include "zel_plat/Sources/prefs/PersistentArray.h"

namespace zel::aip {

class ArtColor;
class ArtboardPoint;
class ArtboardRect;
class Color;
class Font;
class Point;
class Rect;
class Size;
class TransformMatrix;
class PersistentArtColor;
class PersistentArtboardPoint;
class PersistentArtboardRect;
class PersistentColor;
class PersistentDictionary;
class PersistentFont;
class PersistentMatrix;
class PersistentPoint;
class PersistentRect;
class PersistentSize;

class PersistentArray : public plat::PersistentArray {
public:
    // PersistentArrayFromNode (adopts the reference) and PersistentArrayFromElements.
    using plat::PersistentArray::PersistentArray;

    plat::PersistentData* wrapElement(std::uint32_t index) const override;
    PersistentArray* getArray(std::uint32_t index) const override;
    PersistentArray* getOrInsertArray(std::uint32_t index, const plat::PersistentValues* elements) override;

    virtual PersistentArtboardPoint* getArtboardPoint(std::uint32_t index) const;
    virtual PersistentArtboardPoint* getOrInsertArtboardPoint(std::uint32_t index, const ArtboardPoint& value);
    virtual PersistentArtboardRect* getArtboardRect(std::uint32_t index) const;
    virtual PersistentArtboardRect* getOrInsertArtboardRect(std::uint32_t index, const ArtboardRect& value);
    virtual PersistentArtColor* getArtColor(std::uint32_t index) const;
    virtual PersistentArtColor* getOrInsertArtColor(std::uint32_t index, const ArtColor& value);
    virtual PersistentColor* getColor(std::uint32_t index) const;
    virtual PersistentColor* getOrInsertColor(std::uint32_t index, const Color& value);
    virtual PersistentDictionary* getHostDictionary(std::uint32_t index) const;
    virtual PersistentDictionary* getOrInsertHostDictionary(std::uint32_t index, const plat::PersistentValues* members);
    virtual PersistentFont* getFont(std::uint32_t index) const;
    virtual PersistentFont* getOrInsertFont(std::uint32_t index, Font* font, double size);
    virtual PersistentMatrix* getMatrix(std::uint32_t index) const;
    virtual PersistentMatrix* getOrInsertMatrix(std::uint32_t index, const TransformMatrix& value);
    virtual PersistentPoint* getPoint(std::uint32_t index) const;
    virtual PersistentPoint* getOrInsertPoint(std::uint32_t index, const Point& value);
    virtual PersistentRect* getRect(std::uint32_t index) const;
    virtual PersistentRect* getOrInsertRect(std::uint32_t index, const Rect& value);
    virtual PersistentSize* getSize(std::uint32_t index) const;
    virtual PersistentSize* getOrInsertSize(std::uint32_t index, const Size& value);
};

}  // namespace zel::aip
