// The pref factory: turns a persistent object into a pref handle of the class that fits
// its kind, and the codes behind that choice. Implementation code only.
#pragma once
#include <cstdint>

namespace zel::plat { class PersistentData; }

namespace zel::core {

class PrefData;

// A new pref owned by the caller, or null. With a pref, its record owns the persistent
// object and the caller's pointer is cleared; without one the object stays the caller's.
// Null for no object, an object without a node, and a kind without a pref class.
PrefData* makePrefFromPersistentData(zel::plat::PersistentData*& data);

// The PrefType of a persistent object by its persistent type code: a dictionary is a
// plain DictionaryPref here (its style kind is left to the factory); 0 for kinds without
// a pref class.
std::int32_t prefTypeOfPersistentType(std::int32_t persistentType);

// A null handle of the class behind `prefType`, ready to be bound; null for a code
// without a class.
PrefData* makeUnboundPref(std::int32_t prefType);

}  // namespace zel::core
