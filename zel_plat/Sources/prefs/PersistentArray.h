// zel::plat::PersistentArray: a JSON array of persistent values. Typed getters find an
// element of their type only; get-or-insert gives the element, or a new value inserted at
// the index (the element there moves one place on).
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {

class PersistentBool;
class PersistentDictionary;
class PersistentNumber;
class PersistentString;

class PersistentArray : public PersistentData {
public:
    static constexpr PersistentDataType kType = PersistentDataType::Array;

    explicit PersistentArray(json::Node* node);
    // A new array under `key` holding the values' nodes in order (null entries skipped; a
    // value already in another container is not taken).
    PersistentArray(const PersistentValues* values, const std::string& key);

    virtual std::uint32_t count() const;
    virtual PersistentData* wrapElement(std::uint32_t index) const;
    // The caller keeps the wrapper; the array holds the node too.
    virtual bool append(PersistentData* value);
    // The last element is removed in any case; its wrapper, or null for JSON null.
    virtual PersistentData* removeLast();
    // False past the count. Every element from the index on, JSON null included, moves one
    // place on behind the value.
    virtual bool insert(std::uint32_t index, PersistentData* value);
    virtual PersistentData* removeAt(std::uint32_t index);
    virtual void removeAll();
    virtual PersistentArray* getArray(std::uint32_t index) const;
    virtual PersistentArray* getOrInsertArray(std::uint32_t index, const PersistentValues* values);
    virtual PersistentBool* getBool(std::uint32_t index) const;
    virtual PersistentBool* getOrInsertBool(std::uint32_t index, bool value);
    virtual PersistentDictionary* getDictionary(std::uint32_t index) const;
    virtual PersistentDictionary* getOrInsertDictionary(std::uint32_t index, const PersistentValues* values);
    virtual PersistentNumber* getNumber(std::uint32_t index) const;
    virtual PersistentNumber* getOrInsertInteger(std::uint32_t index, std::int64_t value);
    virtual PersistentNumber* getOrInsertReal(std::uint32_t index, double value);
    virtual PersistentString* getString(std::uint32_t index) const;
    virtual PersistentString* getOrInsertString(std::uint32_t index, const std::string& value);
};

}  // namespace zel::plat
