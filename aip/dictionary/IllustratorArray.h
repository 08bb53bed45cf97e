// zel::aip::IllustratorArray: the one wrapper of a host array reference, registered in the
// implementation globals. Stores at an index refuse an index outside the array without
// asking the host.
#pragma once
#include <sdk/ai_array.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zel::aip {

class Art;
class IllustratorDictionary;
class IllustratorEntry;
class UID;

class IllustratorArray {
public:
    // A new empty host array with one use; its reference is null when the host refuses.
    IllustratorArray();
    IllustratorArray(const IllustratorArray&) = delete;
    IllustratorArray& operator=(const IllustratorArray&) = delete;

    // The wrapper of a reference with one more use; a new wrapper takes the reference over.
    static IllustratorArray* getOrCreate(AIArrayRef ref);
    // The wrapper of a new host reference the caller got: a cached wrapper is shared and the
    // new reference given back at once. Null for a null reference.
    static IllustratorArray* adopt(AIArrayRef ref);
    static IllustratorArray* fromDictionaryKey(const IllustratorDictionary* dictionary, const std::string& key);

    void retain() { ++uses_; }
    void release();
    AIArrayRef ref() const { return ref_; }

    // With one use for the caller; null when there is none.
    IllustratorArray* arrayAt(std::int32_t index) const;
    IllustratorArray* clone() const;
    IllustratorDictionary* dictionaryAt(std::int32_t index) const;
    IllustratorEntry* entryAt(std::int32_t index) const;
    UID* uidAt(std::int32_t index) const;
    std::unique_ptr<Art> artAt(std::int32_t index) const;

    // 0 when the host cannot say.
    std::int32_t size() const;
    bool appendEntry(const IllustratorEntry* entry);
    bool remove(std::int32_t index);
    // Deletes from the front until empty; false at the first delete the host refuses.
    bool clear();
    // False for equal indices or one outside the array, without asking the host.
    bool reorderEntries(std::int32_t first, std::int32_t second);

    // Replace the entry at an index inside the array; integers outside 32 bits are refused.
    bool setEntryAt(std::int32_t index, const IllustratorEntry* entry);
    bool setUIDAt(std::int32_t index, const UID* uid);
    bool setArtAt(std::int32_t index, const Art* art);
    bool setArrayAt(std::int32_t index, const IllustratorArray* array);
    bool setDictionaryAt(std::int32_t index, const IllustratorDictionary* dictionary);
    bool setBoolAt(std::int32_t index, bool value);
    bool setIntegerAt(std::int32_t index, std::int64_t value);
    bool setRealAt(std::int32_t index, double value);
    bool setStringAt(std::int32_t index, const std::string& value);

private:
    explicit IllustratorArray(AIArrayRef ref) : ref_(ref) {}
    ~IllustratorArray() = default;
    bool inside(std::int32_t index) const { return index >= 0 && index < size(); }

    std::int32_t uses_ = 0;
    AIArrayRef ref_ = nullptr;
};

}  // namespace zel::aip

namespace zel::core {
// Drops the use held through the pointer, if any, and clears it.
void releaseIllustratorArray(zel::aip::IllustratorArray*& array);
}  // namespace zel::core
