// zel::aip::IllustratorEntry: the one wrapper of a host entry reference (a typed value read
// out of a dictionary or an array), registered in the implementation globals. Value readers
// add a host reference before each read, which the host's reader consumes; the wrapper's own
// reference goes back with its last use while a document is open.
#pragma once
#include <sdk/ai_entry.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zel::aip {

class Art;
class IllustratorArray;
class IllustratorDictionary;
class UID;

class IllustratorEntry {
public:
    IllustratorEntry(const IllustratorEntry&) = delete;
    IllustratorEntry& operator=(const IllustratorEntry&) = delete;

    // The wrapper of the reference with one more use (a new wrapper takes the reference
    // over); null for a null reference or without the framework's globals.
    static IllustratorEntry* getOrCreate(AIEntryRef ref);
    // A new entry that refers to the UID (or the art's UID), with one use for the caller.
    static IllustratorEntry* fromUID(const UID* uid);
    static IllustratorEntry* fromArt(const Art* art);

    void retain() { ++uses_; }
    // One use less; the last one frees the wrapper.
    void release();

    AIEntryRef ref() const { return ref_; }
    // The host's type; kNoType when the host cannot say.
    AIEntryType hostType() const;

    // Empty values (false, 0, "", null) when the type differs or the host refuses.
    bool boolValue() const;
    std::int32_t integerValue() const;
    double realValue() const;
    std::string stringValue() const;
    // The same reads, with nothing when the type differs or the host refuses, so that a
    // value the host failed to give is not taken for a stored false, 0 or "".
    std::optional<bool> readBool() const;
    std::optional<std::int32_t> readInteger() const;
    std::optional<double> readReal() const;
    std::optional<std::string> readString() const;
    // With one use for the caller.
    IllustratorDictionary* dictionaryValue() const;
    IllustratorArray* arrayValue() const;
    UID* uidValue() const;
    std::unique_ptr<Art> artValue() const;

private:
    explicit IllustratorEntry(AIEntryRef ref) : ref_(ref) {}
    ~IllustratorEntry() = default;
    // Adds the reference the host's value reader consumes; false for another type.
    bool readable(AIEntryType type) const;

    std::int32_t uses_ = 0;
    AIEntryRef ref_;
};

}  // namespace zel::aip

namespace zel::core {
// Drops the use held through the pointer, if any, and clears it.
void releaseIllustratorEntry(zel::aip::IllustratorEntry*& entry);
}  // namespace zel::core
