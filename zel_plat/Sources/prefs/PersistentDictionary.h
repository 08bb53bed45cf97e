// zel::plat::PersistentDictionary: a JSON object of persistent values under their keys.
// Typed getters find a member of their type only; get-or-add gives the member, or a new
// value added under the key (detached when another type holds the key).
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {

class PersistentArray;
class PersistentBool;
class PersistentNumber;
class PersistentString;

class PersistentDictionary : public PersistentData {
public:
    static constexpr PersistentDataType kType = PersistentDataType::Dictionary;

    explicit PersistentDictionary(json::Node* node);
    // A new object under `key` holding the values' nodes (null entries and repeated keys
    // skipped; a value already in another container is not taken).
    PersistentDictionary(const PersistentValues* values, const std::string& key);

    // The value's node as a member under its own key; the caller keeps the wrapper.
    virtual bool add(PersistentData* value);
    virtual PersistentData* wrapMember(const std::string& key) const;
    // Takes the member out of the object; its wrapper keeps the node for the caller.
    virtual PersistentData* remove(const std::string& key);
    virtual PersistentArray* getArray(const std::string& key) const;
    virtual PersistentArray* getOrAddArray(const std::string& key, const PersistentValues* values);
    virtual PersistentBool* getBool(const std::string& key) const;
    virtual PersistentBool* getOrAddBool(const std::string& key, bool value);
    virtual PersistentDictionary* getDictionary(const std::string& key) const;
    virtual PersistentDictionary* getOrAddDictionary(const std::string& key, const PersistentValues* values);
    virtual PersistentNumber* getNumber(const std::string& key) const;
    virtual PersistentNumber* getOrAddInteger(const std::string& key, std::int64_t value);
    virtual PersistentNumber* getOrAddReal(const std::string& key, double value);
    virtual PersistentString* getString(const std::string& key) const;
    virtual PersistentString* getOrAddString(const std::string& key, const std::string& value);
};

}  // namespace zel::plat
