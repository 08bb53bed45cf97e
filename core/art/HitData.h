// zel::core::HitData: what a hit test found: the art, which part of it (10 anchor, 20 and
// 30 direction handles, 40 segment, 50 fill or the whole object) and where, with the
// anchor or segment index and the curve parameter. A value: copies own copies.
#pragma once
#include <cstdint>

namespace zel::aip { class HitData; }

namespace zel::core {

class Art;
class ArtboardPoint;
class Bezier;
class TextRange;
struct __IntHitData;

class HitData {
public:
    HitData();  // no hit data
    explicit HitData(const zel::aip::HitData& impl);  // HitDataFromImpl: owns a copy
    HitData(const HitData& other);
    virtual ~HitData();

    virtual bool isEmpty() const;
    virtual HitData& operator=(const HitData& other);
    virtual bool operator==(const HitData& other) const;
    virtual bool operator!=(const HitData& other) const { return !(*this == other); }
    // The framework's request flags of the hit (a hit reads those of request 0).
    virtual std::int32_t request() const;
    virtual bool isHit() const;
    virtual std::int32_t part() const;
    // New handles the caller owns, or null without a hit or when there is nothing to give.
    virtual Art* art() const;
    virtual std::int16_t pointIndex() const;
    virtual std::int16_t segmentIndex() const;
    virtual double segmentParameter() const;
    virtual ArtboardPoint point() const;
    virtual Bezier* bezier() const;
    // The one character under a hit on a text frame.
    virtual TextRange* textRange() const;
    virtual bool hitPoint(ArtboardPoint& point) const;
    virtual bool hitPointForPart(std::int32_t part, ArtboardPoint& point) const;

    zel::aip::HitData* impl() const;

private:
    __IntHitData* data_;
};

}  // namespace zel::core
