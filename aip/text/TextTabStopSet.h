// The shared holder of one host collection of tab stops (the registry's rule:
// aip/text/TextRegistry.h), indexed and editable. Host errors arrive as ATE::Exception and
// pass to the caller; indices out of range and null tab stops are ignored.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>

#include "aip/text/TextRegistry.h"

namespace zel::aip {

class TextTabStopSet : public TextHolder<TextTabStopSet, ATE::ITabStops> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the collection (one more host reference).
    ATE::ITabStops ateTabStops() const { return ateCopy(); }

    std::int32_t size() const;
    void replaceOrAdd(const TextTabStop* tabStop);
    // One use for the caller; null outside 0 to size - 1.
    TextTabStop* tabStopAt(std::int32_t index) const;
    void removeAt(std::int32_t index);
    void removeAll();

private:
    bool holdsIndex(std::int32_t index) const { return index >= 0 && index < size(); }
};

}  // namespace zel::aip
