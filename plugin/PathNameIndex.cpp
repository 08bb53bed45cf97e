/*
 * Maps each path name to the handle of its first path, filled from the walk's list and grown by
 * add.
 */
#include "plugin/PathNameIndex.h"

#include "core/art/Art.h"

namespace tag {

PathNameIndex::PathNameIndex(const std::vector<NamedArt>& paths) {
    // emplace leaves a key that is already held alone, so a repeated name keeps its first path.
    for (const NamedArt& path : paths) byName_.emplace(path.name, path.art);
}

std::shared_ptr<zel::core::Art> PathNameIndex::find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? std::make_shared<zel::core::Art>(found->second) : nullptr;
}

void PathNameIndex::add(const std::string& name, std::shared_ptr<zel::core::Art> art) {
    if (art) byName_.emplace(name, art->artHandle());
}

}  // namespace tag
