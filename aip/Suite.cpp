/*
 * Counts acquisitions of host suites per (name, version) key in the plugin globals. Only the first
 * acquire of a key calls the host, and only the release that brings its count back to zero returns
 * the suite and nulls the bound pointer. A suite object registers its key when it is made and
 * joins the held-suite list on its first host acquisition. releaseAll then deletes the held
 * suites, newest first. ensure is the usual entry point, and the basic suite is never counted.
 */
#include "aip/Suite.h"

#include "aip/PluginGlobals.h"
#include "aip/SuitePointers.h"

namespace zel::aip {

namespace {

PluginGlobals::SuiteKey keyOf(const Suite& suite) { return {suite.name(), suite.version()}; }

// Suites are only counted while the whole globals chain exists.
PluginGlobals* countingGlobals() { return globalsExist() ? PluginGlobals::existing() : nullptr; }

}  // namespace

Suite::Suite(const std::string& name, std::int32_t version, void** pointerAddress)
    : name_(name), version_(version), bound_(pointerAddress) {
    if (isBasicSuite()) return;
    // instance() rather than existing(), because acquire fails for a key that was never
    // registered.
    PluginGlobals::instance()->suiteCounts.insert(keyOf(*this), 0);
}

Suite::~Suite() {
    if (isBasicSuite()) return;
    PluginGlobals* globals = countingGlobals();
    if (globals == nullptr) {
        if (PluginGlobals* root = PluginGlobals::existing()) root->suiteCounts.remove(keyOf(*this));
        return;
    }
    // Returns this object's remaining use before the key is removed.
    if (refCount() > 0) release();
    globals->suiteCounts.remove(keyOf(*this));
}

bool Suite::isBasicSuite() const { return name_ == "SP Basic Suite"; }

std::string Suite::name() const { return name_; }

std::int32_t Suite::version() const { return version_; }

bool Suite::matches(const Suite* other) const {
    return other != nullptr && other->name_ == name_ && other->version_ == version_;
}

std::int32_t Suite::refCount() const {
    PluginGlobals* root = PluginGlobals::existing();
    int count = 0;
    if (root == nullptr || !root->suiteCounts.find(keyOf(*this), count)) return 0;
    return count;
}

void* Suite::pointer() const { return *bound_; }

bool Suite::acquire() {
    PluginGlobals* globals = countingGlobals();
    if (globals == nullptr || sSPBasic == nullptr) return false;
    // A pointer already bound to the basic suite itself needs no acquisition.
    if (*bound_ == static_cast<void*>(sSPBasic)) return true;
    PluginGlobals::SuiteKey key = keyOf(*this);
    utils::Map<PluginGlobals::SuiteKey, int>::iterator entry;
    if (!globals->suiteCounts.find(key, entry)) return false;
    // A count of 0 becomes 1 and goes on to the host; a count of 1 becomes 2 and returns here.
    if (++entry->second > 1) return true;

    // Listed before the host call and unlisted on refusal, with the count reset to 0 so that a
    // later acquire asks the host again.
    globals->heldSuites.pushBack(this);
    const void* acquired = nullptr;
    if (sSPBasic->AcquireSuite(name_.c_str(), version_, &acquired) == kNoErr && acquired != nullptr) {
        *bound_ = const_cast<void*>(acquired);
        return true;
    }
    entry->second = 0;
    globals->heldSuites.removeAll(this);
    return false;
}

bool Suite::release() {
    PluginGlobals* globals = countingGlobals();
    if (globals == nullptr) return false;
    if (sSPBasic == nullptr || *bound_ == static_cast<void*>(sSPBasic)) return true;
    if (*bound_ == nullptr) return false;
    utils::Map<PluginGlobals::SuiteKey, int>::iterator entry;
    if (!globals->suiteCounts.find(keyOf(*this), entry)) return false;
    --entry->second;
    if (entry->second > 0) return true;
    // A release below zero is clamped back to 0 and still answers true.
    if (entry->second < 0) {
        entry->second = 0;
        return true;
    }
    globals->heldSuites.removeAll(this);
    const SPErr result = sSPBasic->ReleaseSuite(name_.c_str(), version_);
    *bound_ = nullptr;
    return result == kNoErr;
}

void Suite::releaseAll() {
    PluginGlobals* globals = countingGlobals();
    if (globals == nullptr) return;
    while (!globals->heldSuites.isEmpty()) {
        Suite* newest = globals->heldSuites.back();
        // Counted acquisitions beyond the first would otherwise keep the host's suite
        // and its pointer alive past shutdown.
        while (newest->refCount() > 1) newest->release();
        // Deleting a suite whose count is 1 runs the destructor, whose release brings the count to
        // 0, returns the suite to the host and nulls its pointer.
        globals->heldSuites.popBack();
        delete newest;
    }
}

bool Suite::ensure(const char* name, std::int32_t version, void** pointerAddress) {
    if (*pointerAddress != nullptr) return true;
    auto* suite = new Suite(name, version, pointerAddress);
    if (suite->acquire()) return true;
    // Refused: the object is on no list and nobody else points to it.
    delete suite;
    return false;
}

}  // namespace zel::aip
