// zel::core::ai::Entry: the client's handle of one typed value read out of a dictionary or
// an array. Handles of one host entry share its one implementation wrapper.
#pragma once
#include <cstdint>
#include <string>

struct _AIEntry;

namespace zel::aip { class IllustratorEntry; }

namespace zel::core {

class Art;
class UID;

namespace ai {

class Array;
class Dictionary;

using EntryRef = ::_AIEntry*;

class Entry {
public:
    // Type codes.
    static constexpr std::int32_t kUnknown = 0, kBoolean = 10, kInteger = 20, kReal = 30, kString = 40, kBinary = 50,
                                  kDictionary = 60, kArray = 70, kArtStyle = 130, kUID = 310;

    Entry();  // empty
    Entry(const Entry& other);
    // A handle sharing the wrapper; the caller keeps its own use.
    static Entry EntryFromHandle(zel::aip::IllustratorEntry* wrapper);

    virtual ~Entry();
    virtual Entry& operator=(const Entry& other);
    virtual bool operator==(const Entry& other) const;
    virtual bool operator!=(const Entry& other) const;
    virtual bool isEmpty() const;
    virtual EntryRef aiEntryRef() const;
    virtual std::int32_t type() const;
    // Readers answer false and leave the argument alone for an empty handle, another type or
    // a value the host cannot give.
    virtual bool arrayValue(Array& value) const;
    virtual bool boolValue(bool& value) const;
    virtual bool dictionaryValue(Dictionary& value) const;
    virtual bool integerValue(std::int64_t& value) const;
    virtual bool realValue(double& value) const;
    virtual bool stringValue(std::string& value) const;
    virtual bool uidValue(UID& value) const;
    virtual bool artValue(Art& value) const;

    zel::aip::IllustratorEntry* impl() const { return wrapper_; }

private:
    explicit Entry(zel::aip::IllustratorEntry* wrapper) : wrapper_(wrapper) {}

    zel::aip::IllustratorEntry* wrapper_ = nullptr;
};

}  // namespace ai
}  // namespace zel::core
