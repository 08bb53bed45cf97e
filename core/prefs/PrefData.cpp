/*
 * Implements the shared-record handle behind every pref. Each PrefData points at an __IntPrefData
 * record that PrefRecords creates, shares, releases and files under its JSON node. Records start
 * unbound. bind, bindCreated or adopt later give a record one node reference and a persistent
 * object, both owned by the record and freed in its destructor. Every read goes through impl(),
 * which is null for a null pref.
 */
#include "core/prefs/PrefData.h"

#include <utility>

#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"
#include "core/prefs/detail/NodeRecords.h"
#include "core/prefs/detail/PrefFactory.h"
#include "core/prefs/detail/__IntPrefData.h"
#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::core {

// The record owns both the persistent object and one reference to the node.
__IntPrefData::~__IntPrefData() {
    delete data;
    data = nullptr;
    if (node != nullptr) node->release();
    node = nullptr;
}

namespace {

using PrefRecords = NodeRecords<__IntPrefData, &PluginGlobals::prefRecords>;

}  // namespace

PrefData::PrefData() : data_(PrefRecords::fresh()) {}

// Copying a handle that has no record gives a fresh, unbound record.
PrefData::PrefData(const PrefData& other)
    : data_(other.data_ != nullptr ? PrefRecords::share(other.data_) : PrefRecords::fresh()) {}

PrefData::~PrefData() { PrefRecords::release(data_); }

PrefData& PrefData::operator=(const PrefData& other) {
    if (&other != this) PrefRecords::assign(data_, other.data_);
    return *this;
}

bool PrefData::isNull() const { return impl() == nullptr; }

bool PrefData::operator==(const PrefData& other) const {
    const __IntPrefData* mine = data_;
    const __IntPrefData* theirs = other.data_;
    if (mine == nullptr || theirs == nullptr) return mine == theirs;
    // Example: two records that both lack a value compare equal even though they are different
    // records, because their null data pointers match.
    if (mine->data == nullptr || theirs->data == nullptr) return mine->data == theirs->data;
    return mine->node == theirs->node;
}

bool PrefData::operator!=(const PrefData& other) const { return !(*this == other); }

std::int32_t PrefData::dataType() const {
    const plat::PersistentData* value = impl();
    return value != nullptr ? prefTypeOfPersistentType(static_cast<std::int32_t>(value->type())) : PrefTypeNone;
}

std::string PrefData::key() const { return impl() != nullptr ? impl()->key() : std::string(); }

void PrefData::setKey(const std::string& key) {
    if (impl() != nullptr) impl()->setKey(key);
}

std::string PrefData::toJSON() const {
    if (impl() == nullptr) return std::string();
    const json::HeldNode node(impl()->node());
    return json::write(node.get(), 0, 0);
}

plat::PersistentData* PrefData::impl() const { return data_ != nullptr ? data_->data : nullptr; }

void PrefData::bind(json::Node* node, plat::PersistentData* data) {
    // The old node leaves the filing before its reference is dropped, so the filing never names a
    // node this record no longer holds.
    if (data_->node != nullptr) {
        PrefRecords::forget(data_->node);
        data_->node->release();
    }
    delete data_->data;
    data_->node = node;
    data_->data = data;
    PrefRecords::enter(data_);
}

void PrefData::bindCreated(plat::PersistentData* data) {
    if (data == nullptr) return;
    json::Node* node = data->node();
    // Without a node the object cannot be filed, so it is freed and the handle stays a null pref.
    if (node == nullptr) {
        delete data;
        return;
    }
    bind(node, data);
}

void PrefData::adopt(plat::PersistentData*& data) {
    // The caller's pointer is cleared up front, so ownership passes here on every path, including
    // the early returns.
    plat::PersistentData* taken = std::exchange(data, nullptr);
    if (!frameworkRunning() || taken == nullptr) {
        delete taken;
        return;
    }
    json::Node* node = taken->node();
    if (node == nullptr) {
        delete taken;
        return;
    }
    // If another record is already filed under this node, this handle shares it, so every handle
    // over the node sees one record.
    __IntPrefData* known = PrefRecords::filed(node);
    if (known == nullptr) {
        bind(node, taken);
        return;
    }
    // The reference obtained from node() is not kept, because the filed record holds the node
    // already.
    node->release();
    // If taken is the object the filed record owns, deleting it would free that record's value;
    // only a second wrapper is deleted.
    if (known->data != taken) delete taken;
    PrefRecords::release(data_);
    data_ = PrefRecords::share(known);
}

bool PrefData::frameworkRunning() { return zel::aip::coreGlobals() != nullptr; }

}  // namespace zel::core
