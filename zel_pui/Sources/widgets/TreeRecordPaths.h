// The path rules both tree models share (the tree view's and the hierarchical column
// view's), over any record class with an `id()`, a `children` vector of record pointers
// and null entries allowed in every list.
//
// An id path names a record level by level, top level first, through the first record at
// each level whose key matches. An after path names a place: the parent's ids, then the
// sibling the record follows, or "" to place it first; an empty path, or the single id "",
// is the first place at the top level. Two or more ids that start with "" name no place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/Vector.h"

namespace zel::pui::treepaths {

using IndexPath = std::vector<std::int32_t>;
using IDPath = std::vector<std::string>;

template <class Record>
using Records = utils::Vector<Record*>;

template <class Record>
void deleteRecords(Records<Record>& records) {
    for (Record*& record : records) {
        delete record;
        record = nullptr;
    }
}

// Clones of the non-null records, each with clones of all its children; the caller owns
// them. The parents are not linked: the view that takes the clones does that.
template <class Record>
Records<Record> cloneTree(const Records<Record>& records) {
    Records<Record> clones;
    for (const Record* record : records) {
        if (record == nullptr) continue;
        Record* clone = record->clone();
        for (Record* child : cloneTree(record->children)) clone->children.pushBack(child);
        clones.pushBack(clone);
    }
    return clones;
}

// The position of the first non-null record whose key is `value`, or -1.
template <class Record, class Key>
std::int64_t positionOf(const Records<Record>& records, const std::string& value, Key key) {
    for (std::uint64_t i = 0; i < records.size(); ++i) {
        const Record* record = records.at(i);
        if (record != nullptr && (record->*key)() == value) return static_cast<std::int64_t>(i);
    }
    return -1;
}

// The record at a position, or null when the position is outside the list.
template <class Record>
Record* recordAt(const Records<Record>& records, std::int64_t position) {
    if (position < 0 || static_cast<std::uint64_t>(position) >= records.size()) return nullptr;
    return records.at(static_cast<std::uint64_t>(position));
}

// Whether `record` is `root` or one of its descendants.
template <class Record>
bool inSubtree(const Record* root, const Record* record) {
    if (root == nullptr) return false;
    if (root == record) return true;
    for (const Record* child : root->children) {
        if (inSubtree(child, record)) return true;
    }
    return false;
}

template <class Record>
bool holds(const Records<Record>& roots, const Record* record) {
    for (const Record* root : roots) {
        if (inSubtree(root, record)) return true;
    }
    return false;
}

template <class Record>
void placeAt(Records<Record>& records, std::int64_t position, Record* record) {
    records.insert(records.begin() + position, record);
}

inline IDPath withoutLast(const IDPath& path) {
    return path.size() <= 1 ? IDPath() : IDPath(path.begin(), path.end() - 1);
}

inline bool namesNoPlace(const IDPath& afterPath) { return afterPath.size() >= 2 && afterPath.front().empty(); }

// Resolves a path by the record field `key`; the positions taken go to `positions`.
template <class Record, class Key>
Record* resolve(const Records<Record>& roots, const IDPath& path, Key key, IndexPath* positions) {
    const Records<Record>* level = &roots;
    Record* record = nullptr;
    for (const std::string& step : path) {
        const std::int64_t position = positionOf(*level, step, key);
        if (position < 0) return nullptr;
        record = level->at(static_cast<std::uint64_t>(position));
        if (positions != nullptr) positions->push_back(static_cast<std::int32_t>(position));
        level = &record->children;
    }
    return record;
}

template <class Record>
Record* find(const Records<Record>& roots, const IDPath& ids) {
    return resolve(roots, ids, &Record::id, nullptr);
}

// The record the index path leads to, or null; its keys along the way go to `keys`.
template <class Record, class Key>
Record* recordAtIndexPath(const Records<Record>& roots, const IndexPath& path, Key key, IDPath* keys) {
    const Records<Record>* level = &roots;
    Record* record = nullptr;
    for (const std::int32_t position : path) {
        record = recordAt(*level, position);
        if (record == nullptr) return nullptr;
        if (keys != nullptr) keys->push_back((record->*key)());
        level = &record->children;
    }
    return record;
}

// The list that holds the record the path names: the roots or its parent's children.
template <class Record>
Records<Record>* siblingsOf(Records<Record>& roots, const IDPath& ids) {
    if (ids.empty()) return nullptr;
    if (ids.size() == 1) return &roots;
    Record* parent = find(roots, withoutLast(ids));
    return parent != nullptr ? &parent->children : nullptr;
}

// The list an after path places into, or null when its parent is missing.
template <class Record>
Records<Record>* placeListOf(Records<Record>& roots, const IDPath& afterPath) {
    if (afterPath.size() < 2) return &roots;
    Record* parent = find(roots, withoutLast(afterPath));
    return parent != nullptr ? &parent->children : nullptr;
}

// Whether the after path is a place the record can move to without being lost: its parent
// exists outside the record's own subtree, and no other sibling there has the record's id.
template <class Record>
bool canMoveTo(Records<Record>& roots, const Record* record, const IDPath& afterPath) {
    if (record == nullptr || namesNoPlace(afterPath)) return false;
    const Records<Record>* siblings = placeListOf(roots, afterPath);
    if (siblings == nullptr) return false;
    if (afterPath.size() >= 2 && inSubtree(record, find(roots, withoutLast(afterPath)))) return false;
    for (const Record* sibling : *siblings) {
        if (sibling != nullptr && sibling != record && sibling->id() == record->id()) return false;
    }
    return true;
}

// Places the record at the after path; false, and nothing placed, when the parent or the
// sibling named is missing. The caller has tested the path and the record's id.
template <class Record>
bool placeAfter(Records<Record>& roots, Record* record, const IDPath& afterPath) {
    if (afterPath.empty() || afterPath.front().empty()) {
        placeAt(roots, 0, record);
        return true;
    }
    Records<Record>* siblings = placeListOf(roots, afterPath);
    if (siblings == nullptr) return false;
    const std::string& afterID = afterPath.back();
    const std::int64_t after = afterID.empty() ? -1 : positionOf(*siblings, afterID, &Record::id);
    if (!afterID.empty() && after < 0) return false;
    placeAt(*siblings, after + 1, record);
    return true;
}

// Inserts a new record at the after path. False, and nothing placed, for a null record,
// one already in the tree, a path that names no place, or a parent or sibling named that
// is missing; a record whose id a sibling there already has (`hasEntry` of its id path) is
// deleted.
template <class Record, class HasEntry>
bool insertAfter(Records<Record>& roots, Record* record, const IDPath& afterPath, HasEntry hasEntry) {
    // A record already in the tree must not be deleted as a duplicate of itself.
    if (record == nullptr || holds(roots, static_cast<const Record*>(record)) || namesNoPlace(afterPath)) return false;
    IDPath siblingPath = withoutLast(afterPath);
    siblingPath.push_back(record->id());
    if (hasEntry(siblingPath)) {
        delete record;
        return false;
    }
    return placeAfter(roots, record, afterPath);
}

// Takes the record the id path names out of its list and returns it, or null when there
// is none; the caller unlinks its parent.
template <class Record>
Record* takeOut(Records<Record>& roots, const IDPath& ids) {
    Records<Record>* siblings = siblingsOf(roots, ids);
    if (siblings == nullptr) return nullptr;
    const std::int64_t position = positionOf(*siblings, ids.back(), &Record::id);
    Record* record = recordAt(*siblings, position);
    if (record != nullptr) siblings->removeAt(static_cast<std::uint64_t>(position));
    return record;
}

// The record's index path through its parent pointers and identity: its position among its
// parent's children at each level, then among the roots; empty when a link is broken.
template <class Record>
IndexPath indexPathOf(const Records<Record>& roots, const Record* record) {
    IndexPath path;
    const auto positionIn = [&path](const Records<Record>& list, const Record* wanted) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == wanted) {
                path.insert(path.begin(), static_cast<std::int32_t>(i));
                return true;
            }
        }
        return false;
    };
    const Record* current = record;
    for (; current->parent() != nullptr; current = current->parent()) {
        if (!positionIn(current->parent()->children, current)) return {};
    }
    return positionIn(roots, current) ? path : IndexPath{};
}

}  // namespace zel::pui::treepaths
