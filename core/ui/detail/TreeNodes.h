// What the tree entry and the tree column entry do alike: their children, equality and
// id paths. `Entry` is either handle class; it names its container type `Container` and
// makes this template a friend.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace zel::core {

template <class Entry>
struct TreeNodes {
    using Container = typename Entry::Container;
    using Data = std::remove_pointer_t<decltype(Container::data)>;
    using Children = typename Data::Children;

    static Data* data(const Entry& entry) {
        return entry.container_ != nullptr ? entry.container_->data : nullptr;
    }

    static Children* children(const Entry& entry) {
        Data* found = data(entry);
        return found != nullptr ? found->children : nullptr;
    }

    // The first child with the id, or the end.
    static typename Children::iterator find(Children& list, const std::string& id) {
        return std::find_if(list.begin(), list.end(), [&id](const std::shared_ptr<Entry>& child) {
            return child != nullptr && child->id() == id;
        });
    }

    static Entry* childWithID(const Entry& self, const std::string& id) {
        Children* list = children(self);
        if (list == nullptr) return nullptr;
        auto found = find(*list, id);
        return found != list->end() ? new Entry(**found) : nullptr;
    }

    static std::uint32_t childCount(const Entry& self) {
        Children* list = children(self);
        return list != nullptr ? static_cast<std::uint32_t>(list->size()) : 0;
    }

    static Entry* childAt(const Entry& self, std::uint32_t index) {
        Children* list = children(self);
        if (list == nullptr || index >= list->size() || (*list)[index] == nullptr) return nullptr;
        return new Entry(*(*list)[index]);
    }

    // Whether the node of `data` is `entry` or lies below it. A node that became its own
    // descendant would make every walk of the tree endless.
    static bool isWithin(const Data* node, const Entry& entry) {
        const Data* top = data(entry);
        if (top == nullptr) return false;
        if (top == node) return true;
        return std::any_of(top->children->begin(), top->children->end(),
                           [node](const std::shared_ptr<Entry>& child) { return child && isWithin(node, *child); });
    }

    // The entry can become a child of `self`: both live, and no cycle.
    static bool canAdopt(const Entry& self, const Entry& entry) {
        return children(self) != nullptr && !entry.isEmpty() && !isWithin(data(self), entry);
    }

    static bool push(Entry& self, const Entry& entry) {
        if (!canAdopt(self, entry)) return false;
        children(self)->push_back(std::make_shared<Entry>(entry));
        return true;
    }

    static bool insert(Entry& self, const std::string& afterID, const Entry& entry) {
        if (!canAdopt(self, entry) || self.hasChild(entry.id())) return false;
        Children& list = *children(self);
        auto place = list.begin();
        if (!afterID.empty()) {
            place = find(list, afterID);
            if (place == list.end()) return false;
            ++place;
        }
        list.insert(place, std::make_shared<Entry>(entry));
        return true;
    }

    static bool pop(Entry& self, Entry& out) {
        Children* list = children(self);
        if (list == nullptr || list->empty()) return false;
        const std::shared_ptr<Entry> last = list->back();
        list->pop_back();
        handOut(self, last, out);
        return true;
    }

    static bool remove(Entry& self, const std::string& id, Entry& out) {
        Children* list = children(self);
        if (list == nullptr) return false;
        auto found = find(*list, id);
        if (found == list->end()) return false;
        const std::shared_ptr<Entry> child = *found;
        list->erase(found);
        handOut(self, child, out);
        return true;
    }

    // Equal when both have no container, both have no record, or both share one container.
    static bool equal(const Entry& mine, const Entry& theirs) {
        const Container* a = mine.container_;
        const Container* b = theirs.container_;
        if (a == nullptr || b == nullptr) return a == b;
        if (a->data == nullptr || b->data == nullptr) return a->data == nullptr && b->data == nullptr;
        return a->id == b->id;
    }

    // The ids from the topmost ancestor down to the record. The walk stops at a parent that
    // has gone or no longer lists the record: a node taken out of its parent is a top node.
    template <class Record>
    static std::vector<std::string> idPath(const Record* record) {
        std::vector<std::string> path;
        for (const Record* node = record; node != nullptr;) {
            path.insert(path.begin(), node->id());
            const Record* parent = node->parent();
            if (!zel::pui::isLiveTreeRecord(parent) || !parent->children.contains(const_cast<Record*>(node))) break;
            node = parent;
        }
        return path;
    }

private:
    // The child leaves this node: its record leaves the node's record too, so a view that
    // joined them never reaches it through this node once its last handle has deleted it.
    static void handOut(Entry& self, const std::shared_ptr<Entry>& child, Entry& out) {
        if (child == nullptr) return;
        if (Data* childData = data(*child)) {
            auto& records = data(self)->record->children;
            for (std::uint64_t i = records.size(); i > 0; --i) {
                if (records.at(i - 1) == childData->record) records.removeAt(i - 1);
            }
        }
        out = *child;
    }
};

}  // namespace zel::core
