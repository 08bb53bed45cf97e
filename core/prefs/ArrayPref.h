// zel::core::ArrayPref: the pref whose value is an array of the preference tree. Its
// elements are handed out by index as prefs over their own nodes, so changes made through
// them land in the same tree. A null pref, or a handle whose value is no array, counts 0
// and answers false.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/prefs/PrefData.h"
#include "core/prefs/TypedPrefFamily.h"

namespace zel::aip { class PersistentArray; }

namespace zel::core {

class ArrayPref : public PrefData {
    ZEL_PREF_HANDLE(ArrayPref)
    // A new array under `key` holding the listed values in order; registered, and in no
    // tree until a container adds it. A null pref once the framework has shut down.
    ArrayPref(const PrefList* elements, const std::string& key);

    virtual std::uint32_t count() const;
    // The element as a pref of the fitting class, replacing what `pref` held; false, and
    // `pref` unchanged, past the end or for JSON null.
    virtual bool element(std::uint32_t index, std::unique_ptr<PrefData>& pref);
    // The pref's value goes in shared, not copied; false for this array or one holding it.
    virtual bool append(const PrefData& pref);
    // Takes the last element out and hands it out as element does; false for an empty
    // array, and for a JSON null element, which is removed all the same.
    virtual bool removeLast(std::unique_ptr<PrefData>& pref);
    // Puts the value in at the index (the count appends); false past the count.
    virtual bool insert(std::uint32_t index, const PrefData& pref);
    virtual bool removeAt(std::uint32_t index, std::unique_ptr<PrefData>& pref);
    virtual void clear();

    ZEL_TYPED_PREF_FAMILY(std::uint32_t index)

private:
    zel::aip::PersistentArray* array() const;
};

}  // namespace zel::core
