// The geometry value shapes: points, artboard points, sizes and matrices as number
// members, rectangles as an origin shape and a size shape. `value` reads the tree at
// every call; `setValue` stores every field and is true when all stores succeeded.
#pragma once
#include <string>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "aip/geo/TransformMatrix.h"
#include "aip/prefs/PersistentNumberShape.h"

namespace zel::aip {

class PersistentDictionary;

// "__x", "__y".
class PersistentPoint : public PersistentNumberShape {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::Point;
    explicit PersistentPoint(json::Node* node);
    PersistentPoint(const Point& value, const std::string& key);
    virtual Point value() const;
    virtual bool setValue(const Point& value);
};

// "__abx", "__aby".
class PersistentArtboardPoint : public PersistentNumberShape {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::ArtboardPoint;
    explicit PersistentArtboardPoint(json::Node* node);
    PersistentArtboardPoint(const ArtboardPoint& value, const std::string& key);
    virtual ArtboardPoint value() const;
    virtual bool setValue(const ArtboardPoint& value);
};

// "__w", "__h".
class PersistentSize : public PersistentNumberShape {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::Size;
    explicit PersistentSize(json::Node* node);
    PersistentSize(const Size& value, const std::string& key);
    virtual Size value() const;
    virtual bool setValue(const Size& value);
};

// "__a" to "__ty", the identity by default.
class PersistentMatrix : public PersistentNumberShape {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::Matrix;
    explicit PersistentMatrix(json::Node* node);
    PersistentMatrix(const TransformMatrix& value, const std::string& key);
    virtual TransformMatrix value() const;
    virtual bool setValue(const TransformMatrix& value);
};

// "__origin" (a point shape) and "__size" (a size shape).
class PersistentRect : public plat::PersistentData {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::Rect;
    explicit PersistentRect(json::Node* node);
    PersistentRect(const Rect& value, const std::string& key);
    ~PersistentRect() override;
    virtual Rect value() const;
    virtual bool setValue(const Rect& value);

private:
    void bind();
    PersistentDictionary* inner_ = nullptr;
    PersistentPoint* origin_ = nullptr;
    PersistentSize* size_ = nullptr;
};

// "__aborigin" (an artboard point shape) and "__absize" (a size shape).
class PersistentArtboardRect : public plat::PersistentData {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::ArtboardRect;
    explicit PersistentArtboardRect(json::Node* node);
    PersistentArtboardRect(const ArtboardRect& value, const std::string& key);
    ~PersistentArtboardRect() override;
    virtual ArtboardRect value() const;
    virtual bool setValue(const ArtboardRect& value);

private:
    void bind();
    PersistentDictionary* inner_ = nullptr;
    PersistentArtboardPoint* origin_ = nullptr;
    PersistentSize* size_ = nullptr;
};

}  // namespace zel::aip
