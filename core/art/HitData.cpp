/*
 * Wraps the host's hit-test result for clients. Each HitData owns a private record, and that
 * record owns its own copy of the implementation hit data, so copying and assignment make deep
 * copies instead of sharing. Every accessor answers a neutral value (0, -1, null or the origin)
 * for an empty result. The art, bezier and text range accessors return new objects the caller
 * owns.
 */
#include "core/art/HitData.h"

#include "aip/EnumConverters.h"
#include "aip/art/Art.h"
#include "aip/art/HitData.h"
#include "aip/geo/Bezier.h"
#include "core/art/Art.h"
#include "core/art/detail/__IntHitData.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/Bezier.h"
#include "core/text/TextRange.h"

namespace zel::core {

namespace {

// The known part codes are 10, 20, 30, 40 and 50; 25 or 60 count as unknown.
bool knownPart(std::int32_t part) { return part >= 10 && part <= 50 && part % 10 == 0; }

bool sameArt(const zel::aip::Art* a, const zel::aip::Art* b) {
    // Two nulls are equal; one null against a non-null is not.
    if (a == nullptr || b == nullptr) return a == b;
    return a->sameArt(b);
}

bool sameBezier(const zel::aip::Bezier* a, const zel::aip::Bezier* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return *a == b;
}

}  // namespace

__IntHitData::~__IntHitData() { delete impl; }

HitData::HitData() : data_(new __IntHitData) {}

HitData::HitData(const zel::aip::HitData& impl) : data_(new __IntHitData) {
    data_->impl = new zel::aip::HitData(impl);
}

// The copy starts from an empty record, then assignment deep-copies the other's hit data.
HitData::HitData(const HitData& other) : data_(new __IntHitData) { *this = other; }

HitData::~HitData() { delete data_; }

zel::aip::HitData* HitData::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool HitData::isEmpty() const { return impl() == nullptr; }

HitData& HitData::operator=(const HitData& other) {
    // Self-assignment returns early, because deleting impl first would destroy the data about to
    // be copied.
    if (this == &other || data_ == nullptr) return *this;
    delete data_->impl;
    data_->impl = other.impl() != nullptr ? new zel::aip::HitData(*other.impl()) : nullptr;
    return *this;
}

bool HitData::operator==(const HitData& other) const {
    if (data_ == nullptr) return other.data_ == nullptr;
    if (other.data_ == nullptr) return false;
    zel::aip::HitData* mine = data_->impl;
    zel::aip::HitData* theirs = other.data_->impl;
    if (mine == nullptr || theirs == nullptr) return mine == theirs;
    // Every field is compared. segmentParameter and the point coordinates are doubles compared
    // exactly, so a tiny difference makes the results unequal.
    return sameArt(mine->art(), theirs->art()) && mine->request() == theirs->request() &&
           mine->isHit() == theirs->isHit() && mine->part() == theirs->part() &&
           mine->pointIndex() == theirs->pointIndex() && mine->segmentIndex() == theirs->segmentIndex() &&
           mine->segmentParameter() == theirs->segmentParameter() && mine->point().x == theirs->point().x &&
           mine->point().y == theirs->point().y && sameBezier(mine->bezier(), theirs->bezier());
}

std::int32_t HitData::request() const {
    return impl() != nullptr ? zel::aip::hostHitRequestToCore(impl()->request()) : 0;
}

bool HitData::isHit() const { return impl() != nullptr && impl()->isHit(); }

std::int32_t HitData::part() const {
    if (impl() == nullptr) return 0;
    const std::int32_t part = impl()->part();
    return knownPart(part) ? part : 0;
}

Art* HitData::art() const {
    // A miss gives null even when the host data names an art. A hit gives a new handle over a
    // clone that the caller owns.
    if (!isHit() || impl()->art() == nullptr) return nullptr;
    zel::aip::Art* clone = impl()->art()->clone().release();
    return new Art(&clone);
}

std::int16_t HitData::pointIndex() const { return impl() != nullptr ? impl()->pointIndex() : -1; }

std::int16_t HitData::segmentIndex() const { return impl() != nullptr ? impl()->segmentIndex() : -1; }

double HitData::segmentParameter() const { return impl() != nullptr ? impl()->segmentParameter() : 0; }

ArtboardPoint HitData::point() const {
    return impl() != nullptr ? ArtboardPoint(impl()->point()) : ArtboardPoint(0, 0);
}

Bezier* HitData::bezier() const {
    if (!isHit()) return nullptr;
    const zel::aip::Bezier* bezier = impl()->bezier();
    // The bezier is copied, so the caller's object does not depend on this hit data's lifetime.
    return bezier != nullptr ? new Bezier(*bezier) : nullptr;
}

TextRange* HitData::textRange() const {
    if (!isHit()) return nullptr;
    zel::aip::TextRange* range = impl()->textRange();
    return range != nullptr ? new TextRange(range) : nullptr;
}

bool HitData::hitPoint(ArtboardPoint& point) const {
    if (impl() == nullptr) return false;
    // The host works on a copy, and the copy is written back even when found is false.
    zel::aip::ArtboardPoint copy = *point.impl();
    const bool found = impl()->hitPoint(copy);
    point = ArtboardPoint(copy);
    return found;
}

bool HitData::hitPointForPart(std::int32_t part, ArtboardPoint& point) const {
    if (impl() == nullptr) return false;
    zel::aip::ArtboardPoint copy = *point.impl();
    // Unknown part codes are sent to the host as 0.
    const bool found = impl()->hitPointForPart(knownPart(part) ? part : 0, copy);
    point = ArtboardPoint(copy);
    return found;
}

}  // namespace zel::core
