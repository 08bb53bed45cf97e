/*
 * DictionaryPref methods reach the aip::PersistentDictionary behind the handle through
 * dictionary(), which yields null for a null pref or a non-dictionary value, and then answer false
 * or nothing. Members leave as new prefs through handOut. keys and removeAll walk an Iterator,
 * which holds its own copy of the handle and a position within the JSON node's member map.
 * removeAll takes the whole key list before removing anything.
 */
#include "core/prefs/DictionaryPref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/json/HeldNode.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/detail/PrefFactory.h"
#include "core/prefs/detail/PrefHandleDefs.h"
#include "core/prefs/detail/TypedPrefFamilyDefs.h"
#include "core/prefs/detail/__IntDictPrefIterData.h"

namespace zel::core {

// The iterator data owns both its handle copy and its position, and frees them together.
__IntDictPrefIterData::~__IntDictPrefIterData() {
    delete handle;
    handle = nullptr;
    delete position;
    position = nullptr;
}

ZEL_PREF_HANDLE_DEFS(DictionaryPref)

DictionaryPref::DictionaryPref(const PrefList* members, const std::string& key) {
    if (!frameworkRunning()) return;
    const plat::PersistentValues values = typed_access::valuesOf(members);
    bindCreated(new aip::PersistentDictionary(&values, key));
}

aip::PersistentDictionary* DictionaryPref::dictionary() const {
    return dynamic_cast<aip::PersistentDictionary*>(impl());
}

std::vector<std::string> DictionaryPref::keys() const {
    std::vector<std::string> keys;
    // iterator() never returns null. A non-dictionary gives a null position, so the loop ends at
    // once and the list is empty.
    for (const std::unique_ptr<Iterator> it = iterator(); !it->atEnd(); it->next()) keys.push_back(it->key());
    return keys;
}

bool DictionaryPref::addItem(const PrefData& pref) {
    aip::PersistentDictionary* dict = dictionary();
    return dict != nullptr && pref.impl() != nullptr && dict->add(pref.impl());
}

namespace {

// Hands `member` out as a pref in `pref`; false, `pref` unchanged, without a member.
bool handOut(plat::PersistentData* member, std::unique_ptr<PrefData>& pref) {
    if (member == nullptr) return false;
    pref.reset(makePrefFromPersistentData(member));
    delete member;  // still the wrapper when no pref took it
    return true;
}

}  // namespace

bool DictionaryPref::item(const std::string& key, std::unique_ptr<PrefData>& pref) {
    const aip::PersistentDictionary* dict = dictionary();
    return dict != nullptr && handOut(dict->wrapMember(key), pref);
}

bool DictionaryPref::removeItem(const std::string& key, std::unique_ptr<PrefData>& pref) {
    aip::PersistentDictionary* dict = dictionary();
    return dict != nullptr && handOut(dict->remove(key), pref);
}

void DictionaryPref::removeAll() {
    // The keys are taken in full first, because removing members while an Iterator points into the
    // same member map would leave its position stale.
    for (const std::string& key : keys()) {
        std::unique_ptr<PrefData> removed;
        removeItem(key, removed);
    }
}

std::unique_ptr<DictionaryPref::Iterator> DictionaryPref::iterator() const {
    auto* data = new __IntDictPrefIterData;
    // The iterator works through its own handle, so it does not depend on how long this handle
    // lives.
    data->handle = new DictionaryPref(static_cast<const PrefData&>(*this));
    if (const aip::PersistentDictionary* dict = data->handle->dictionary()) {
        const json::HeldNode node(dict->node());
        // The position stays null when the node has no member map, and atEnd treats null as the
        // end.
        if (node && node->members() != nullptr) {
            data->position = new json::Node::Members::const_iterator(node->members()->begin());
        }
    }
    return std::make_unique<Iterator>(data);
}

DictionaryPref::Iterator::Iterator(__IntDictPrefIterData* data) : data_(data) {}

DictionaryPref::Iterator::~Iterator() = default;

bool DictionaryPref::Iterator::atEnd() const {
    if (data_->position == nullptr) return true;
    // The end is fetched anew from the node on every call, rather than stored once.
    const json::HeldNode node(data_->handle->impl()->node());
    return *data_->position == node->members()->end();
}

std::string DictionaryPref::Iterator::key() const { return atEnd() ? std::string() : (*data_->position)->first; }

void DictionaryPref::Iterator::next() {
    if (!atEnd()) ++*data_->position;
}

// Defines the typed get and set family, addressed by key, over the same dictionary.
ZEL_KEYED_TYPED_PREF_FAMILY_DEFS(DictionaryPref, dictionary())

}  // namespace zel::core
