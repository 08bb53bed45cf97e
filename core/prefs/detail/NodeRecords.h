// The shared records of the preference handles, kept in a core registry map under the
// address of the JSON node they hold. A handle holds one use; the last use erases the
// node's entry, whichever record it names, and deletes the record. Once the framework's
// globals are gone, releases and assignments leave every record as it is.
#pragma once
#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"

namespace zel::core {

template <class Record, auto Registry>
struct NodeRecords {
    // A new, unbound record holding one use.
    static Record* fresh() {
        auto* record = new Record;
        record->useCount = 1;
        return record;
    }

    static Record* share(Record* record) {
        ++record->useCount;
        return record;
    }

    // Drops the handle's use and clears its pointer.
    static void release(Record*& record) {
        PluginGlobals* globals = zel::aip::coreGlobals();
        if (globals == nullptr) return;
        if (record != nullptr && --record->useCount < 1) {
            (globals->*Registry).remove(record->node);
            delete record;
        }
        record = nullptr;
    }

    // The handle shares `theirs` in place of its own record. The use is taken first, so
    // two handles of one record keep their count.
    static void assign(Record*& mine, Record* theirs) {
        if (zel::aip::coreGlobals() == nullptr || mine == nullptr || theirs == nullptr) return;
        share(theirs);
        release(mine);
        mine = theirs;
    }

    // Files the record under its node; an older entry of the node stays.
    static void enter(Record* record) {
        if (PluginGlobals* globals = zel::aip::coreGlobals()) (globals->*Registry).insert(record->node, record);
    }

    // The record filed under the node, or null.
    static Record* filed(const zel::json::Node* node) {
        PluginGlobals* globals = zel::aip::coreGlobals();
        Record* record = nullptr;
        if (globals != nullptr) (globals->*Registry).find(const_cast<zel::json::Node*>(node), record);
        return record;
    }

    // Erases the node's entry, whichever record it names.
    static void forget(const zel::json::Node* node) {
        if (PluginGlobals* globals = zel::aip::coreGlobals()) {
            (globals->*Registry).remove(const_cast<zel::json::Node*>(node));
        }
    }
};

}  // namespace zel::core
