// What the tree view handle and the hierarchical column view handle do alike with their
// two trees: the roots list of entry handles and the platform view's records, which the
// entries own. `Entry` is TreeEntry or TreeColumnEntry; `Platform` the platform view with
// hasEntry, insertEntry and removeEntry by path. Both trees change together: a change the
// platform refuses leaves the handle's tree as it was, and a move is refused before either
// tree changes when its destination cannot take the node.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zel::core::treehandle {

using IDPath = std::vector<std::string>;

template <class Entry>
using Roots = std::vector<std::shared_ptr<Entry>>;

inline IDPath withoutLast(const IDPath& path) { return IDPath(path.begin(), path.end() - 1); }

inline bool startsWith(const IDPath& path, const IDPath& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// An insertion path that names a parent by a first id "" names no node.
inline bool parentIsNamed(const IDPath& path) { return path.size() < 2 || !path.front().empty(); }

template <class Entry>
typename Roots<Entry>::iterator findRoot(Roots<Entry>& roots, const std::string& id) {
    return std::find_if(roots.begin(), roots.end(),
                        [&id](const std::shared_ptr<Entry>& root) { return root != nullptr && root->id() == id; });
}

template <class Records>
bool listsID(const Records& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(), [&id](const auto* record) { return record != nullptr && record->id() == id; });
}

// Joins the entry's children to its record: a child record goes into the record's list
// when no record of its id is there, and its own children follow. A record already there
// is left as it is, and not descended into.
template <class Entry, class Record>
void attachChildren(const Entry& entry, Record& record) {
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<Entry> child(entry.childAt(i));
        auto* childRecord = Entry::impl(child.get());
        if (childRecord == nullptr || listsID(record.children, childRecord->id())) continue;
        record.children.pushBack(childRecord);
        attachChildren(*child, *childRecord);
    }
}

// The records of the roots that have one, each with its children joined.
template <class Records, class Entry>
Records recordsOf(const Roots<Entry>& roots) {
    Records records;
    for (const std::shared_ptr<Entry>& root : roots) {
        auto* record = Entry::impl(root.get());
        if (record == nullptr) continue;
        records.pushBack(record);
        attachChildren(*root, *record);
    }
    return records;
}

// The entry at the id path, walking the roots, then each level's children; null when none.
template <class Entry>
std::shared_ptr<Entry> entryAt(Roots<Entry>& roots, const IDPath& path) {
    if (path.empty()) return nullptr;
    auto root = findRoot(roots, path.front());
    if (root == roots.end()) return nullptr;
    std::shared_ptr<Entry> entry = *root;
    for (std::size_t step = 1; step < path.size() && entry != nullptr; ++step) entry.reset(entry->childWithID(path[step]));
    return entry;
}

// Inserts the entry into both trees at the insertion path. False, with both unchanged, for
// an empty entry, a path that names no place, or a sibling there with the entry's id (the
// platform would delete a record it refuses, and this one is the entry's).
template <class Entry, class Platform>
bool insert(Platform& platform, Roots<Entry>& roots, const Entry& entry, const IDPath& path) {
    if (entry.isEmpty() || path.empty() || !parentIsNamed(path)) return false;
    IDPath placed = withoutLast(path);
    placed.push_back(entry.id());
    if (platform.hasEntry(placed)) return false;
    auto* record = Entry::impl(&entry);
    if (path.size() == 1) {
        auto place = roots.begin();
        if (!path.front().empty()) {
            place = findRoot(roots, path.front());
            if (place == roots.end()) return false;
            ++place;
        }
        if (!platform.insertEntry(record, path)) return false;
        roots.insert(place, std::make_shared<Entry>(entry));
        return true;
    }
    // The handle's tree first: it refuses an unknown parent or sibling and a place inside
    // the entry itself, and is put back when the platform refuses.
    const std::shared_ptr<Entry> parent = entryAt(roots, withoutLast(path));
    if (parent == nullptr || !parent->insertChild(path.back(), entry)) return false;
    if (platform.insertEntry(record, path)) return true;
    Entry taken;
    parent->removeChild(entry.id(), taken);
    return false;
}

// Takes the node out of both trees; null when either has none at the path.
template <class Entry, class Platform>
std::shared_ptr<Entry> remove(Platform& platform, Roots<Entry>& roots, const IDPath& path) {
    if (path.empty()) return nullptr;
    std::shared_ptr<Entry> found = entryAt(roots, path);
    if (found == nullptr || platform.removeEntry(path) == nullptr) return nullptr;
    if (path.size() == 1) {
        roots.erase(findRoot(roots, path.front()));
    } else {
        Entry taken;
        entryAt(roots, withoutLast(path))->removeChild(path.back(), taken);
    }
    return found;
}

// Whether the node at `source` can go to the insertion path `target`: the parent exists
// and is not inside the node, the sibling exists, and no other node of its id waits there.
template <class Entry, class Platform>
bool canMove(Platform& platform, Roots<Entry>& roots, const IDPath& source, const IDPath& target) {
    if (target.empty() || !parentIsNamed(target)) return false;
    const IDPath parent = withoutLast(target);
    if (!parent.empty() && entryAt(roots, parent) == nullptr) return false;
    if (startsWith(parent, source)) return false;
    if (!target.back().empty() && entryAt(roots, target) == nullptr) return false;
    IDPath landing = parent;
    landing.push_back(source.back());
    return withoutLast(source) == parent || !platform.hasEntry(landing);
}

// The insertion path that puts the node at `source` back where it is: after its previous
// sibling, or first.
template <class Entry>
IDPath placeOf(Roots<Entry>& roots, const IDPath& source) {
    IDPath home = withoutLast(source);
    const std::shared_ptr<Entry> parent = home.empty() ? nullptr : entryAt(roots, home);
    std::string previous;
    if (parent == nullptr) {
        auto at = findRoot(roots, source.back());
        if (at != roots.begin() && at != roots.end()) previous = (*(at - 1))->id();
    } else {
        for (std::uint32_t i = 1; i < parent->childCount(); ++i) {
            const std::unique_ptr<Entry> child(parent->childAt(i));
            if (child->id() != source.back()) continue;
            previous = std::unique_ptr<Entry>(parent->childAt(i - 1))->id();
            break;
        }
    }
    home.push_back(previous);
    return home;
}

// A handle's reorderEntry: moves the node at `source` to the insertion path `target`
// through the handle's own (virtual) removeEntry and insertEntry, then update; true at
// once for equal paths. A target the node cannot go to is refused before either tree
// changes, and a node whose insertion still fails goes back where it was.
template <class Handle, class Platform, class Entry>
bool reorder(Handle& handle, Platform* platform, Roots<Entry>* roots, const IDPath& source, const IDPath& target) {
    if (source == target) return true;
    if (platform == nullptr || roots == nullptr || roots->empty() || !handle.hasEntry(source)) return false;
    if (!target.empty() && !target.back().empty() && !handle.hasEntry(target)) return false;
    if (!canMove(*platform, *roots, source, target)) return false;
    const IDPath home = placeOf(*roots, source);
    const std::shared_ptr<Entry> moved = handle.removeEntry(source);
    if (moved == nullptr) return false;
    const bool inserted = handle.insertEntry(*moved, target);
    if (!inserted) handle.insertEntry(*moved, home);
    handle.update();
    return inserted;
}

}  // namespace zel::core::treehandle
