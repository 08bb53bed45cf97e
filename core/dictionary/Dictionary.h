// zel::core::ai::Dictionary: the client's handle of a host dictionary (the document's, an
// art's, or one stored in another): typed reads and writes by key. Handles of one host
// dictionary share its one implementation wrapper, so they compare equal. Keys that are
// empty or begin with "-" are refused.
#pragma once
#include <cstdint>
#include <string>

struct _AIDictionary;

namespace zel::aip { class IllustratorDictionary; }

namespace zel::core {

class Art;
class UID;

namespace ai {

class Array;
class Entry;

using DictionaryRef = ::_AIDictionary*;

class Dictionary {
public:
    // A handle on a new empty host dictionary (empty when the host makes none).
    Dictionary();
    Dictionary(const Dictionary& other);
    // A handle sharing the wrapper; the caller keeps its own use.
    static Dictionary DictionaryFromImpl(zel::aip::IllustratorDictionary* wrapper);

    virtual ~Dictionary();
    virtual Dictionary& operator=(const Dictionary& other);
    virtual bool operator==(const Dictionary& other) const;
    virtual bool operator!=(const Dictionary& other) const;
    virtual DictionaryRef aiDictionaryRef() const;
    // Getters answer false and leave the argument alone when the key is refused, holds
    // nothing or a value of another type.
    virtual bool getEntry(const std::string& key, Entry& entry) const;
    virtual bool setEntry(const std::string& key, const Entry& entry);
    virtual bool remove(const std::string& key);
    virtual bool getArray(const std::string& key, Array& array) const;
    virtual bool setArray(const std::string& key, const Array& array);
    virtual bool getBool(const std::string& key, bool& value) const;
    virtual bool setBool(const std::string& key, bool value);
    virtual bool getDictionary(const std::string& key, Dictionary& dictionary) const;
    virtual bool setDictionary(const std::string& key, const Dictionary& dictionary);
    virtual bool getInteger(const std::string& key, std::int64_t& value) const;
    // Values outside 32 bits are refused and keep the old entry.
    virtual bool setInteger(const std::string& key, std::int64_t value);
    virtual bool getReal(const std::string& key, double& value) const;
    virtual bool setReal(const std::string& key, double value);
    virtual bool getString(const std::string& key, std::string& value) const;
    virtual bool setString(const std::string& key, const std::string& value);
    virtual bool getUID(const std::string& key, UID& uid) const;
    virtual bool setUID(const std::string& key, const UID& uid);
    virtual bool getArt(const std::string& key, Art& art) const;
    virtual bool setArt(const std::string& key, const Art& art);
    virtual bool containsKey(const std::string& key) const;
    // Deletes every entry but those under "-" keys.
    virtual bool clear();

    zel::aip::IllustratorDictionary* impl() const { return wrapper_; }

private:
    explicit Dictionary(zel::aip::IllustratorDictionary* wrapper) : wrapper_(wrapper) {}

    zel::aip::IllustratorDictionary* wrapper_ = nullptr;
};

}  // namespace ai
}  // namespace zel::core
