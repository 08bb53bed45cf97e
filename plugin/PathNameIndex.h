// The named path art of the current document, read in one walk: what one spot list refresh
// asks for up to two hundred times (the swatches by name) is answered from it, as the search
// of every path would answer it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plugin/TagPlugin.h"

namespace tag {

class PathNameIndex {
public:
    // The paths with names of their own, in the host's order.
    explicit PathNameIndex(const std::vector<NamedArt>& paths);

    // The first path of exactly that name in the host's order; null when none has it.
    std::shared_ptr<zel::core::Art> find(const std::string& name) const;
    // A path named since the walk; a name that is held already keeps its first path.
    void add(const std::string& name, std::shared_ptr<zel::core::Art> art);

private:
    std::unordered_map<std::string, zel::core::ArtHandle> byName_;
};

}  // namespace tag
