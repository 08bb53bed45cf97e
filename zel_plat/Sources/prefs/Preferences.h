// zel::plat::Preferences: the persistent object behind the framework's preferences, a
// versioned object over the "Prefs" member of the preference file's root. It counts its
// saves in "SaveCount", offers the dictionary operations for the stored values, and writes
// the whole root to the preference file.
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentVersionedData.h"

namespace zel::plat {

class Preferences : public PersistentVersionedData {
public:
    // Takes over the references to `node` (the "Prefs" object) and to `root` (the object
    // that holds it). "SaveCount" 0, "__vn" 0 and "__vs" "" are added when missing.
    Preferences(json::Node* node, json::Node* root);
    ~Preferences() override;

    // Raises "SaveCount" (also when writing then fails) and writes the root in the pretty
    // layout. False when the node is no longer the root's member, when a file there that
    // holds no preferences could not be kept beside it first ("<path>.bad" and on), or
    // when the file cannot be written; a failed write leaves the old file as it was.
    virtual bool save(const std::string& path);
    // 0 when missing.
    virtual std::int64_t saveCount() const;
    virtual bool add(PersistentData* value);
    virtual PersistentData* wrapMember(const std::string& key) const;
    // True only when the value's node is the member filed under its key.
    virtual bool remove(PersistentData* value);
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

private:
    // Kept as given: the parent link of the node is never taken for the root.
    json::Node* root_;
    // The text of the last save that was written, empty before one.
    std::string savedText_;
    // Where the next save's text is written: the memory of the text before the last, so
    // that saving a large file again and again takes no fresh memory.
    std::string nextText_;
};

}  // namespace zel::plat
