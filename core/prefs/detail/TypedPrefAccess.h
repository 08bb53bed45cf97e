// The typed gets and get-or-adds of zel::core::Preferences, shared by every pref class:
// each class's operations name the preferences object's call for their kind and their
// pref type code. A get or get-or-add that answers false leaves `out` unchanged.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zel::aip { class Preferences; }
namespace zel::plat { class PersistentData; }

namespace zel::core {

class PrefData;
class Preferences;

// The preferences object's typed get or get-or-add for one kind, its answer owned by the
// caller.
using MemberOfKind = std::function<zel::plat::PersistentData*(zel::aip::Preferences&)>;

// `out` shares the record of a new pref over the member that `get` finds, when that pref
// is of `prefType`.
bool getPrefOfKind(const Preferences& preferences, std::int32_t prefType, const MemberOfKind& get, PrefData& out);

// As the get, with the value `getOrAdd` gives. A value that is not the member filed under
// `key` (the key held another kind, or JSON null) replaces that member, so the default is
// kept and saved.
bool getOrAddPrefOfKind(Preferences& preferences, const std::string& key, std::int32_t prefType,
                        const MemberOfKind& getOrAdd, PrefData& out);

// A style pref under `key`, or the pref `makeDefault` builds (a new dictionary of the
// default under the key), added in place of whatever else the key held.
bool getOrAddStylePref(Preferences& preferences, const std::string& key, std::int32_t prefType,
                       const std::function<std::unique_ptr<PrefData>()>& makeDefault, PrefData& out);

}  // namespace zel::core
