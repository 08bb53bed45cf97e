/*
 * Passes indexed edits of a host tab stop collection to `ate`, checking each index against size()
 * first.
 */
#include "aip/text/TextTabStopSet.h"

#include "aip/text/TextTabStop.h"

namespace zel::aip {

std::int32_t TextTabStopSet::size() const { return ate.GetSize(); }

void TextTabStopSet::replaceOrAdd(const TextTabStop* tabStop) {
    if (tabStop != nullptr) ate.ReplaceOrAdd(tabStop->ateTabStop());
}

TextTabStop* TextTabStopSet::tabStopAt(std::int32_t index) const {
    if (!holdsIndex(index)) return nullptr;
    // The item becomes a registry holder with one use for the caller; a null host reference gives
    // null.
    return TextTabStop::getOrCreate(ate.Item(index).GetRef());
}

void TextTabStopSet::removeAt(std::int32_t index) {
    if (holdsIndex(index)) ate.Remove(index);
}

void TextTabStopSet::removeAll() { ate.RemoveAll(); }

}  // namespace zel::aip
