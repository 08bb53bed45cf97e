// zel::aip::Symbol: a pattern handle of the symbol kind, whose definition art is placed
// as instances (art of host type 13).
#pragma once
#include "aip/art/Pattern.h"
#include "aip/geo/ArtboardPoint.h"

namespace zel::aip {

class Symbol : public Pattern {
public:
    explicit Symbol(AIPatternHandle handle);
    Symbol(const Symbol& other);
    ~Symbol() override;

    std::unique_ptr<Pattern> clone() const override;
    bool dispose() override;
    bool isValid() override;
    std::unique_ptr<Art> art() const override;
    void setArt(const Art* art) override;
    // A new instance centred on the point (document units), placed by the host paint
    // order relative to the prep art; null when the host places none.
    virtual std::unique_ptr<Art> newInstance(const ArtboardPoint& point, std::int16_t paintOrder, const Art* prep) const;
};

}  // namespace zel::aip
