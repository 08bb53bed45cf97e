#include "aip/files/FolderKinds.h"

namespace zel::aip {

namespace {

// Codes run on without gaps while the host's kinds skip a few; each band is shifted by its own offset.
struct CodeBand {
    std::int32_t firstCode;
    std::int32_t lastCode;
    std::int32_t offset;  // kind = code / 10 + offset
};
constexpr CodeBand kBands[] = {{10, 420, -1}, {430, 750, 0}, {760, 900, 1}, {910, 960, 2}, {970, 1060, 3}};
constexpr std::int32_t kNoKind = -1;

}  // namespace

std::int32_t hostFolderKind(std::int32_t folderCode) {
    if (folderCode % 10 != 0) return kNoKind;
    for (const CodeBand& band : kBands)
        if (folderCode >= band.firstCode && folderCode <= band.lastCode) return folderCode / 10 + band.offset;
    return kNoKind;
}

}  // namespace zel::aip
