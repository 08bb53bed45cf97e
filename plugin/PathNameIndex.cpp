#include "plugin/PathNameIndex.h"

namespace tag {

PathNameIndex::PathNameIndex(const std::vector<NamedArt>& paths) {
    for (const NamedArt& path : paths) byName_.emplace(path.name, path.art);
}

std::shared_ptr<zel::core::Art> PathNameIndex::find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

void PathNameIndex::add(const std::string& name, std::shared_ptr<zel::core::Art> art) {
    byName_.emplace(name, std::move(art));
}

}  // namespace tag
