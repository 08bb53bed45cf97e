// zel::core::Preferences: the public object through which a plug-in keeps its settings in
// its preference file. It loads the file, hands out prefs by key, adds and removes values,
// saves the file (counting the saves) and reads and sets the file's version number and
// version string. Objects assigned from one another share the loaded tree; every load
// reads the file afresh into a tree of its own. While nothing is loaded every operation
// but load and assignment answers false, 0 or an empty result.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/prefs/TypedPrefFamily.h"

namespace zel::aip { class Preferences; }

namespace zel::core {

class PrefData;
struct __IntPrefsData;
struct __IntPrefsIterData;

class Preferences {
public:
    Preferences();
    Preferences(const Preferences&) = delete;

    virtual ~Preferences();
    // Shares the other's tree; nothing happens for the object itself, once the framework
    // has shut down, or when either side has no record.
    virtual Preferences& operator=(const Preferences& other);
    virtual bool isNull() const;
    // Reads the file; a missing or unreadable one gives empty preferences. False only
    // when the framework is not running, and then the object keeps what it had.
    virtual bool load(const std::string& path);
    // Raises "SaveCount" and writes the whole file.
    virtual bool save(const std::string& path);
    virtual std::int64_t saveCount() const;
    // Adds the pref's value under its own key; false when the key is taken.
    virtual bool addItem(const PrefData& pref);
    // The member under the key as a pref of the fitting class, replacing the handle
    // `pref` held. False, `pref` unchanged, without a member; true with an empty `pref`
    // for a member no pref class stands for.
    virtual bool item(const std::string& key, std::unique_ptr<PrefData>& pref);
    // Takes the pref's value out of the file; false unless it is the member under its key.
    virtual bool removeItem(const PrefData& pref);
    // A new iteration over the stored values, owned by the caller; empty while nothing
    // is loaded.
    virtual __IntPrefsIterData* iterator() const;
    // The typed gets and get-or-adds by key; false while nothing is loaded.
    ZEL_TYPED_PREF_FAMILY(const std::string& key)
    virtual std::int32_t versionNumber() const;
    virtual bool setVersionNumber(std::int32_t number);
    virtual std::string versionString() const;
    virtual bool setVersionString(const std::string& text);

    // The preferences object of the record, lent; null while nothing is loaded.
    zel::aip::Preferences* impl() const;

private:
    friend bool loadPreferencesFile(const std::string& path, Preferences& preferences);

    __IntPrefsData* data_;
};

// The same as preferences.load(path).
bool loadPreferencesFile(const std::string& path, Preferences& preferences);

}  // namespace zel::core
