// zel::core::PrefData: the abstract base of the typed preference handles. A handle holds
// a shared private record with one value of the preference tree (its JSON node and the
// persistent object over it); every handle made from another by copy, assignment or
// clone shares that record and sees the same value. A handle whose record holds no value
// is a null pref: it answers empty results and ignores changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zel::json { class Node; }
namespace zel::plat { class PersistentData; }

namespace zel::core {

struct __IntPrefData;

// The pref type codes, the answers of dataType; a series of their own, distinct from the
// persistent type codes. 0 is a handle without a value.
enum PrefType : std::int32_t {
    PrefTypeNone = 0,
    PrefTypeArray = 10,
    PrefTypeArtboardPoint = 20,
    PrefTypeArtboardRect = 30,
    PrefTypeArtColor = 40,
    PrefTypeBool = 50,
    PrefTypeColor = 60,
    PrefTypeDashStyle = 70,
    PrefTypeDashStyleMap = 80,
    PrefTypeDictionary = 90,
    PrefTypeFillStyle = 100,
    PrefTypeFillStyleMap = 110,
    PrefTypeFont = 120,
    PrefTypeNumber = 130,
    PrefTypePathStyle = 150,
    PrefTypePathStyleMap = 160,
    PrefTypePoint = 170,
    PrefTypeRect = 180,
    PrefTypeSize = 190,
    PrefTypeString = 200,
    PrefTypeStrokeStyle = 210,
    PrefTypeStrokeStyleMap = 220,
    PrefTypeTransformMatrix = 230,
};

// The handle operations every pref class has: a default constructor (a null pref), a
// constructor sharing another handle's record (whatever its class), clone and assignment
// from its own class.
#define ZEL_PREF_HANDLE(Class)                                \
public:                                                       \
    Class() = default;                                        \
    explicit Class(const PrefData& other) : PrefData(other) {} \
    Class(const Class& other) : PrefData(other) {}            \
    ~Class() override = default;                              \
    PrefData* clone() const override;                         \
    virtual Class& operator=(const Class& other);             \
    using PrefData::operator=;

class PrefData {
public:
    virtual ~PrefData();
    // Shares the other's record; nothing happens for the handle itself, once the
    // framework has shut down, or when either side has no record.
    virtual PrefData& operator=(const PrefData& other);
    // A new handle of the same class on the same record, owned by the caller.
    virtual PrefData* clone() const = 0;
    virtual bool isNull() const;
    // Identity of the stored node: two handles over one node are equal, two nodes with
    // the same content are not. Two null prefs are equal.
    virtual bool operator==(const PrefData& other) const;
    virtual bool operator!=(const PrefData& other) const;
    // The PrefType of the value behind the handle, 0 for a null pref.
    virtual std::int32_t dataType() const;
    virtual std::string key() const;
    virtual void setKey(const std::string& key);
    // The value alone, without its key, as compact JSON text; empty for a null pref.
    virtual std::string toJSON() const;

    // The persistent object of the record, lent; null for a null pref.
    zel::plat::PersistentData* impl() const;

protected:
    PrefData();                        // a fresh, unbound record
    PrefData(const PrefData& other);   // PrefDataFromData: shares the other's record

    // Binds the record to a value: it takes over the reference to `node` and the
    // persistent object, dropping whatever it held before, and is filed under the node
    // unless another record is.
    void bind(zel::json::Node* node, zel::plat::PersistentData* data);
    // Binds the record to a value made for this handle; a value without a node is deleted
    // and the handle stays a null pref, as it does for no value.
    void bindCreated(zel::plat::PersistentData* data);
    // Takes over `data` (the pointer is cleared): the handle shares the record already
    // filed under its node, or binds its own record to it. A null pref once the framework
    // has shut down.
    void adopt(zel::plat::PersistentData*& data);
    // Whether the framework's globals, which hold the pref registry, are there.
    static bool frameworkRunning();

private:
    friend PrefData* makePrefFromPersistentData(zel::plat::PersistentData*& data);

    __IntPrefData* data_;
};

// A pref of the fitting class over a tree of its own read from JSON text, owned by the
// caller; null for text that does not parse, for JSON null and for a value no pref class
// stands for.
std::unique_ptr<PrefData> makePrefFromJSON(const std::string& text);

}  // namespace zel::core
