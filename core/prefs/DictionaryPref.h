// zel::core::DictionaryPref: the pref whose value is a dictionary of the preference tree.
// Its members are handed out as prefs over their own nodes, so changes made through them
// land in the same tree. Keys run bytewise (upper case before lower case). A null pref,
// or a handle whose value is no dictionary, answers false, an empty list or nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/prefs/PrefData.h"
#include "core/prefs/TypedPrefFamily.h"

namespace zel::aip { class PersistentDictionary; }

namespace zel::core {

struct __IntDictPrefIterData;

class DictionaryPref : public PrefData {
    ZEL_PREF_HANDLE(DictionaryPref)
    // A new dictionary under `key` holding the listed values under their own keys (the
    // first value of a key wins); registered, and in no tree until a container adds it.
    // A null pref once the framework has shut down.
    DictionaryPref(const PrefList* members, const std::string& key);

    // Steps through the members in key order; keeps the dictionary alive.
    class Iterator {
    public:
        explicit Iterator(__IntDictPrefIterData* data);
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        virtual ~Iterator();
        virtual bool atEnd() const;
        virtual std::string key() const;
        virtual void next();

    private:
        std::unique_ptr<__IntDictPrefIterData> data_;
    };

    // Every member key, JSON null members included.
    virtual std::vector<std::string> keys() const;
    // Adds the pref's value under its own key, shared, not copied; false when the key is
    // taken or the pref is null.
    virtual bool addItem(const PrefData& pref);
    // The member as a pref of the fitting class, replacing what `pref` held; false, and
    // `pref` unchanged, for a missing key or JSON null.
    virtual bool item(const std::string& key, std::unique_ptr<PrefData>& pref);
    // As item, taking the member out of the dictionary; handles bound to it keep it.
    virtual bool removeItem(const std::string& key, std::unique_ptr<PrefData>& pref);
    // Takes out every member but those holding JSON null.
    virtual void removeAll();
    virtual std::unique_ptr<Iterator> iterator() const;

    ZEL_TYPED_PREF_FAMILY(const std::string& key)

private:
    zel::aip::PersistentDictionary* dictionary() const;
};

}  // namespace zel::core
