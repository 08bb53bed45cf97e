// The host-side typed members shared by the host-side dictionary and the preferences
// object: members wrapped with value-shape recognition, and a typed get and get-or-add
// for host-side arrays and for every value shape. A get-or-add whose add is refused
// (another kind holds the key) hands out its new value detached from the tree.
#pragma once
#include <string>

#include "aip/prefs/HostWrapping.h"
#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentGeometry.h"
#include "zel_plat/Sources/prefs/PersistentWrapping.h"

namespace zel::aip {

// A mixin over a platform container Base that provides node_ and wrapMember. It hands members out
// through wrapHostNode, so host value shapes are recognised, and adds one get and one get-or-add
// for each host shape.
template <class Base>
class HostMembers : public Base {
public:
    using Base::Base;

    plat::PersistentData* wrapMember(const std::string& key) const override {
        // wrapHostNode takes over the reference that member returns; when member gives null, the
        // result is null and no wrapper is made.
        return wrapHostNode(this->node_->member(key));
    }

    // Each pair forwards to typed or added with the shape's class as T. The getters are const; the
    // get-or-adds are not, because an add can change the tree.
    virtual PersistentArray* getHostArray(const std::string& key) const { return typed<PersistentArray>(key); }
    virtual PersistentArray* getOrAddHostArray(const std::string& key, const plat::PersistentValues* elements) {
        return added<PersistentArray>(key, elements);
    }
    virtual PersistentArtboardPoint* getArtboardPoint(const std::string& key) const {
        return typed<PersistentArtboardPoint>(key);
    }
    virtual PersistentArtboardPoint* getOrAddArtboardPoint(const std::string& key, const ArtboardPoint& value) {
        return added<PersistentArtboardPoint>(key, value);
    }
    virtual PersistentArtboardRect* getArtboardRect(const std::string& key) const {
        return typed<PersistentArtboardRect>(key);
    }
    virtual PersistentArtboardRect* getOrAddArtboardRect(const std::string& key, const ArtboardRect& value) {
        return added<PersistentArtboardRect>(key, value);
    }
    virtual PersistentArtColor* getArtColor(const std::string& key) const { return typed<PersistentArtColor>(key); }
    virtual PersistentArtColor* getOrAddArtColor(const std::string& key, const ArtColor& value) {
        return added<PersistentArtColor>(key, value);
    }
    virtual PersistentColor* getColor(const std::string& key) const { return typed<PersistentColor>(key); }
    virtual PersistentColor* getOrAddColor(const std::string& key, const Color& value) {
        return added<PersistentColor>(key, value);
    }
    virtual PersistentFont* getFont(const std::string& key) const { return typed<PersistentFont>(key); }
    // The font shape alone takes two arguments, a font pointer and a size, which are passed on in
    // that order.
    virtual PersistentFont* getOrAddFont(const std::string& key, Font* font, double size) {
        return added<PersistentFont>(key, font, size);
    }
    virtual PersistentMatrix* getMatrix(const std::string& key) const { return typed<PersistentMatrix>(key); }
    virtual PersistentMatrix* getOrAddMatrix(const std::string& key, const TransformMatrix& value) {
        return added<PersistentMatrix>(key, value);
    }
    virtual PersistentPoint* getPoint(const std::string& key) const { return typed<PersistentPoint>(key); }
    virtual PersistentPoint* getOrAddPoint(const std::string& key, const Point& value) {
        return added<PersistentPoint>(key, value);
    }
    virtual PersistentRect* getRect(const std::string& key) const { return typed<PersistentRect>(key); }
    virtual PersistentRect* getOrAddRect(const std::string& key, const Rect& value) {
        return added<PersistentRect>(key, value);
    }
    virtual PersistentSize* getSize(const std::string& key) const { return typed<PersistentSize>(key); }
    virtual PersistentSize* getOrAddSize(const std::string& key, const Size& value) {
        return added<PersistentSize>(key, value);
    }

protected:
    // typed and added fix T and pass *this as the full derived object, so any virtual call the
    // platform helpers make on it reaches this class's overrides.
    template <class T>
    T* typed(const std::string& key) const {
        return plat::detail::typedMember<T>(*this, key);
    }
    // The arguments are forwarded as references, so a value passed as a const reference is not
    // copied at this step.
    template <class T, class... Arguments>
    T* added(const std::string& key, Arguments&&... arguments) {
        return plat::detail::memberOrAdded<T>(*this, key, std::forward<Arguments>(arguments)...);
    }
};

}  // namespace zel::aip
