// zel::plat::PersistentData: the base of the typed views over JSON nodes. A wrapper holds
// one reference to its node and a type code; several wrappers may view one node, and
// deleting a wrapper never changes the tree. Operations that hand out a wrapper hand out a
// new object that the caller owns and deletes. Refusals are false or null; nothing throws.
#pragma once
#include <cstdint>
#include <string>

#include "core/utils/Vector.h"
#include "core/json/Node.h"

namespace zel::plat {

enum class PersistentDataType : std::int32_t {
    Array = 10,
    ArtboardPoint = 20,
    ArtboardRect = 30,
    ArtColor = 40,
    Bool = 50,
    Color = 60,
    Dictionary = 70,
    Font = 80,
    Matrix = 90,
    Number = 100,
    Point = 130,
    Rect = 140,
    Size = 150,
    String = 160,
    Preferences = 1000,
};

class PersistentData;
// Values handed to the array and dictionary constructors: not owned, null entries skipped.
using PersistentValues = utils::Vector<PersistentData*>;

class PersistentData {
public:
    // Takes over the caller's reference to `node`.
    PersistentData(json::Node* node, PersistentDataType type);
    PersistentData(const PersistentData&) = delete;
    PersistentData& operator=(const PersistentData&) = delete;
    virtual ~PersistentData();

    virtual PersistentDataType type() const;
    virtual std::string key() const;
    // A member of an object is filed again under the new key; false when that key is taken.
    virtual bool setKey(const std::string& key);
    // Retained for the caller.
    virtual json::Node* node() const;

protected:
    // Another value's node, lent: what a container adds or takes out.
    static json::Node* nodeOf(const PersistentData* value) { return value->node_; }

    json::Node* node_;

private:
    PersistentDataType type_;
};

}  // namespace zel::plat
