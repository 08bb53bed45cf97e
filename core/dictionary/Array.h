// zel::core::ai::Array: the client's handle of a host array of typed entries, read and
// written by index (from 0). Handles of one host array share its one implementation wrapper.
#pragma once
#include <cstdint>
#include <string>

struct _AIArray;

namespace zel::aip { class IllustratorArray; }

namespace zel::core {

class Art;
class UID;

namespace ai {

class Dictionary;
class Entry;

using ArrayRef = ::_AIArray*;

class Array {
public:
    // A handle on a new empty host array (empty when the host makes none).
    Array();
    Array(const Array& other);
    // A handle sharing the wrapper; the caller keeps its own use.
    static Array ArrayFromHandle(zel::aip::IllustratorArray* wrapper);

    virtual ~Array();
    virtual Array& operator=(const Array& other);
    virtual bool operator==(const Array& other) const;
    virtual bool operator!=(const Array& other) const;
    virtual ArrayRef aiArrayRef() const;
    // Getters answer false and leave the argument alone for an index outside the array or a
    // value of another type; setters refuse an index outside the array.
    virtual bool getEntry(std::int32_t index, Entry& entry) const;
    virtual bool setEntry(std::int32_t index, const Entry& entry);
    virtual bool appendEntry(const Entry& entry);
    virtual bool remove(std::int32_t index);
    virtual std::int32_t size() const;
    virtual bool getArray(std::int32_t index, Array& array) const;
    virtual bool setArray(std::int32_t index, const Array& array);
    virtual bool getDictionary(std::int32_t index, Dictionary& dictionary) const;
    virtual bool setDictionary(std::int32_t index, const Dictionary& dictionary);
    virtual bool getBool(std::int32_t index, bool& value) const;
    virtual bool setBool(std::int32_t index, bool value);
    virtual bool getInteger(std::int32_t index, std::int64_t& value) const;
    // Values outside 32 bits are refused.
    virtual bool setInteger(std::int32_t index, std::int64_t value);
    virtual bool getReal(std::int32_t index, double& value) const;
    virtual bool setReal(std::int32_t index, double value);
    virtual bool getString(std::int32_t index, std::string& value) const;
    virtual bool setString(std::int32_t index, const std::string& value);
    virtual bool getUID(std::int32_t index, UID& uid) const;
    virtual bool setUID(std::int32_t index, const UID& uid);
    virtual bool getArt(std::int32_t index, Art& art) const;
    virtual bool setArt(std::int32_t index, const Art& art);
    // A handle on a host copy (entries copied, nested arrays and dictionaries shared); on a
    // new empty array for an empty handle or when the host copies nothing.
    virtual Array clone() const;
    // Exchanges two entries; false for equal indices or one outside the array.
    virtual bool reorderEntries(std::int32_t first, std::int32_t second);
    virtual bool clear();

    zel::aip::IllustratorArray* impl() const { return wrapper_; }

private:
    explicit Array(zel::aip::IllustratorArray* wrapper) : wrapper_(wrapper) {}

    zel::aip::IllustratorArray* wrapper_ = nullptr;
};

}  // namespace ai
}  // namespace zel::core
