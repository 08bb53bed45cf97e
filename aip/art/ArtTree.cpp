// The place of an implementation art in the art tree and its layer.
#include "aip/art/Art.h"
#include "aip/art/ArtIterator.h"
#include "aip/art/ArtSuites.h"
#include "aip/document/Layer.h"

namespace zel::aip {

namespace {

using Step = AIErr (*)(AIArtHandle, AIArtHandle*);

// Runs one host navigation call from `from` and wraps the art it yields in a new Art that the
// caller owns. It returns null for invalid art, a missing suite, a host error or no neighbour.
std::unique_ptr<Art> step(bool valid, AIArtHandle from, Step call) {
    AIArtHandle to = nullptr;
    if (!valid || sAIArt == nullptr || call(from, &to) != kNoErr || to == nullptr) return nullptr;
    return std::make_unique<Art>(to);
}

}  // namespace

// The suite is checked before its member is read, so a missing suite passes a null call, which
// step never invokes because it tests sAIArt first.
std::unique_ptr<Art> Art::parent() const { return step(valid_, handle_, sAIArt ? sAIArt->GetArtParent : nullptr); }
std::unique_ptr<Art> Art::firstChild() const {
    return step(valid_, handle_, sAIArt ? sAIArt->GetArtFirstChild : nullptr);
}
std::unique_ptr<Art> Art::lastChild() const {
    return step(valid_, handle_, sAIArt ? sAIArt->GetArtLastChild : nullptr);
}
std::unique_ptr<Art> Art::nextSibling() const {
    return step(valid_, handle_, sAIArt ? sAIArt->GetArtSibling : nullptr);
}
std::unique_ptr<Art> Art::priorSibling() const {
    return step(valid_, handle_, sAIArt ? sAIArt->GetArtPriorSibling : nullptr);
}

std::unique_ptr<Layer> Art::layer() const {
    AILayerHandle layer = nullptr;
    if (!valid_ || sAIArt == nullptr || sAIArt->GetLayerOfArt(handle_, &layer) != kNoErr || layer == nullptr) {
        return nullptr;
    }
    return std::make_unique<Layer>(layer);
}

// Counts the children by walking the sibling chain that starts at the first child.
std::uint32_t Art::childCount() const {
    std::unique_ptr<Art> first = firstChild();
    std::uint32_t count = 0;
    for (ArtIterator it(first.get()); !it.atEnd(); it.next()) ++count;
    return count;
}

// The iterator starts at this art and walks on through its later siblings. It keeps a pointer to
// this art, so the art must outlive it.
std::unique_ptr<ArtIterator> Art::siblingIterator() const { return std::make_unique<ArtIterator>(this); }

std::vector<std::unique_ptr<Art>> Art::matchingArtInside(const std::vector<ArtMatchSpec>& specs) const {
    std::vector<std::unique_ptr<Art>> found;
    // The host hands the matches out in a memory handle only the memory suite gives back.
    if (!valid_ || sAIMatchingArt == nullptr || sAIMdMemory == nullptr || specs.empty()) return found;
    std::vector<AIMatchingArtSpec> records;
    records.reserve(specs.size());
    // Copies each spec field by field into the host's record layout, keeping the order of `specs`.
    for (const ArtMatchSpec& spec : specs) records.push_back({spec.type, spec.whichAttr, spec.attr});
    AIArtHandle** matches = nullptr;
    ASInt32 count = 0;
    // The spec count is narrowed to ASInt16 for the host call.
    if (sAIMatchingArt->GetMatchingArtFromArt(handle_, records.data(), static_cast<ASInt16>(records.size()), &matches,
                                              &count) != kNoErr) {
        return found;
    }
    // Each matching handle is wrapped in its own new Art, in the order the host returned them.
    for (ASInt32 i = 0; matches != nullptr && i < count; ++i) found.push_back(std::make_unique<Art>((*matches)[i]));
    // The host's array is given back only after every handle has been copied out of it.
    if (matches != nullptr) sAIMdMemory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
    return found;
}

}  // namespace zel::aip
