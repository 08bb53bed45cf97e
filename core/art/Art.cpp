// The shared-record pattern of the art handles: construction, copying, assignment and
// destruction. The operations live in the other core/art/Art*.cpp files.
#include "core/art/Art.h"

#include "aip/PluginGlobals.h"
#include "aip/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/art/detail/__IntArtData.h"
#include "core/detail/PluginGlobals.h"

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

// A fresh record with one use, not registered.
__IntArtData* freshRecord() {
    auto* record = new __IntArtData;
    record->useCount = 1;
    return record;
}

}  // namespace

Art::Art() : data_(freshRecord()) { data_->makeKindParts(); }

// After this constructor the caller owns nothing: its pointer is either null (the object
// was deleted) or points to the object the handle's record holds.
Art::Art(zel::aip::Art** impl) : data_(freshRecord()) {
    zel::aip::Art* given = impl != nullptr ? *impl : nullptr;
    PluginGlobals* globals = zel::aip::coreGlobals();
    AIArtHandle handle = given != nullptr ? given->artHandle() : nullptr;
    if (globals == nullptr || handle == nullptr) {
        // Nothing registers it, and an empty handle has no use for it.
        delete given;
        if (impl != nullptr) *impl = nullptr;
        data_->makeKindParts();
        return;
    }
    __IntArtData* found = nullptr;
    if (globals->arts.find(handle, found)) {
        delete data_;
        if (found->impl != given) {
            delete given;
            *impl = nullptr;
        }
        data_ = found;
        ++data_->useCount;
        return;
    }
    data_->handle = handle;
    data_->impl = given;
    data_->makeKindParts();
    globals->arts.insert(handle, data_);
}

Art::Art(ArtHandle handle) : data_(freshRecord()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || handle == nullptr) {
        data_->makeKindParts();
        return;
    }
    __IntArtData* found = nullptr;
    if (globals->arts.find(handle, found)) {
        delete data_;
        data_ = found;
        ++data_->useCount;
        return;
    }
    data_->handle = handle;
    data_->impl = new zel::aip::Art(handle);
    data_->makeKindParts();
    globals->arts.insert(handle, data_);
}

Art::Art(const Art& other) : data_(other.data_) {
    if (data_ != nullptr) {
        ++data_->useCount;
    } else {
        data_ = freshRecord();
        data_->makeKindParts();
    }
}

Art::~Art() {
    if (zel::aip::coreGlobals() == nullptr) return;  // the record stays as it is
    dropRecord();
}

void Art::dropRecord() {
    if (data_ == nullptr) return;
    if (--data_->useCount < 1) {
        if (PluginGlobals* globals = zel::aip::coreGlobals()) {
            __IntArtData* registered = nullptr;
            if (data_->handle != nullptr && globals->arts.find(data_->handle, registered) && registered == data_) {
                globals->arts.remove(data_->handle);
            }
        }
        delete data_;
    }
    data_ = nullptr;
}

Art& Art::operator=(const Art& other) {
    if (this == &other || zel::aip::coreGlobals() == nullptr || data_ == nullptr || other.data_ == nullptr) return *this;
    if (data_ == other.data_) return *this;
    __IntArtData* shared = other.data_;
    ++shared->useCount;
    dropRecord();
    data_ = shared;
    return *this;
}

zel::aip::Art* Art::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool Art::isEmpty() const { return impl() == nullptr; }

bool Art::operator==(const Art& other) const {
    if (data_ == nullptr) return other.data_ == nullptr;
    if (other.data_ == nullptr) return false;
    if (data_->impl == nullptr || other.data_->impl == nullptr) return data_->impl == other.data_->impl;
    return data_->impl->sameArt(other.data_->impl);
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
