/*
 * Implements the dictionary view over the object node in node_. Lookups go through wrapMember,
 * which wraps a member by its JSON type. The typed getters and get-or-add methods pass that
 * wrapper to the shared templates, which keep it only when its type code matches and otherwise
 * make a new value and offer it to add.
 */
#include "zel_plat/Sources/prefs/PersistentDictionary.h"

#include "zel_plat/Sources/prefs/PersistentArray.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"
#include "zel_plat/Sources/prefs/PersistentWrapping.h"

namespace zel::plat {

using detail::memberOrAdded;
using detail::typedMember;

PersistentDictionary::PersistentDictionary(json::Node* node) : PersistentData(node, PersistentDataType::Dictionary) {}

// The new object node is this wrapper's own reference; each value's node is offered to addMember,
// the caller still owns the wrappers in `values`, and a null list gives an empty object.
PersistentDictionary::PersistentDictionary(const PersistentValues* values, const std::string& key)
    : PersistentData(json::Node::create(json::Object, key), PersistentDataType::Dictionary) {
    if (values == nullptr) return;
    for (PersistentData* value : *values) {
        if (value != nullptr) node_->addMember(nodeOf(value));
    }
}

bool PersistentDictionary::add(PersistentData* value) {
    // The null test must come first because nodeOf reads the node without a check.
    return value != nullptr && node_->addMember(nodeOf(value));
}

PersistentData* PersistentDictionary::wrapMember(const std::string& key) const {
    // wrapNode takes over the reference that member gives, so the caller owns the wrapper; it is
    // null when the key is absent or its node is not one of the wrapped types.
    return detail::wrapNode(node_->member(key));
}

PersistentData* PersistentDictionary::remove(const std::string& key) {
    // Wrapping before removing leaves a reference in the wrapper, so the node outlives its
    // removal; a member wrapNode refuses, such as JSON null, stays in place and null is returned.
    PersistentData* value = wrapMember(key);
    if (value != nullptr) node_->removeMember(nodeOf(value));
    return value;
}

PersistentArray* PersistentDictionary::getArray(const std::string& key) const { return typedMember<PersistentArray>(*this, key); }

PersistentArray* PersistentDictionary::getOrAddArray(const std::string& key, const PersistentValues* values) {
    return memberOrAdded<PersistentArray>(*this, key, values);
}

PersistentBool* PersistentDictionary::getBool(const std::string& key) const { return typedMember<PersistentBool>(*this, key); }

PersistentBool* PersistentDictionary::getOrAddBool(const std::string& key, bool value) {
    return memberOrAdded<PersistentBool>(*this, key, value);
}

PersistentDictionary* PersistentDictionary::getDictionary(const std::string& key) const { return typedMember<PersistentDictionary>(*this, key); }

PersistentDictionary* PersistentDictionary::getOrAddDictionary(const std::string& key,
                                                               const PersistentValues* values) {
    return memberOrAdded<PersistentDictionary>(*this, key, values);
}

PersistentNumber* PersistentDictionary::getNumber(const std::string& key) const { return typedMember<PersistentNumber>(*this, key); }

// The int64_t argument selects PersistentNumber's integer constructor, and getOrAddReal's double
// selects the real one. For example, getOrAddInteger("n", 5) with no "n" adds an integer 5, while
// a string already under "n" leaves the new number detached.
PersistentNumber* PersistentDictionary::getOrAddInteger(const std::string& key, std::int64_t value) {
    return memberOrAdded<PersistentNumber>(*this, key, value);
}

PersistentNumber* PersistentDictionary::getOrAddReal(const std::string& key, double value) {
    return memberOrAdded<PersistentNumber>(*this, key, value);
}

PersistentString* PersistentDictionary::getString(const std::string& key) const { return typedMember<PersistentString>(*this, key); }

PersistentString* PersistentDictionary::getOrAddString(const std::string& key, const std::string& value) {
    return memberOrAdded<PersistentString>(*this, key, value);
}

}  // namespace zel::plat
