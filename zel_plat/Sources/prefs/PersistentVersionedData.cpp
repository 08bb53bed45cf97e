/*
 * Keeps the version number and string as ordinary members of the object under two reserved keys,
 * and the constructor adds each one only when it is absent. Every accessor looks its member up
 * again, so a member removed later reads as 0 or empty and its setter answers false.
 */
#include "zel_plat/Sources/prefs/PersistentVersionedData.h"

#include "core/json/HeldNode.h"

namespace zel::plat {

namespace {

const char kVersionNumberKey[] = "__vn";
const char kVersionStringKey[] = "__vs";

}  // namespace

PersistentVersionedData::PersistentVersionedData(json::Node* node, PersistentDataType type)
    : PersistentData(node, type) {
    addIfMissing(json::Node::createInteger(kVersionNumberKey, 0));
    addIfMissing(json::Node::createString(kVersionStringKey, std::string()));
}

void PersistentVersionedData::addIfMissing(json::Node* member) {
    // The held reference frees `member` at the end of the scope when the key is already present;
    // when it is added, the object keeps its own reference.
    const json::HeldNode added(member);
    if (!json::HeldNode(node_->member(member->key()))) node_->addMember(member);
}

std::int32_t PersistentVersionedData::versionNumber() const {
    const json::HeldNode number(node_->member(kVersionNumberKey));
    // The cast keeps the low 32 bits, so a stored 4294967297 reads as 1.
    return number ? static_cast<std::int32_t>(number->integerValue()) : 0;
}

bool PersistentVersionedData::setVersionNumber(std::int32_t value) {
    const json::HeldNode number(node_->member(kVersionNumberKey));
    return number && number->setInteger(value);
}

std::string PersistentVersionedData::versionString() const {
    const json::HeldNode text(node_->member(kVersionStringKey));
    return text ? text->valueAsString() : std::string();
}

bool PersistentVersionedData::setVersionString(const std::string& value) {
    const json::HeldNode text(node_->member(kVersionStringKey));
    return text && text->setString(value);
}

}  // namespace zel::plat
