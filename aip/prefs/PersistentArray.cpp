/*
 * Implements the host-side array's typed accessors. Each is a one-line forward to a platform
 * helper, typedElement for a get and elementOrInserted for a get-or-insert, with the host wrapper
 * class as the template argument. The index and any value or element list are passed on unchanged.
 * wrapElement routes every element node through wrapHostNode. That makes an element come back as a
 * host array, a recognised value shape or a host dictionary rather than a platform wrapper.
 */
#include "aip/prefs/PersistentArray.h"

#include "aip/prefs/HostWrapping.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentGeometry.h"
#include "zel_plat/Sources/prefs/PersistentWrapping.h"

namespace zel::aip {

using plat::detail::elementOrInserted;
using plat::detail::typedElement;

plat::PersistentData* PersistentArray::wrapElement(std::uint32_t index) const {
    // wrapHostNode takes over the node reference that element returns; when element gives null,
    // the result is null and no wrapper is made.
    return wrapHostNode(node_->element(index));
}

// Overrides the platform getArray with a covariant host-side return type, so a caller holding this
// class gets host arrays without a cast.
PersistentArray* PersistentArray::getArray(std::uint32_t index) const {
    return typedElement<PersistentArray>(*this, index);
}

PersistentArray* PersistentArray::getOrInsertArray(std::uint32_t index, const plat::PersistentValues* elements) {
    return elementOrInserted<PersistentArray>(*this, index, elements);
}

PersistentArtboardPoint* PersistentArray::getArtboardPoint(std::uint32_t index) const {
    return typedElement<PersistentArtboardPoint>(*this, index);
}

// Each get-or-insert uses one index for both lookup and insertion. For example, index 2 on a
// three-element array looks at element 2, and on insertion the old element 2 moves to index 3.
PersistentArtboardPoint* PersistentArray::getOrInsertArtboardPoint(std::uint32_t index, const ArtboardPoint& value) {
    return elementOrInserted<PersistentArtboardPoint>(*this, index, value);
}

PersistentArtboardRect* PersistentArray::getArtboardRect(std::uint32_t index) const {
    return typedElement<PersistentArtboardRect>(*this, index);
}

PersistentArtboardRect* PersistentArray::getOrInsertArtboardRect(std::uint32_t index, const ArtboardRect& value) {
    return elementOrInserted<PersistentArtboardRect>(*this, index, value);
}

PersistentArtColor* PersistentArray::getArtColor(std::uint32_t index) const {
    return typedElement<PersistentArtColor>(*this, index);
}

PersistentArtColor* PersistentArray::getOrInsertArtColor(std::uint32_t index, const ArtColor& value) {
    return elementOrInserted<PersistentArtColor>(*this, index, value);
}

PersistentColor* PersistentArray::getColor(std::uint32_t index) const { return typedElement<PersistentColor>(*this, index); }

PersistentColor* PersistentArray::getOrInsertColor(std::uint32_t index, const Color& value) {
    return elementOrInserted<PersistentColor>(*this, index, value);
}

// The dictionary type here is the host-side PersistentDictionary, so the typed request asks for
// the host wrapper, not the platform one.
PersistentDictionary* PersistentArray::getHostDictionary(std::uint32_t index) const {
    return typedElement<PersistentDictionary>(*this, index);
}

PersistentDictionary* PersistentArray::getOrInsertHostDictionary(std::uint32_t index,
                                                                 const plat::PersistentValues* members) {
    return elementOrInserted<PersistentDictionary>(*this, index, members);
}

PersistentFont* PersistentArray::getFont(std::uint32_t index) const { return typedElement<PersistentFont>(*this, index); }

// The font pointer and size are forwarded to elementOrInserted in this order, matching
// getOrAddFont in HostMembers.
PersistentFont* PersistentArray::getOrInsertFont(std::uint32_t index, Font* font, double size) {
    return elementOrInserted<PersistentFont>(*this, index, font, size);
}

PersistentMatrix* PersistentArray::getMatrix(std::uint32_t index) const {
    return typedElement<PersistentMatrix>(*this, index);
}

PersistentMatrix* PersistentArray::getOrInsertMatrix(std::uint32_t index, const TransformMatrix& value) {
    return elementOrInserted<PersistentMatrix>(*this, index, value);
}

PersistentPoint* PersistentArray::getPoint(std::uint32_t index) const { return typedElement<PersistentPoint>(*this, index); }

PersistentPoint* PersistentArray::getOrInsertPoint(std::uint32_t index, const Point& value) {
    return elementOrInserted<PersistentPoint>(*this, index, value);
}

PersistentRect* PersistentArray::getRect(std::uint32_t index) const { return typedElement<PersistentRect>(*this, index); }

PersistentRect* PersistentArray::getOrInsertRect(std::uint32_t index, const Rect& value) {
    return elementOrInserted<PersistentRect>(*this, index, value);
}

PersistentSize* PersistentArray::getSize(std::uint32_t index) const { return typedElement<PersistentSize>(*this, index); }

// The last pair follows the same pattern as the rest: a const get through typedElement and a
// get-or-insert through elementOrInserted.
PersistentSize* PersistentArray::getOrInsertSize(std::uint32_t index, const Size& value) {
    return elementOrInserted<PersistentSize>(*this, index, value);
}

}  // namespace zel::aip
