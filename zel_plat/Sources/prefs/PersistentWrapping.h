// How persistent containers hand out their members and elements: a node is wrapped by its
// JSON type, a typed getter keeps the wrapper only when it is of the wanted type, and a
// get-or-add makes the value when there is none and offers it to the container.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat::detail {

// Takes over the reference to `node`: a bool, number, string, array or dictionary wrapper;
// null (the reference released) for JSON null, another type code or no node.
PersistentData* wrapNode(json::Node* node);

// `value` as a T when its type code is T's; otherwise it is deleted and the answer is
// null, so a member of another type reads as absent.
template <class T>
T* ofType(PersistentData* value) {
    T* typed = value != nullptr && value->type() == T::kType ? dynamic_cast<T*>(value) : nullptr;
    if (typed == nullptr) delete value;
    return typed;
}

// The container's member under `key` as a T, through its own (virtual) wrapMember.
template <class T, class Container>
T* typedMember(const Container& container, const std::string& key) {
    return ofType<T>(container.wrapMember(key));
}

// The member of type T, or a new T made from `arguments` and the key and offered to the
// container's add. The new value goes to the caller whatever add answered: a refused one
// (another type holds the key) stays detached from the tree.
template <class T, class Container, class... Arguments>
T* memberOrAdded(Container& container, const std::string& key, Arguments&&... arguments) {
    if (T* found = typedMember<T>(container, key)) return found;
    T* value = new T(std::forward<Arguments>(arguments)..., key);
    container.add(value);
    return value;
}

// The element of type T at `index`, through the array's own wrapElement.
template <class T, class Array>
T* typedElement(const Array& array, std::uint32_t index) {
    return ofType<T>(array.wrapElement(index));
}

// The element of type T, or a new T (empty key) inserted at the index; the element that
// stood there moves one place on. An index past the count leaves the new value detached.
template <class T, class Array, class... Arguments>
T* elementOrInserted(Array& array, std::uint32_t index, Arguments&&... arguments) {
    if (T* found = typedElement<T>(array, index)) return found;
    T* value = new T(std::forward<Arguments>(arguments)..., std::string());
    array.insert(index, value);
    return value;
}

}  // namespace zel::plat::detail
