/*
 * Each number shape passes its kind and its keys with their defaults to PersistentNumberShape,
 * which binds them in that order. `value` reads `real(i)` and `setValue` stores values in the same
 * order, so index 0 is always the first key listed. The rectangle shapes instead wrap their node
 * in a host-side dictionary. They get or add a point shape and a size shape under their own keys,
 * and `value` and `setValue` go through those two shapes.
 */
#include "aip/prefs/PersistentGeometry.h"

#include "aip/prefs/PersistentDictionary.h"

namespace zel::aip {

using Type = plat::PersistentDataType;

namespace {

// The new object carries the caller's key and starts empty. Binding then adds every member with
// its default before the constructor's `setValue` overwrites them.
json::Node* newObject(const std::string& key) { return json::Node::create(json::Object, key); }

}  // namespace

PersistentPoint::PersistentPoint(json::Node* node) : PersistentNumberShape(node, Type::Point, {{"__x", 0}, {"__y", 0}}) {}

// Delegating first binds "__x" and "__y" with 0, then `setValue` overwrites both. For example,
// Point(3, 4) ends with "__x" 3 and "__y" 4.
PersistentPoint::PersistentPoint(const Point& value, const std::string& key) : PersistentPoint(newObject(key)) {
    setValue(value);
}

Point PersistentPoint::value() const { return Point(real(0), real(1)); }

bool PersistentPoint::setValue(const Point& value) { return store({value.x, value.y}); }

PersistentArtboardPoint::PersistentArtboardPoint(json::Node* node)
    : PersistentNumberShape(node, Type::ArtboardPoint, {{"__abx", 0}, {"__aby", 0}}) {}

PersistentArtboardPoint::PersistentArtboardPoint(const ArtboardPoint& value, const std::string& key)
    : PersistentArtboardPoint(newObject(key)) {
    setValue(value);
}

ArtboardPoint PersistentArtboardPoint::value() const { return ArtboardPoint(real(0), real(1)); }

bool PersistentArtboardPoint::setValue(const ArtboardPoint& value) { return store({value.x, value.y}); }

PersistentSize::PersistentSize(json::Node* node) : PersistentNumberShape(node, Type::Size, {{"__w", 0}, {"__h", 0}}) {}

PersistentSize::PersistentSize(const Size& value, const std::string& key) : PersistentSize(newObject(key)) {
    setValue(value);
}

Size PersistentSize::value() const { return Size(real(0), real(1)); }

bool PersistentSize::setValue(const Size& value) { return store({value.width, value.height}); }

// With the defaults 1, 0, 0, 1, 0, 0, an object that has none of these members reads back as the
// identity matrix.
PersistentMatrix::PersistentMatrix(json::Node* node)
    : PersistentNumberShape(node, Type::Matrix,
                            {{"__a", 1}, {"__b", 0}, {"__c", 0}, {"__d", 1}, {"__tx", 0}, {"__ty", 0}}) {}

PersistentMatrix::PersistentMatrix(const TransformMatrix& value, const std::string& key)
    : PersistentMatrix(newObject(key)) {
    setValue(value);
}

TransformMatrix PersistentMatrix::value() const {
    return TransformMatrix(real(0), real(1), real(2), real(3), real(4), real(5));
}

bool PersistentMatrix::setValue(const TransformMatrix& value) {
    return store({value.a, value.b, value.c, value.d, value.tx, value.ty});
}

PersistentRect::PersistentRect(json::Node* node) : PersistentData(node, Type::Rect) { bind(); }

PersistentRect::PersistentRect(const Rect& value, const std::string& key) : PersistentData(newObject(key), Type::Rect) {
    bind();
    setValue(value);
}

// The member shapes are deleted before the dictionary that handed them out.
PersistentRect::~PersistentRect() {
    delete size_;
    delete origin_;
    delete inner_;
}

void PersistentRect::bind() {
    // `node_` is retained for the dictionary, which takes over that reference, so deleting
    // `inner_` leaves the shape's own reference in place.
    inner_ = new PersistentDictionary(json::Node::retainIfAny(node_));
    // Gives a point shape over "__origin", adding one at (0, 0) when the member is missing. The
    // rect owns the returned shape.
    origin_ = inner_->getOrAddPoint("__origin", Point());
    size_ = inner_->getOrAddSize("__size", Size());
}

Rect PersistentRect::value() const {
    const Size size = size_->value();
    return Rect(origin_->value(), size);
}

bool PersistentRect::setValue(const Rect& value) {
    // The origin's result is kept aside. Because `setValue` comes first in the `&&`, the size is
    // still stored when the origin store fails. The call is true only when both stores succeed.
    const bool origin = origin_->setValue(Point(value.origin));
    return size_->setValue(Size(value.size)) && origin;
}

PersistentArtboardRect::PersistentArtboardRect(json::Node* node) : PersistentData(node, Type::ArtboardRect) { bind(); }

PersistentArtboardRect::PersistentArtboardRect(const ArtboardRect& value, const std::string& key)
    : PersistentData(newObject(key), Type::ArtboardRect) {
    bind();
    setValue(value);
}

PersistentArtboardRect::~PersistentArtboardRect() {
    delete size_;
    delete origin_;
    delete inner_;
}

// Same binding as PersistentRect but with "__aborigin" and "__absize", so neither kind of
// rectangle matches the other's key set.
void PersistentArtboardRect::bind() {
    inner_ = new PersistentDictionary(json::Node::retainIfAny(node_));
    origin_ = inner_->getOrAddArtboardPoint("__aborigin", ArtboardPoint());
    size_ = inner_->getOrAddSize("__absize", Size());
}

ArtboardRect PersistentArtboardRect::value() const {
    const Size size = size_->value();
    return ArtboardRect(origin_->value(), size);
}

bool PersistentArtboardRect::setValue(const ArtboardRect& value) {
    // Same order as PersistentRect: both stores always run, and the result is true only when both
    // succeed.
    const bool origin = origin_->setValue(value.origin);
    return size_->setValue(value.size) && origin;
}

}  // namespace zel::aip
