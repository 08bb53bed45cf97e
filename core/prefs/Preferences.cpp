/*
 * Implements Preferences on the same shared-record scheme as the prefs. Its __IntPrefsData records
 * come from PrefsRecords and hold the loaded aip::Preferences and a reference to its root node.
 * Assignment shares a record, while loading swaps in a fresh one, so objects sharing the old tree
 * keep it. Item lookups wrap a member, hand the wrapper to makePrefFromPersistentData, and delete
 * whatever wrapper no pref took. Every accessor checks impl() first, so with nothing loaded it
 * answers false, 0 or empty.
 */
#include "core/prefs/Preferences.h"

#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/Preferences.h"
#include "core/json/HeldNode.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/detail/TypedPrefFamilyDefs.h"
#include "core/prefs/detail/NodeRecords.h"
#include "core/prefs/detail/PrefFactory.h"
#include "core/prefs/detail/__IntPrefsData.h"
#include "core/prefs/detail/__IntPrefsIterData.h"

namespace zel::core {

// The record owns the loaded preferences object and one reference to its root node.
__IntPrefsData::~__IntPrefsData() {
    delete preferences;
    preferences = nullptr;
    if (node != nullptr) node->release();
    node = nullptr;
}

// An iteration owns both the dictionary pref it walks and the position into that pref's members.
__IntPrefsIterData::~__IntPrefsIterData() {
    delete dictionaryPref;
    dictionaryPref = nullptr;
    delete position;
    position = nullptr;
}

namespace {

using PrefsRecords = NodeRecords<__IntPrefsData, &PluginGlobals::prefsRecords>;

}  // namespace

Preferences::Preferences() : data_(PrefsRecords::fresh()) {}

Preferences::~Preferences() { PrefsRecords::release(data_); }

Preferences& Preferences::operator=(const Preferences& other) {
    if (&other != this) PrefsRecords::assign(data_, other.data_);
    return *this;
}

bool Preferences::isNull() const { return impl() == nullptr; }

bool Preferences::load(const std::string& path) { return loadPreferencesFile(path, *this); }

bool loadPreferencesFile(const std::string& path, Preferences& preferences) {
    // Without the core globals no record can be filed, so loading fails and the object keeps its
    // current record.
    if (zel::aip::coreGlobals() == nullptr) return false;
    aip::Preferences* loaded = aip::Preferences::load(path);
    if (loaded == nullptr) return false;
    json::Node* node = loaded->node();
    // With no node, or no record to replace, the loaded object and any node reference are freed
    // and the object is left as it was.
    if (node == nullptr || preferences.data_ == nullptr) {
        if (node != nullptr) node->release();
        delete loaded;
        return false;
    }
    // Only this object's share of the old tree is dropped; other objects assigned from it keep the
    // old record.
    PrefsRecords::release(preferences.data_);
    __IntPrefsData* record = PrefsRecords::fresh();
    record->node = node;
    record->preferences = loaded;
    PrefsRecords::enter(record);
    preferences.data_ = record;
    return true;
}

bool Preferences::save(const std::string& path) { return impl() != nullptr && impl()->save(path); }

std::int64_t Preferences::saveCount() const { return impl() != nullptr ? impl()->saveCount() : 0; }

bool Preferences::addItem(const PrefData& pref) { return impl() != nullptr && impl()->add(pref.impl()); }

bool Preferences::item(const std::string& key, std::unique_ptr<PrefData>& pref) {
    if (impl() == nullptr) return false;
    plat::PersistentData* member = impl()->wrapMember(key);
    if (member == nullptr) return false;
    // When no pref class fits, the factory returns null and leaves member set, so pref is reset to
    // empty and the call still answers true.
    pref.reset(makePrefFromPersistentData(member));
    // The factory clears member when a pref takes it, which makes this delete a no-op on that
    // path.
    delete member;  // still the wrapper when no pref took it
    return true;
}

bool Preferences::removeItem(const PrefData& pref) { return impl() != nullptr && impl()->remove(pref.impl()); }

__IntPrefsIterData* Preferences::iterator() const {
    auto* iteration = new __IntPrefsIterData;
    if (impl() == nullptr) return iteration;
    // The root is wrapped as a dictionary so the factory classifies it.
    plat::PersistentData* prefs = new aip::PersistentDictionary(impl()->node());
    PrefData* pref = makePrefFromPersistentData(prefs);
    delete prefs;  // still the wrapper when no pref took it
    // Only a plain dictionary is walked; a root the factory classifies as a style kind gives an
    // empty iteration.
    if (pref == nullptr || pref->dataType() != PrefTypeDictionary) {
        delete pref;
        return iteration;
    }
    iteration->dictionaryPref = pref;
    // The HeldNode keeps the node referenced while the begin iterator is taken from its members.
    const json::HeldNode node(pref->impl()->node());
    iteration->position = new json::Node::Members::const_iterator(node->members()->begin());
    return iteration;
}

std::int32_t Preferences::versionNumber() const { return impl() != nullptr ? impl()->versionNumber() : 0; }

bool Preferences::setVersionNumber(std::int32_t number) {
    return impl() != nullptr && impl()->setVersionNumber(number);
}

std::string Preferences::versionString() const { return impl() != nullptr ? impl()->versionString() : std::string(); }

bool Preferences::setVersionString(const std::string& text) {
    return impl() != nullptr && impl()->setVersionString(text);
}

// Expands the keyed typed gets and get-or-adds, each working on impl().
ZEL_KEYED_TYPED_PREF_FAMILY_DEFS(Preferences, impl())

aip::Preferences* Preferences::impl() const { return data_ != nullptr ? data_->preferences : nullptr; }

}  // namespace zel::core
