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

// The kind parts are reset before impl is deleted, so no part outlives the implementation art of
// its record.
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

namespace {

using ArtRecords = SharedRecord<__IntArtData, &PluginGlobals::arts, &__IntArtData::handle>;

// A record given its kind parts acquires their suites now; each part itself is made by
// kindPart when a handle first asks for it.
void takeKindParts(__IntArtData&) { acquireKindPartSuites(); }

// Makes the part on first request, passing it the record, and returns that same part on later
// calls. The record owns the part, and a null record gives null.
template <class Part>
Part* kindPart(__IntArtData* record, std::unique_ptr<Part> __IntArtData::*slot) {
    if (record == nullptr) return nullptr;
    std::unique_ptr<Part>& part = record->*slot;
    if (part == nullptr) part = std::make_unique<Part>(record);
    return part.get();
}

}  // namespace

// The fresh record is not entered into the globals registry, so no other handle will share it.
Art::Art() : data_(ArtRecords::fresh()) { takeKindParts(*data_); }

// The adopted record is keyed by the art handle of *impl, or by null when impl or *impl is null.
Art::Art(zel::aip::Art** impl)
    : data_(ArtRecords::adopt(impl, impl != nullptr && *impl != nullptr ? (*impl)->artHandle() : nullptr,
                              takeKindParts)) {}

// Shares the registered record of handle when there is one. Otherwise it builds a record with a
// new implementation art and registers it, so that later handles of the same art find it. With no
// globals or a null handle, the result is an empty, unregistered record.
Art::Art(ArtHandle handle) : data_(nullptr) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || handle == nullptr) {
        data_ = ArtRecords::fresh();
        takeKindParts(*data_);
        return;
    }
    data_ = ArtRecords::shareRegistered(*globals, handle);
    if (data_ != nullptr) return;
    data_ = ArtRecords::fresh();
    data_->handle = handle;
    data_->impl = new zel::aip::Art(handle);
    takeKindParts(*data_);
    ArtRecords::enter(*globals, data_);
}

// A handle copied from one without a record ends with a fresh empty record instead of null.
Art::Art(const Art& other) : data_(ArtRecords::share(other.data_)) {
    if (data_ != nullptr) return;
    data_ = ArtRecords::fresh();
    takeKindParts(*data_);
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

// Two handles are equal when the shared-record comparison holds, using impl to tell empty records
// apart and sameArt to compare the art behind two different records.
bool Art::operator==(const Art& other) const {
    return ArtRecords::equal(
        data_, other.data_, [](const __IntArtData& record) { return record.impl == nullptr; },
        [](const __IntArtData& mine, const __IntArtData& theirs) { return mine.impl->sameArt(theirs.impl); });
}

bool Art::operator!=(const Art& other) const { return !(*this == other); }

PluginGroupArt* Art::pluginGroupArt() const { return kindPart(data_, &__IntArtData::pluginGroup); }
MaskArt* Art::maskArt() const { return kindPart(data_, &__IntArtData::mask); }
MeshArt* Art::meshArt() const { return kindPart(data_, &__IntArtData::mesh); }
PathArt* Art::pathArt() const { return kindPart(data_, &__IntArtData::path); }
PlacedArt* Art::placedArt() const { return kindPart(data_, &__IntArtData::placed); }
RasterArt* Art::rasterArt() const { return kindPart(data_, &__IntArtData::raster); }
TextArt* Art::textArt() const { return kindPart(data_, &__IntArtData::text); }

}  // namespace zel::core
