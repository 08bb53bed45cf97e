/*
 * Wraps a JSON array node as a PersistentArray. Each element is wrapped afresh on demand through
 * detail::wrapNode, and the typed getters and get-or-insert methods go through the detail
 * templates. Removal hands back an element's wrapper for the caller to delete. Insertion has no
 * direct node call: it detaches the tail, appends the value, then re-appends the tail in its old
 * order.
 */
#include "zel_plat/Sources/prefs/PersistentArray.h"

#include <vector>

#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"
#include "zel_plat/Sources/prefs/PersistentWrapping.h"

namespace zel::plat {

using detail::elementOrInserted;
using detail::typedElement;

// The wrapper takes the node as given; PersistentData's destructor releases it.
PersistentArray::PersistentArray(json::Node* node) : PersistentData(node, PersistentDataType::Array) {}

PersistentArray::PersistentArray(const PersistentValues* values, const std::string& key)
    : PersistentData(json::Node::create(json::Array, key), PersistentDataType::Array) {
    // A null `values` gives an empty array that still has the key.
    if (values == nullptr) return;
    for (PersistentData* value : *values) {
        if (value != nullptr) node_->appendElement(nodeOf(value));
    }
}

std::uint32_t PersistentArray::count() const { return node_->elementCount(); }

// Each call makes a new wrapper, which the caller deletes (removeAll does exactly that).
PersistentData* PersistentArray::wrapElement(std::uint32_t index) const {
    return detail::wrapNode(node_->element(index));
}

bool PersistentArray::append(PersistentData* value) {
    // A null value is refused without touching the array.
    return value != nullptr && node_->appendElement(nodeOf(value));
}

PersistentData* PersistentArray::removeLast() {
    const std::uint32_t size = count();
    // An empty array gives null. Otherwise, with 3 elements for example, this calls removeAt(2).
    return size == 0 ? nullptr : removeAt(size - 1);
}

bool PersistentArray::insert(std::uint32_t index, PersistentData* value) {
    // index == count is accepted and simply appends. For example, inserting v at 1 into [a, b, c]
    // detaches c, then b; appends v; then re-appends b, then c, giving [a, v, b, c].
    if (index > count()) return false;
    // The displaced nodes themselves, not wrappers of them, so JSON null moves too.
    std::vector<json::Node*> displaced;
    while (count() > index) {
        const std::uint32_t last = count() - 1;
        displaced.push_back(node_->element(last));
        node_->removeElement(last);
    }
    // If the value is refused (null), the detached elements still return to their places and
    // insert still returns true.
    append(value);
    for (auto node = displaced.rbegin(); node != displaced.rend(); ++node) {
        node_->appendElement(*node);
        (*node)->release();
    }
    return true;
}

PersistentData* PersistentArray::removeAt(std::uint32_t index) {
    if (index >= count()) return nullptr;
    // The wrapper is made before the removal, so it still refers to the node once the array has
    // let it go.
    PersistentData* value = wrapElement(index);
    node_->removeElement(index);
    return value;
}

void PersistentArray::removeAll() {
    while (count() > 0) delete removeLast();
}

PersistentArray* PersistentArray::getArray(std::uint32_t index) const { return typedElement<PersistentArray>(*this, index); }

PersistentArray* PersistentArray::getOrInsertArray(std::uint32_t index, const PersistentValues* values) {
    return elementOrInserted<PersistentArray>(*this, index, values);
}

PersistentBool* PersistentArray::getBool(std::uint32_t index) const { return typedElement<PersistentBool>(*this, index); }

PersistentBool* PersistentArray::getOrInsertBool(std::uint32_t index, bool value) {
    return elementOrInserted<PersistentBool>(*this, index, value);
}

PersistentDictionary* PersistentArray::getDictionary(std::uint32_t index) const { return typedElement<PersistentDictionary>(*this, index); }

PersistentDictionary* PersistentArray::getOrInsertDictionary(std::uint32_t index, const PersistentValues* values) {
    return elementOrInserted<PersistentDictionary>(*this, index, values);
}

PersistentNumber* PersistentArray::getNumber(std::uint32_t index) const { return typedElement<PersistentNumber>(*this, index); }

// The integer and real variants both give a PersistentNumber; the argument's type, int64_t or
// double, picks the elementOrInserted overload.
PersistentNumber* PersistentArray::getOrInsertInteger(std::uint32_t index, std::int64_t value) {
    return elementOrInserted<PersistentNumber>(*this, index, value);
}

PersistentNumber* PersistentArray::getOrInsertReal(std::uint32_t index, double value) {
    return elementOrInserted<PersistentNumber>(*this, index, value);
}

PersistentString* PersistentArray::getString(std::uint32_t index) const { return typedElement<PersistentString>(*this, index); }

PersistentString* PersistentArray::getOrInsertString(std::uint32_t index, const std::string& value) {
    return elementOrInserted<PersistentString>(*this, index, value);
}

}  // namespace zel::plat
