// The shared-record pattern of the art handles: construction, copying, assignment and
// destruction. The operations live in the other core/art/Art*.cpp files.
#include "core/art/Art.h"

#include "aip/PluginGlobals.h"
#include "aip/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/art/detail/__IntArtData.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"

namespace zel::core {

__IntArtData::__IntArtData() = default;

__IntArtData::~__IntArtData() {
    pluginGroup.reset();
    mask.reset();
    mesh.reset();
    path.reset();
    placed.reset();
    raster.reset();
    text.reset();
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

void __IntArtData::makeKindParts() {
    pluginGroup = std::make_unique<PluginGroupArt>(this);
    mask = std::make_unique<MaskArt>(this);
    mesh = std::make_unique<MeshArt>(this);
    path = std::make_unique<PathArt>(this);
    placed = std::make_unique<PlacedArt>(this);
    raster = std::make_unique<RasterArt>(this);
    text = std::make_unique<TextArt>(this);
}

namespace {

using ArtRecords = SharedRecord<__IntArtData, &PluginGlobals::arts, &__IntArtData::handle>;

void takeKindParts(__IntArtData& record) { record.makeKindParts(); }

}  // namespace

Art::Art() : data_(ArtRecords::fresh()) { data_->makeKindParts(); }

Art::Art(zel::aip::Art** impl)
    : data_(ArtRecords::adopt(impl, impl != nullptr && *impl != nullptr ? (*impl)->artHandle() : nullptr,
                              takeKindParts)) {}

Art::Art(ArtHandle handle) : data_(nullptr) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || handle == nullptr) {
        data_ = ArtRecords::fresh();
        data_->makeKindParts();
        return;
    }
    data_ = ArtRecords::shareRegistered(*globals, handle);
    if (data_ != nullptr) return;
    data_ = ArtRecords::fresh();
    data_->handle = handle;
    data_->impl = new zel::aip::Art(handle);
    data_->makeKindParts();
    ArtRecords::enter(*globals, data_);
}

Art::Art(const Art& other) : data_(ArtRecords::share(other.data_)) {
    if (data_ != nullptr) return;
    data_ = ArtRecords::fresh();
    data_->makeKindParts();
}

Art::~Art() {
    if (zel::aip::coreGlobals() == nullptr) return;  // the record stays as it is
    dropRecord();
}

void Art::dropRecord() { ArtRecords::release(data_); }

Art& Art::operator=(const Art& other) {
    ArtRecords::assign(data_, other.data_);
    return *this;
}

zel::aip::Art* Art::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool Art::isEmpty() const { return impl() == nullptr; }

bool Art::operator==(const Art& other) const {
    return ArtRecords::equal(
        data_, other.data_, [](const __IntArtData& record) { return record.impl == nullptr; },
        [](const __IntArtData& mine, const __IntArtData& theirs) { return mine.impl->sameArt(theirs.impl); });
}

bool Art::operator!=(const Art& other) const { return !(*this == other); }

PluginGroupArt* Art::pluginGroupArt() const { return data_ != nullptr ? data_->pluginGroup.get() : nullptr; }
MaskArt* Art::maskArt() const { return data_ != nullptr ? data_->mask.get() : nullptr; }
MeshArt* Art::meshArt() const { return data_ != nullptr ? data_->mesh.get() : nullptr; }
PathArt* Art::pathArt() const { return data_ != nullptr ? data_->path.get() : nullptr; }
PlacedArt* Art::placedArt() const { return data_ != nullptr ? data_->placed.get() : nullptr; }
RasterArt* Art::rasterArt() const { return data_ != nullptr ? data_->raster.get() : nullptr; }
TextArt* Art::textArt() const { return data_ != nullptr ? data_->text.get() : nullptr; }

}  // namespace zel::core
