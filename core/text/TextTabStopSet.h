// The public handle on one host set of tab stops (a paragraph's tab stops): its size, a walk
// over it, and indexed access, replacement and removal. It shares the implementation's holder
// (one use per handle); an empty handle answers -1, null or nothing, and its iterator walks a
// new empty set. Indices outside the set are ignored. Host errors arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>

namespace ATE {
class ITabStops;
class ITabStopsIterator;
}  // namespace ATE
namespace zel::aip { class TextTabStopSet; }

namespace zel::core {

class TextTabStop;

class TextTabStopSet {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextTabStopSet(zel::aip::TextTabStopSet* holder);
    TextTabStopSet(const TextTabStopSet&) = delete;

    virtual ~TextTabStopSet();
    virtual TextTabStopSet& operator=(const TextTabStopSet& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextTabStopSet& other) const;
    virtual bool operator!=(const TextTabStopSet& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ITabStops> ateTabStops() const;
    virtual bool isEmpty() const;
    virtual std::int32_t size() const;
    // A forward walk over the set's stops.
    virtual std::unique_ptr<ATE::ITabStopsIterator> iterator() const;
    // Replaces the stop at the same position or adds it; an empty stop changes nothing.
    virtual void replaceOrAdd(const TextTabStop& tabStop);
    // Null outside 0 to size - 1.
    virtual std::unique_ptr<TextTabStop> item(std::int32_t index) const;
    virtual void remove(std::int32_t index);
    virtual void removeAll();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextTabStopSet* holder() const { return holder_; }

private:
    zel::aip::TextTabStopSet* holder_ = nullptr;
};

}  // namespace zel::core
