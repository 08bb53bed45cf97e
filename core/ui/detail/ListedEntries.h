// What the list and column view handles do alike to their own list of entries (shared
// pointers to copies of the client's entries, in the rows' order): find an entry by id, and
// move one the way the view moved its row, so that positions keep naming the same row.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zel::core {

template <class Entry>
using ListedEntries = std::vector<std::shared_ptr<Entry>>;

// The first listed entry with the id; the end when none.
template <class Entry>
typename ListedEntries<Entry>::iterator findListed(ListedEntries<Entry>& entries, const std::string& id) {
    return std::find_if(entries.begin(), entries.end(), [&id](const std::shared_ptr<Entry>& element) {
        return element != nullptr && element->id() == id;
    });
}

// Moves the first entry with the id after the first with `afterID` (first for ""); nothing
// when the id is not listed or both ids are equal.
template <class Entry>
void moveListed(ListedEntries<Entry>& entries, const std::string& id, const std::string& afterID) {
    if (id == afterID) return;
    const auto from = findListed(entries, id);
    if (from == entries.end()) return;
    const std::shared_ptr<Entry> moved = *from;
    entries.erase(from);
    auto to = entries.begin();
    if (!afterID.empty()) {
        to = findListed(entries, afterID);
        if (to != entries.end()) ++to;
    }
    entries.insert(to, moved);
}

}  // namespace zel::core
