// zel::aip::IllustratorDictionary: the one wrapper of a host dictionary reference,
// registered in the implementation globals. Every keyed read and write goes to the host;
// keys that are empty or begin with "-" are refused without asking it, so the host's own
// "-" keys are never read, written or deleted.
#pragma once
#include <sdk/ai_dictionary.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zel::aip {

class Art;
class IllustratorArray;
class IllustratorEntry;
class UID;

class IllustratorDictionary {
public:
    // A new empty host dictionary with one use; its reference is null when the host refuses.
    IllustratorDictionary();
    IllustratorDictionary(const IllustratorDictionary&) = delete;
    IllustratorDictionary& operator=(const IllustratorDictionary&) = delete;

    // The wrapper of a reference with one more use; a new wrapper takes the reference over.
    static IllustratorDictionary* getOrCreate(AIDictionaryRef ref);
    // The wrapper of a new host reference the caller got: a cached wrapper is shared and the
    // new reference given back at once. Null for a null reference.
    static IllustratorDictionary* adopt(AIDictionaryRef ref);
    // The dictionary of the current document, of an art, at an array's index; one use for the caller.
    static IllustratorDictionary* forCurrentDocument();
    static IllustratorDictionary* forArt(AIArtHandle art);
    static IllustratorDictionary* fromArrayIndex(const IllustratorArray* array, std::int32_t index);

    void retain() { ++uses_; }
    // One use less; the last one leaves the cache and gives the host reference back while a
    // document is open.
    void release();
    AIDictionaryRef ref() const { return ref_; }

    // Lookups, with one use for the caller; null for a refused key or when there is none.
    IllustratorEntry* entry(const std::string& key) const;
    IllustratorArray* array(const std::string& key) const;
    IllustratorDictionary* dictionary(const std::string& key) const;
    UID* uid(const std::string& key) const;
    std::unique_ptr<Art> artValue(const std::string& key) const;

    bool remove(const std::string& key);
    bool containsKey(const std::string& key) const;

    // Stores replace whatever the key holds, in one host call: a refused store keeps the old
    // entry. Integers outside 32 bits are refused.
    bool setEntry(const std::string& key, const IllustratorEntry* entry);
    bool setArray(const std::string& key, const IllustratorArray* array);
    bool setDictionary(const std::string& key, const IllustratorDictionary* dictionary);
    bool setBool(const std::string& key, bool value);
    bool setInteger(const std::string& key, std::int64_t value);
    bool setReal(const std::string& key, double value);
    bool setString(const std::string& key, const std::string& value);
    bool setUID(const std::string& key, const UID* uid);
    bool setArt(const std::string& key, const Art* art);

    // Deletes every entry whose key does not begin with "-"; true when all went.
    bool clear();

    // Empty keys and keys beginning with "-": every keyed operation answers them without a host call.
    static bool keyRefused(const std::string& key);

    // The keys in the host's order, used by clear; it skips keys that begin with "-".
    class KeyIterator {
    public:
        explicit KeyIterator(const IllustratorDictionary& dictionary);
        ~KeyIterator();
        KeyIterator(const KeyIterator&) = delete;
        KeyIterator& operator=(const KeyIterator&) = delete;
        bool atEnd() const;
        // The current key; "" at the end.
        std::string key() const;
        // Moves past the current key and every "-" key after it.
        void next();

    private:
        void skipHidden();

        AIDictionaryIterator iterator_ = nullptr;
    };

private:
    explicit IllustratorDictionary(AIDictionaryRef ref) : ref_(ref) {}
    ~IllustratorDictionary() = default;
    static AIDictKey hostKey(const std::string& key);

    std::int32_t uses_ = 0;
    AIDictionaryRef ref_ = nullptr;
};

}  // namespace zel::aip

namespace zel::core {
// Drops the use held through the pointer, if any, and clears it.
void releaseIllustratorDictionary(zel::aip::IllustratorDictionary*& dictionary);
}  // namespace zel::core
