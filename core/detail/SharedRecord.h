// The use-counted private records behind the public handle classes. There is one record
// per host object (or per framework id), shared by every handle of it and registered in
// one map of the core registry under its key while a handle holds it. A class names its
// record type, its registry map and the record's key field; these functions take a use,
// share another handle's record, drop a use with the last release, and compare records,
// the same way for every class.
#pragma once
#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"

namespace zel::core {

namespace shared_record_detail {
template <class Member> struct MemberOf;
template <class Value, class Owner> struct MemberOf<Value Owner::*> { using type = Value; };
}  // namespace shared_record_detail

template <class Record, auto Registry, auto Key>
struct SharedRecord {
    using KeyType = typename shared_record_detail::MemberOf<decltype(Key)>::type;

    // A new record holding one use, not registered.
    static Record* fresh() {
        auto* record = new Record;
        record->useCount = 1;
        return record;
    }

    // One more use of a record another handle holds; null stays null.
    static Record* share(Record* record) {
        if (record != nullptr) ++record->useCount;
        return record;
    }

    // The record registered under `key` with one more use, or null when none is.
    static Record* shareRegistered(const PluginGlobals& globals, const KeyType& key) {
        Record* found = nullptr;
        return (globals.*Registry).find(key, found) ? share(found) : nullptr;
    }

    // Registers the record under its key.
    static void enter(PluginGlobals& globals, Record* record) { (globals.*Registry).insert(record->*Key, record); }

    // Withdraws the entry under the record's key, and only when it is this record's own:
    // another record of the same key must stay reachable.
    static void unregister(PluginGlobals& globals, const Record* record) {
        Record* registered = nullptr;
        if ((globals.*Registry).find(record->*Key, registered) && registered == record) {
            (globals.*Registry).remove(record->*Key);
        }
    }

    // Drops the use the handle holds. The last use withdraws the record's entry (the
    // registry is only reachable while the globals exist) and deletes the record. The
    // handle's pointer is null afterwards.
    static void release(Record*& record) {
        if (record == nullptr) return;
        if (--record->useCount < 1) {
            if (PluginGlobals* globals = zel::aip::coreGlobals()) unregister(*globals, record);
            delete record;
        }
        record = nullptr;
    }

    // Assignment: the handle shares `theirs` in place of its own record. Nothing happens
    // once the globals are gone, when either side has no record, or when both already
    // share one. The use is taken before the release, which could otherwise free it.
    static void assign(Record*& mine, Record* theirs) {
        if (zel::aip::coreGlobals() == nullptr || mine == nullptr || theirs == nullptr || mine == theirs) return;
        share(theirs);
        release(mine);
        mine = theirs;
    }

    // Wraps a caller's implementation object, found under `key`. After this the caller owns
    // nothing: its pointer is null (the object was deleted) or points to the object the
    // returned record holds. Without globals or key the handle keeps a fresh record of its
    // own and the object is deleted. `takeFresh` runs on a record the handle does not share.
    template <class Impl, class TakeFresh>
    static Record* adopt(Impl** impl, const KeyType& key, TakeFresh takeFresh) {
        Impl* given = impl != nullptr ? *impl : nullptr;
        PluginGlobals* globals = zel::aip::coreGlobals();
        if (globals == nullptr || key == KeyType{}) {
            delete given;
            if (impl != nullptr) *impl = nullptr;
            Record* record = fresh();
            takeFresh(*record);
            return record;
        }
        if (Record* found = shareRegistered(*globals, key)) {
            if (found->impl != given) {
                delete given;
                *impl = nullptr;
            }
            return found;
        }
        Record* record = fresh();
        record->*Key = key;
        record->impl = given;
        takeFresh(*record);
        enter(*globals, record);
        return record;
    }

    template <class Impl>
    static Record* adopt(Impl** impl, const KeyType& key) {
        return adopt(impl, key, [](Record&) {});
    }

    // Equality of two handles' records: both missing, both empty, or both non-empty and
    // `same` for them.
    template <class IsEmpty, class Same>
    static bool equal(const Record* mine, const Record* theirs, IsEmpty isEmpty, Same same) {
        if (mine == nullptr || theirs == nullptr) return mine == theirs;
        const bool mineEmpty = isEmpty(*mine);
        if (mineEmpty || isEmpty(*theirs)) return mineEmpty && isEmpty(*theirs);
        return same(*mine, *theirs);
    }
};

}  // namespace zel::core
